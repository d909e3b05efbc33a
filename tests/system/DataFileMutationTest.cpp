// Damaged copies of the data files that the DTM reads beside itself: with each the DTM starts, takes the file or does
// without it as it does without a missing one, and answers the frame.
#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "testbed/frame/CFrame.h"
#include "tests/support/Mutator.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <cwchar>
#include <fstream>

using testbed::CFrame;
using testbed::EventKind;
using testbed::XmlValues;
using namespace testing;

namespace {

constexpr long kEnglish = 1033;
constexpr long kGerman = 1031;
constexpr wchar_t kEmptyLayout[] = L"<UILayoutDescription />";

std::filesystem::path DataFile(const wchar_t* name)
{
    return test::InstallFolder() / L"XML" / name;
}

std::vector<std::wstring> ChannelIds(const CFrame& frame)
{
    return XmlValues(frame.Parameters(), L"//fdt:ChannelReference/@idref");
}

/// The DTM still keeps its data set: what it saves, a new DTM loads.
void ExpectDataSetWorks(const CFrame& frame)
{
    const testbed::DataSet saved = frame.Save();
    EXPECT_TRUE(CFrame({.dataSet = saved}).Save() == saved);
}

} // namespace

// Each input starts a new DTM, which reads its files.
TEST(DataFileMutationLong, ADamagedLayoutIsTakenOrLeftAsAMissingOneIs)
{
    const std::filesystem::path file = DataFile(L"UILayout.xml");
    const test::Bytes sample = test::ReadFile(file);
    ASSERT_FALSE(sample.empty());
    test::ForEachMutant(sample, test::Shape::Text, test::Scaled(30, 10000), [&](const test::Bytes& input) {
        test::WriteFile(file, input);
        const CFrame frame;
        const std::wstring layout = frame.AskText(&IDTMParameterAccess::GetLayoutDescription, Memory::Configuration);
        if (layout == kEmptyLayout) {
            EXPECT_THAT(frame.Events(EventKind::ErrorMessage),
                        Contains(Field(&testbed::FrameEvent::text, HasSubstr(L"Error Loading UI Description"))));
        } else {
            // Every view of a layout that was taken is described.
            for (const std::wstring& view : XmlValues(layout, L"//@viewId")) {
                long id = 0;
                if (std::swscanf(view.c_str(), L"%ld", &id) == 1)
                    XmlValues(frame.AskText(&IDTMParameterAccess::GetViewData, Memory::Diagnosis, id), L"//@tag");
            }
        }
        ExpectDataSetWorks(frame);
    });
    test::WriteFile(file, sample);
}

TEST(DataFileMutationLong, ADamagedChannelTemplateGivesAllChannelsOrNone)
{
    const std::filesystem::path file = DataFile(L"Command3XML.xml");
    const test::Bytes sample = test::ReadFile(file);
    const std::vector<std::wstring> sound = ChannelIds(CFrame());
    ASSERT_FALSE(sound.empty());
    test::ForEachMutant(sample, test::Shape::Text, test::Scaled(30, 10000), [&](const test::Bytes& input) {
        test::WriteFile(file, input);
        const CFrame frame;
        const std::vector<std::wstring> channels = ChannelIds(frame);
        if (!channels.empty()) {
            EXPECT_EQ(channels, sound);
        }
        ExpectDataSetWorks(frame);
    });
    test::WriteFile(file, sample);
}

// The texts are read again whenever the language changes, so one DTM reads every input.
TEST(DataFileMutationLong, DamagedTextsLeaveTheDtmAnsweringAndTheSoundOnesComeBack)
{
    const std::filesystem::path file = DataFile(L"Language.xml");
    const test::Bytes sample = test::ReadFile(file);
    const CFrame frame;
    const std::wstring key = L"FILEOPENERR";
    const std::wstring sound = frame.AskText(&IDTMBaseServices::GetText, key);
    const std::wstring parameters = frame.Parameters();
    ASSERT_NE(sound, L"");

    long language = kEnglish;
    test::ForEachMutant(sample, test::Shape::Text, test::Scaled(60, 10000), [&](const test::Bytes& input) {
        test::WriteFile(file, input);
        language = language == kEnglish ? kGerman : kEnglish;
        frame.Ask(&IDtm::SetLanguage, language);
        frame.AskText(&IDTMBaseServices::GetText, key);
        EXPECT_EQ(frame.Parameters(), parameters);

        test::WriteFile(file, sample);
        language = language == kEnglish ? kGerman : kEnglish;
        ASSERT_TRUE(frame.Ask(&IDtm::SetLanguage, language));
        ASSERT_EQ(frame.AskText(&IDTMBaseServices::GetText, key), sound);
    });
}
