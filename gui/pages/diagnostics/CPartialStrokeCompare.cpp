/*
 * Sets two partial stroke test files side by side, with their curves, settings, results and
 * differences. Most of it is tables: kPartialStrokeCompare gathers the axes, channels, curves,
 * setting rows and file layout and is handed to the base page on construction. The code here adds
 * what the tables do not cover: ShowResults keeps the results of each run in m_results and works
 * out the differences once both are there, and FillReport copies the texts of the page's items
 * into the report, so the report repeats what the page shows at that moment.
 */
#include "gui/pages/diagnostics/CPartialStrokeCompare.h"

#include "gui/pages/diagnostics/CPartialStrokeCompareIds.h"
#include "platform/widgets/CLabel.h"

#include <cmath>

namespace {

using widgets::AxisKind;

// The channel tables and kViews refer to these axes by name, so a renamed axis must be changed
// there too.
constexpr PlotAxisRow kAxes[] = {
    {L"RampX", L"PARTXAXIS", AxisKind::X},
    {L"RampPerc", L"IPLOTYAXPERC", AxisKind::Y, 0, 100, L" (%)"},
};

// The three channels of a curve share its colour; run 2 and the difference have markers of their own.
#define RUN_CHANNELS(base, colour, style1, style2, key, diffKey)                                                       \
    {base L"1", base L"1", colour, L"RampX", L"RampPerc", style1, true, key, L" #1"},                                  \
        {base L"2", base L"2", colour, L"RampX", L"RampPerc", style2, true, key, L" #2"},                              \
    {                                                                                                                  \
        base L"Diff", base L"Diff", colour, L"RampX", L"RampPerc", 5, true, diffKey                                    \
    }

// Each use of the macro gives three rows, so the table holds twelve. The base name with a suffix
// makes the channel names: Position gives Position1, Position2 and PositionDiff. kCurves lists the
// bare base names.
constexpr PlotChannelRow kCompareChannels[] = {
    RUN_CHANNELS(L"Position", RGB(255, 10, 10), TraceStyle::kNoMarkers, 0, L"IDC_STATICPOSNLBL",
                 L"IDC_STATICPOSNLBLDIFF"),
    RUN_CHANNELS(L"Command", RGB(0, 0, 192), TraceStyle::kNoMarkers, 2, L"IPLOTCHANCMD", L"IPLOTCHANCMDDIFF"),
    RUN_CHANNELS(L"ILCmd", RGB(0, 64, 0), TraceStyle::kNoMarkers, 6, L"IDC_CHECK_SPOOLCMD", L"IDC_CHECK_SPOOLCMDDIFF"),
    RUN_CHANNELS(L"ILPos", RGB(128, 0, 0), TraceStyle::kNoMarkers, 7, L"IDC_CHECK_SPOOLPOS", L"IDC_CHECK_SPOOLPOSDIFF"),
};
#undef RUN_CHANNELS

// A partial stroke test file's channels, in their order.
constexpr PlotChannelRow kFileChannels[] = {
    {L"Position1", L"Position", RGB(255, 10, 10), L"RampX", L"RampPerc", TraceStyle::kNoMarkers, false},
    {L"Command1", L"Command", RGB(0, 0, 192), L"RampX", L"RampPerc", TraceStyle::kNoMarkers, false},
    {L"ILCmd1", L"Pilot Relay Command", RGB(0, 64, 0), L"RampX", L"RampPerc", TraceStyle::kNoMarkers, false},
    {L"ILPos1", L"Pilot Relay Position", RGB(128, 0, 0), L"RampX", L"RampPerc", TraceStyle::kNoMarkers, false},
    {L"TestSettings", L"Test Settings", RGB(204, 0, 204), kNoAxis, kNoAxis, TraceStyle::kNoMarkers, false},
    {L"Results", L"Results", RGB(0, 64, 0), kNoAxis, kNoAxis, TraceStyle::kNoMarkers, false},
    {L"TagName", L"Tag Name", RGB(128, 0, 0), kNoAxis, kNoAxis, TraceStyle::kNoMarkers, false},
};

constexpr CompareView kViews[] = {{L"PARTTEST", L"RampX", L"RampPerc", 0}};

// The third value runs from 0 to 3 over the four curves, and kRows is their count, so a further
// curve needs both changed.
constexpr CompareCurve kCurves[] = {
    {L"Position", 0, 0, 25, 25},
    {L"Command", 0, 1, 20, 20},
    {L"ILCmd", 0, 2, 26, 26},
    {L"ILPos", 0, 3, 28, 28},
};
constexpr int kRows = 4;

// The settings of the file: start, stop, time limit, ramp time, hold time, then the date.
enum SettingRow { kStartRow, kStopRow, kRampRow, kHoldRow, kLimitRow };

// Listed in the order of SettingRow, while the number is the setting's place in the file. The two
// differ from the third row on: kRampRow is row 2 but takes file value 3, and kLimitRow is row 4
// but takes file value 2.
constexpr CompareSetting kSettings[] = {
    {0, L"IDC_STATICSTARTPOS"}, {1, L"IDC_STATICSTOPPOS"},   {3, L"IDC_STATICTESTDUR"},
    {4, L"IDC_STATICHOLDTIME"}, {2, L"IDC_STATICBKWTIMLIM"},
};

// Five settings and the three parts of the date.
constexpr int kSettingsInFile = 8;
// The date follows the settings as month, day and year, at 5, 6 and 7, which is why dayFirst is
// false below.
constexpr int kMonthIndex = 5;

// The order is that in which the partial stroke page keeps its results for the file; kResultCount
// is also the length given for the results channel.
enum Result { kBreakaway, kTarget, kCode, kResultCount };
constexpr long long kPassed = 1;

const CompareKind kPartialStrokeCompare{
    .titleKey = L"IDD_DIAGNOSTIC_PSTCOMPARE",
    .file = {.extension = L"pst",
             .filterKey = L"PST_FILE_FILTER",
             .openTitleKey = L"FILEOPENPART",
             .saveTitleKey = L"FILESAVEPARTAS",
             .nameKey = L"PST",
             .settingsChannel = L"TestSettings",
             .tagChannel = L"TagName",
             .tagEncoding = TagEncoding::LowByte,
             .settingsCount = kSettingsInFile,
             .resultsChannel = L"Results",
             .resultsCount = kResultCount},
    .axes = kAxes,
    .compareChannels = kCompareChannels,
    .fileChannels = kFileChannels,
    .views = kViews,
    .curves = kCurves,
    .curveRows = kRows,
    .settings = kSettings,
    .monthIndex = kMonthIndex,
    .dayFirst = false,
    .report = {.file = L"PSTTestCmpRept.xml",
               .name = L"PSTCmpRep",
               .titleKey = L"PSTCMPREPORTTITLE",
               .pageNumberField = L"PageLine1"},
    .runHeadingKeys = {L"1 ", L" 2"},
};

struct ResultItems {
    int breakaway;
    int target;
    int result;
};
// Indexed by the run, counted from 0, so run 0 fills the items whose names end in 1.
constexpr ResultItems kResultItems[] = {{IDC_BREAKAWAY1, IDC_TARGET1, IDC_RESULT1},
                                        {IDC_BREAKAWAY2, IDC_TARGET2, IDC_RESULT2}};

} // namespace

