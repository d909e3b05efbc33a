// Damaged HDRL test files, made from a stored run: the test page shows a file whole or says that it cannot read it and
// keeps what it shows; the compare page does the same, and finds no difference between a file and itself.
#include "gui/pages/transfer/CDiagnosticHDRLCompareIds.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "tests/gui/pages/transfer/HdrlFiles.h"
#include "tests/support/Mutator.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

// The settling time entry is in the list with the five results, so a refused file that touches
// only the entry is caught too.
constexpr int kTestPageFields[] = {IDC_SETTLING_TIME,  IDC_HD_AVERAGE,     IDC_HD_MAXIMUM,
                                   IDC_REPEAT_AVERAGE, IDC_REPEAT_MAXIMUM, IDC_LINEARITY_ERROR};
// These are the fields of the first file's side. The second side is left out on purpose: a refused
// input may not change side 1, and that is what the comparison before and after looks at.
constexpr int kRunFields[] = {IDC_NAME1,       IDC_TAG1,        IDC_DATE1,           IDC_SETTLING1,
                              IDC_HD_AVERAGE1, IDC_HD_MAXIMUM1, IDC_REPEAT_AVERAGE1, IDC_REPEAT_MAXIMUM1,
                              IDC_LINEARITY1};
constexpr int kDifferences[] = {IDC_HD_AVERAGE_DELTA, IDC_HD_MAXIMUM_DELTA, IDC_REPEAT_AVERAGE_DELTA,
                                IDC_REPEAT_MAXIMUM_DELTA, IDC_LINEARITY_DELTA};

// Opens the DTM and writes one good run, from which both tests make their damaged inputs. The run
// stays in the temp folder as sample.hdrl, because the compare test also opens it by that name.
class HdrlFileMutationLong : public Test, public test::CPageDriver {
protected:
    HdrlFileMutationLong()
    {
        EXPECT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
        // Steps 7 to 11 lie 0.5 off their command and the others 0, 0.1 or 0.2 by the step number,
        // so step 5 gets 0.2. Errors that differ from step to step make a changed or lost point
        // visible in what the page shows.
        test::HdrlRunFile{.offset = [](int k) { return k > 6 && k < 12 ? 0.5 : 0.1 * (k % 3); }}.Write(L"sample.hdrl");
        m_sample = test::ReadFile(test::TempFolder() / L"sample.hdrl");
    }

    // Flattens the field texts and the points of two channels into one list, so that a single
    // comparison covers texts, point values, point count and order. std::to_wstring keeps six
    // decimals, so smaller differences between points count as equal.
    std::vector<std::wstring> Shown(std::span<const int> fields, int plot) const
    {
        std::vector<std::wstring> shown;
        for (const int id : fields)
            shown.push_back(Text(id));
        for (const wchar_t* channel : {L"Position", L"AverageError"})
            for (const widgets::PlotPointState& point : Points(plot, channel))
                shown.push_back(std::to_wstring(point.x) + L"," + std::to_wstring(point.y));
        return shown;
    }

    test::Bytes m_sample;
};

TEST_F(HdrlFileMutationLong, TheTestPageShowsAFileWholeOrKeepsWhatItShows)
{
    Show(ViewId::HdrlTest);
    TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    const std::filesystem::path file = test::TempFolder() / L"input.hdrl";
    int shown = 0;
    test::ForEachRecordFileMutant(m_sample, test::Scaled(10, 10000), [&](const test::Bytes& input) {
        test::WriteFile(file, input);
        // The events must be cleared before the load, because the branch below takes any dialog as
        // the refusal of this very input.
        Frame().ClearEvents();
        const std::vector<std::wstring> before = Shown(kTestPageFields, IDC_HDRL_PLOT);
        ChooseFile(file);
        Click(IDC_HDRL_LOAD);
        // A refusal must show exactly one message and leave fields and plot as they were. The
        // return ends only this callback, and the next mutant follows.
        if (!Dialogs().empty()) {
            EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"FILEOPENERR")));
            EXPECT_EQ(Shown(kTestPageFields, IDC_HDRL_PLOT), before) << "a refused file changed what the page shows";
            return;
        }
        ++shown;
        // A file that was shown is one that the page saves and shows again as it is.
        const std::vector<std::wstring> loaded = Shown(kTestPageFields, IDC_HDRL_PLOT);
        // The file is named twice, once for the save and once for the load, as each click asks for
        // its own file.
        ChooseFile(L"again.hdrl");
        Click(IDC_HDRL_SAVE);
        ChooseFile(L"again.hdrl");
        Click(IDC_HDRL_LOAD);
        EXPECT_THAT(Dialogs(), IsEmpty());
        EXPECT_EQ(Shown(kTestPageFields, IDC_HDRL_PLOT), loaded);
    });
    std::printf("%d of the damaged files were shown\n", shown);
}

TEST_F(HdrlFileMutationLong, TheComparePageShowsAFileOrKeepsTheComparison)
{
    Show(ViewId::HdrlCompare);
    const std::filesystem::path file = test::TempFolder() / L"input.hdrl";
    int compared = 0;
    test::ForEachRecordFileMutant(m_sample, test::Scaled(10, 10000), [&](const test::Bytes& input) {
        // Each input is measured against the sample first, then against itself.
        ChooseFile(L"sample.hdrl");
        Click(IDC_FILE1);
        test::WriteFile(file, input);
        Frame().ClearEvents();
        const std::vector<std::wstring> before = Shown(kRunFields, IDC_HDRL_PLOT);
        ChooseFile(file);
        Click(IDC_FILE2);
        ChooseFile(file);
        Click(IDC_FILE1);
        // The name on side 1 tells whether the input was taken. If it still reads sample.hdrl, the
        // input was refused and side 1 must match the snapshot made after the sample was loaded.
        if (Text(IDC_NAME1) != L"input.hdrl") {
            EXPECT_THAT(Dialogs(), Each(TextOf(L"FILEOPENERR")));
            EXPECT_EQ(Shown(kRunFields, IDC_HDRL_PLOT), before) << "a refused file changed the comparison";
            return;
        }
        if (!IsEnabled(IDC_FILE2))
            return; // its settings were lost, which the user was told
        ChooseFile(file);
        // Side 1 already holds the input, so this puts the same file on both sides and each
        // difference must come out as nothing.
        Click(IDC_FILE2);
        ++compared;
        // An empty text is accepted beside 0, since a damaged file may lack the points from which
        // a result is worked out.
        for (const int id : kDifferences)
            EXPECT_THAT(Text(id), AnyOf(L"", L"0")) << id;
    });
    std::printf("%d of the damaged files were compared with themselves\n", compared);
}

} // namespace
