// Damaged curve files, made from one that the custom characterization page saved: the page takes a whole curve or
// says that it cannot, and keeps what it shows.
#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "tests/support/Mutator.h"
#include "tests/support/pages/CPageDriver.h"

#include <fstream>

namespace {

using namespace testing;

constexpr int kPoints = 21;

class CurveFileMutationLong : public test::CPageDriver, public Test {
protected:
    CurveFileMutationLong()
    {
        for (int i = 0; i < kPoints; ++i) {
            Device().Set(Param::CurveCstX_00 + i, 5 * i);
            Device().Set(Param::CurveCstY_0 + i, 5 * i);
        }
        Device().Set(Param::CharacterizationCurveSelect, 6);
        VARIANT_BOOL done = VARIANT_FALSE;
        Frame().Dtm()->PrivateDialogEnabled(VARIANT_TRUE, &done);
        AwaitDtm();
    }

    /// The curve as the page shows it: its points' entries and its plot.
    std::vector<std::wstring> Shown() const
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < kPoints; ++i)
            texts.push_back(Text(IDC_INPUT(i)) + L"/" + Text(IDC_OUTPUT(i)));
        for (const widgets::PlotPointState& point : Points(IDC_CURVE_PLOT, L"Custom"))
            texts.push_back(std::to_wstring(point.x) + L"," + std::to_wstring(point.y));
        return texts;
    }
};

TEST_F(CurveFileMutationLong, ACurveIsTakenWholeOrRefusedAndWhatIsShownStays)
{
    Show(ViewId::CustomCharacterization);
    Press(IDC_EQUAL_PERCENTAGE);
    const std::filesystem::path file = ChooseFile(L"sample.curve");
    Press(IDC_SAVE);
    const test::Bytes sample = test::ReadFile(file);
    ASSERT_FALSE(sample.empty());
    Press(IDC_RESET_CURVE);
    const std::vector<std::wstring> start = Shown();

    int taken = 0;
    test::ForEachRecordFileMutant(sample, test::Scaled(30, 10000), [&](const test::Bytes& input) {
        test::WriteFile(file, input);
        Frame().ClearEvents();
        const std::vector<std::wstring> before = Shown();
        ChooseFile(file);
        Click(IDC_LOAD); // a file needs no ticks
        const std::vector<std::wstring> dialogs = Dialogs();
        EXPECT_THAT(Device().Writes(), IsEmpty()) << "loading a curve wrote to the device";
        if (!dialogs.empty()) {
            EXPECT_THAT(dialogs, ElementsAre(TextOf(L"FILEOPENERR")));
            EXPECT_EQ(Shown(), before) << "a refused curve changed what the page shows";
            return;
        }
        ++taken;
        // A curve that was taken is one that the page saves and takes again as it is.
        const std::vector<std::wstring> loaded = Shown();
        const std::filesystem::path again = ChooseFile(L"again.curve");
        Press(IDC_SAVE);
        Press(IDC_RESET_CURVE);
        ChooseFile(again);
        Press(IDC_LOAD);
        EXPECT_EQ(Shown(), loaded);
        Press(IDC_RESET_CURVE);
    });
    std::printf("%d of the damaged curves were taken\n", taken);
}

} // namespace