CPartialStrokeCompare::CPartialStrokeCompare(CGlobalSupport& support)
    : CComparePage(support, IDD_PARTIAL_STROKE_COMPARE, kPartialStrokeCompare)
{
}

// Handles one run per call, and run must be 0 or 1. Results that are present must hold
// kResultCount values, as they are read by index; without results the run's items are blanked.
void CPartialStrokeCompare::ShowResults(int run, const std::optional<std::vector<double>>& results)
{
    // Stored before anything is shown, because the differences further down are taken from
    // m_results and would otherwise use the run's previous results.
    m_results[run] = results;
    const ResultItems& items = kResultItems[run];
    if (results) {
        const std::vector<double>& r = *results;
        ShowNumber(items.breakaway, r[kBreakaway], 1);
        ShowNumber(items.target, r[kTarget], 1);
        // A value that is not finite has no integer to convert to, so it counts as 0. Otherwise
        // the fraction is dropped and the low byte kept: 1 and 257 both give 1 and show as passed,
        // while 0 or 2 shows as failed.
        const long long code = std::isfinite(r[kCode]) ? static_cast<long long>(r[kCode]) & 0xFF : 0;
        SetStaticText(items.result, code == kPassed ? L"STATUSPASSED" : L"STATUSFAILED");
    } else {
        // Blanked so that the figures of a run shown earlier do not stay beside the new state.
        for (const int id : {items.breakaway, items.target, items.result})
            Item(id).SetText({});
    }
    // The differences are of two runs, each known whole.
    if (m_results[0] && m_results[1]) {
        // The sign is dropped, so 2.0 and 3.5 give 1.5 whichever run is first. The stored values
        // are subtracted, not the displayed texts, so rounding can make the result differ slightly
        // from what the two shown figures suggest.
        ShowNumber(IDC_BREAKAWAY_DIFF, std::abs((*m_results[0])[kBreakaway] - (*m_results[1])[kBreakaway]), 1);
        ShowNumber(IDC_TARGET_DIFF, std::abs((*m_results[0])[kTarget] - (*m_results[1])[kTarget]), 1);
    } else {
        // With either run missing, a difference left from an earlier pair would no longer belong
        // to what is shown.
        Item(IDC_BREAKAWAY_DIFF).SetText({});
        Item(IDC_TARGET_DIFF).SetText({});
    }
}

