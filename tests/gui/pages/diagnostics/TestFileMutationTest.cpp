// Damaged test files, made from a run that the ramp test page saved: the page shows a stored run whole or says that
// it cannot read it, and keeps what it shows.
#include "gui/pages/diagnostics/CRampTestIds.h"
#include "testbed/positioner/CSignatureTests.h"
#include "tests/support/Mutator.h"
#include "tests/support/pages/CPageDriver.h"

#include <fstream>

namespace {

using namespace testing;

constexpr int kSettings[] = {IDC_START_POSITION, IDC_STOP_POSITION, IDC_HOLD_TIME,
                             IDC_RAMP_TIME,      IDC_STROKE_LENGTH, IDC_ACTUATOR_SIZE};
constexpr const wchar_t* kChannels[] = {L"Position", L"PosnvCmdOpen"};

class TestFileMutationLong : public Test, public test::CPageDriver {
protected:
    /// The settings, the status and the curves that the page shows.
    std::vector<std::wstring> Shown() const
    {
        std::vector<std::wstring> shown;
        for (const int id : kSettings)
            shown.push_back(Text(id));
        shown.push_back(Item(IDC_BIDIRECTIONAL).IsChecked() ? L"both ways" : L"one way");
        shown.push_back(Text(IDC_TEST_STATUS));
        for (const wchar_t* channel : kChannels) {
            for (const widgets::PlotPointState& point : Points(IDC_PLOT, channel))
                shown.push_back(std::to_wstring(point.x) + L"," + std::to_wstring(point.y));
        }
        return shown;
    }
};

TEST_F(TestFileMutationLong, AStoredRunIsShownWholeOrRefusedAndThePlotStays)
{
    ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
    AwaitDtm();
    Show(ViewId::RampTest);
    Type(IDC_START_POSITION, L"10");
    Type(IDC_STOP_POSITION, L"90");
    Type(IDC_HOLD_TIME, L"1");
    Type(IDC_RAMP_TIME, L"2");
    Answer(testbed::Button::Yes);
    Click(IDC_START);
    TickUntil([&] { return Text(IDC_TEST_STATUS) == TextOf(L"M58TEST_COMPLETE"); });
    const std::filesystem::path file = ChooseFile(L"sample.rmp");
    Click(IDC_SAVE);
    const std::filesystem::path properties = std::filesystem::path(file).replace_extension(L".prp");
    const test::Bytes sample = test::ReadFile(file);
    const test::Bytes sampleProperties = test::ReadFile(properties);
    ASSERT_FALSE(sample.empty());
    ASSERT_FALSE(sampleProperties.empty());

    int shownRuns = 0;
    // What the page shows after one input is what the next one must leave, when it is refused.
    std::vector<std::wstring> shown = Shown();
    test::ForEachRecordFileMutant(sample, test::Scaled(10, 10000), [&](const test::Bytes& input) {
        test::WriteFile(file, input);
        Frame().ClearEvents();
        const std::vector<std::wstring> before = std::move(shown);
        ChooseFile(file);
        Click(IDC_LOAD);
        shown = Shown();
        const std::vector<std::wstring> dialogs = Dialogs();
        if (!dialogs.empty()) {
            EXPECT_THAT(dialogs, Contains(TextOf(L"FILEOPENERR")));
            EXPECT_EQ(shown, before) << "a refused run changed what the page shows";
            return;
        }
        ++shownRuns;
        EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"FROMFILE"));
        // A run that was shown is one that the page saves and shows again as it is.
        const std::filesystem::path again = ChooseFile(L"again.rmp");
        Click(IDC_SAVE);
        ChooseFile(again);
        Click(IDC_LOAD);
        EXPECT_EQ(Shown(), shown);
    });
    std::printf("%d of the damaged runs were shown\n", shownRuns);

    // The looks beside the run are welcome but not needed: damaged, they leave the plot's own.
    test::WriteFile(file, sample);
    ChooseFile(file);
    Click(IDC_LOAD);
    const std::size_t points = Points(IDC_PLOT, L"Position").size();
    ASSERT_GT(points, 0u);
    test::ForEachRecordFileMutant(sampleProperties, test::Scaled(4, 10000), [&](const test::Bytes& input) {
        test::WriteFile(properties, input);
        Frame().ClearEvents();
        ChooseFile(file);
        Click(IDC_LOAD);
        EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"FROMFILE"));
        EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), points);
    });
}

} // namespace