std::vector<std::wstring> CPartialStrokeCompare::PictureFiles() const
{
    // The partial stroke page saves its own report picture under this same name in the temporary
    // folder, so the two pages share one file.
    return {Support().GetTempFolder() + L"\\PstTest.bmp"};
}

void CPartialStrokeCompare::FillReport(widgets::CReport& report)
{
    const auto text = [&](int id) { return Item(id).Text(); };
    const auto label = [&](int row) { return SettingLabel(row).Text(); };
    // The names on the left are those of the report's fields and can mislead: the TestDurValue
    // fields take the hold time, while the ramp time goes to the TestRampValue fields.
    report.SetTexts({
        {L"PSTSetTitle", Text(L"IDC_STATICPARTSET")},
        {L"StartTitle", label(kStartRow)},
        {L"StopTitle", label(kStopRow)},
        {L"TestRampTitle1", label(kRampRow)},
        {L"TestHoldTitle", label(kHoldRow)},
        {L"TgtTimeTitle", label(kLimitRow)},
        {L"StartPosValue1", text(IDC_SETTING1(kStartRow))},
        {L"StartPosValue2", text(IDC_SETTING2(kStartRow))},
        {L"StopPosValue1", text(IDC_SETTING1(kStopRow))},
        {L"StopPosValue2", text(IDC_SETTING2(kStopRow))},
        {L"TestRampValue1", text(IDC_SETTING1(kRampRow))},
        {L"TestRampValue2", text(IDC_SETTING2(kRampRow))},
        {L"TestDurValue1", text(IDC_SETTING1(kHoldRow))},
        {L"TestDurValue2", text(IDC_SETTING2(kHoldRow))},
        {L"TimeTgtValue1", text(IDC_SETTING1(kLimitRow))},
        {L"TimeTgtValue2", text(IDC_SETTING2(kLimitRow))},
        {L"BrkAwayTitle", Text(L"IDC_STATICBWINFO")},
        {L"ResTimeTitle", Text(L"IDC_STATICBWTIME")},
        {L"ResTgtTimeTitle", Text(L"IDC_STATICTIMTOTGT")},
        {L"TestResultTitle", Text(L"IDC_STATICBWRES")},
        {L"ResTimeValue1", text(IDC_BREAKAWAY1)},
        {L"ResTimeValue2", text(IDC_BREAKAWAY2)},
        {L"ResTimeValueDiff", text(IDC_BREAKAWAY_DIFF)},
        {L"ResTgtTimeValue1", text(IDC_TARGET1)},
        {L"ResTgtTimeValue2", text(IDC_TARGET2)},
        {L"ResTgtTimeValueDiff", text(IDC_TARGET_DIFF)},
        {L"ResTestResult1", text(IDC_RESULT1)},
        {L"ResTestResult2", text(IDC_RESULT2)},
    });
    // Takes the first path of PictureFiles, so that list must not be empty. The picture is not
    // saved in this method; it has to be at that path already.
    report.SetPicture(L"CntrolGrph", PictureFiles()[0]);
}
