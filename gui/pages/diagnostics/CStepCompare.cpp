/*
 * Describes a step test comparison to CComparePage almost wholly as data: the tables of axes,
 * channels, curves and settings are gathered in kStepCompare, which the constructor hands to the
 * base. The class itself adds just the picture's path and the report's fields. The tables lean on
 * one another by name and by position, so a channel, curve or setting has to be changed in each
 * table that refers to it.
 */
#include "gui/pages/diagnostics/CStepCompare.h"

#include "gui/pages/diagnostics/CStepCompareIds.h"
#include "platform/widgets/CLabel.h"

namespace {

using widgets::AxisKind;

constexpr PlotAxisRow kAxes[] = {
    {L"StepX", L"STEPTIME", AxisKind::X},
    {L"RampPerc", L"IPLOTYAXPERC", AxisKind::Y, 0, 100, L" (%)"},
};

// The three channels of a curve share its colour; run 2 and the difference have styles of their own.
#define RUN_CHANNELS(base, colour, style, key, diffKey)                                                                \
    {base L"1", base L"1", colour, L"StepX", L"RampPerc", style, true, key, L" #1"},                                   \
        {base L"2", base L"2", colour, L"StepX", L"RampPerc", 2, true, key, L" #2"},                                   \
    {                                                                                                                  \
        base L"Diff", base L"Diff", colour, L"StepX", L"RampPerc", 6, true, diffKey                                    \
    }

// Each RUN_CHANNELS line becomes three rows, so Position gives Position1, Position2 and
// PositionDiff. With the two rows that have no axis, the table holds 4 * 3 + 2 = 14 channels.
constexpr PlotChannelRow kCompareChannels[] = {
    RUN_CHANNELS(L"Position", RGB(255, 10, 10), 2, L"IDC_STATICPOSNLBL", L"IDC_STATICPOSNLBLDIFF"),
    RUN_CHANNELS(L"Command", RGB(0, 0, 192), 1, L"IPLOTCHANCMD", L"IPLOTCHANCMDDIFF"),
    RUN_CHANNELS(L"ILCmd", RGB(0, 64, 0), 4, L"IDC_CHECK_SPOOLCMD", L"IDC_CHECK_SPOOLCMDDIFF"),
    RUN_CHANNELS(L"ILPos", RGB(128, 0, 0), 5, L"IDC_CHECK_SPOOLPOS", L"IDC_CHECK_SPOOLPOSDIFF"),
    {L"TestSettings", L"TestSettings", RGB(204, 0, 204), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
    {L"TagName", L"Results", RGB(0, 64, 0), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
};
#undef RUN_CHANNELS

// A step test file's channels, in their order.
constexpr PlotChannelRow kFileChannels[] = {
    {L"Position1", L"Position", RGB(255, 10, 10), L"StepX", L"StepPerc", 0, false},
    {L"Command1", L"Command", RGB(0, 0, 192), L"StepX", L"StepPerc", 0, false},
    {L"ILCmd1", L"Pilot Relay Command", RGB(0, 64, 0), L"StepX", L"StepPerc", TraceStyle::kNoMarkers, false},
    {L"ILPos1", L"Pilot Relay Position", RGB(128, 0, 0), L"StepX", L"StepPerc", TraceStyle::kNoMarkers, false},
    {L"TestSettings", L"TestSettings", RGB(204, 0, 204), L"StepX", L"StepPerc", TraceStyle::kNoMarkers, false},
    {L"TagName", L"TagName", RGB(128, 0, 0), L"StepX", L"StepPerc", TraceStyle::kNoMarkers, false},
};

constexpr CompareView kViews[] = {{L"IDD_DIAGNOSTIC_STEP_TEST", L"StepX", L"RampPerc", 0}};

// The names are the bases given to RUN_CHANNELS above, without the 1, 2 or Diff that the macro
// appends. A base renamed in one table has to be renamed in the other.
constexpr CompareCurve kCurves[] = {
    {L"Position", 0, 0, 15, 15},
    {L"Command", 0, 1, 10, 10},
    {L"ILCmd", 0, 2, 13, 13},
    {L"ILPos", 0, 3, 14, 14},
};
// One row for each entry of kCurves, whose third column runs from 0 to 3.
constexpr int kRows = 4;

// Positions in kSettings, in the same order. FillReport picks labels and values by them, so a
// setting inserted in one place alone would put values under the wrong label.
enum SettingRow { kStartRow, kStopRow, kHoldRow };

constexpr CompareSetting kSettings[] = {
    {0, L"IDC_STATICSTARTPOS"},
    {1, L"IDC_STATICSTOPPOS"},
    {2, L"IDC_STATICHOLDTIME"},
};

// Start, stop, hold, month, day and year, as CStepTest::RunSettings lists them. The number is kept
// by hand here, so it has to follow when the step test's file gains a setting.
constexpr int kSettingsInFile = 6;
// The date comes after the three settings at 0 to 2: month at 3, then day at 4 and year at 5,
// which is why dayFirst is false below.
constexpr int kMonthIndex = 3;

const CompareKind kStepCompare{
    .titleKey = L"IDC_BTN_COMPARE",
    .file = {.extension = L"stp",
             .filterKey = L"STEP_FILE_FILTER",
             .openTitleKey = L"FILEOPENSTEP",
             .saveTitleKey = L"FILESAVESTEPAS",
             .nameKey = L"STEP",
             .settingsChannel = L"TestSettings",
             .tagChannel = L"TagName",
             .tagEncoding = TagEncoding::LowByte,
             .settingsCount = kSettingsInFile},
    .axes = kAxes,
    .compareChannels = kCompareChannels,
    .fileChannels = kFileChannels,
    .views = kViews,
    .curves = kCurves,
    .curveRows = kRows,
    .settings = kSettings,
    .monthIndex = kMonthIndex,
    .dayFirst = false,
    .report = {.file = L"StepTestCmpRept.xml",
               .name = L"StepCmpRep",
               .titleKey = L"STEPCMPREPORTTITLE",
               .pageNumberField = L"PageLine1"},
};

} // namespace

CStepCompare::CStepCompare(CGlobalSupport& support) : CComparePage(support, IDD_STEP_COMPARE, kStepCompare) {}

std::vector<std::wstring> CStepCompare::PictureFiles() const
{
    // CStepTest::FillReport saves its plot under this same name in the temp folder, so the file
    // holds whichever picture was written last.
    return {Support().GetTempFolder() + L"\\StepTest.bmp"};
}

void CStepCompare::FillReport(widgets::CReport& report)
{
    // Both helpers read what the dialog shows at this moment, not the files themselves.
    const auto text = [&](int id) { return Item(id).Text(); };
    const auto label = [&](int row) { return SettingLabel(row).Text(); };
    // The labels are sent once, with run 1; the fields ending in 2 carry run 2's values alone and
    // share them.
    report.SetTexts({
        {L"TestSettingsLbl1", Text(L"IDC_STATICSTEPSET")},
        {L"StartPos1Lbl", label(kStartRow)},
        {L"StartPosn", text(IDC_SETTING1(kStartRow))},
        {L"StopPos1Lbl", label(kStopRow)},
        {L"StopPosn", text(IDC_SETTING1(kStopRow))},
        {L"HoldTime1Lbl", label(kHoldRow)},
        {L"HoldTime", text(IDC_SETTING1(kHoldRow))},
        {L"StartPosn2", text(IDC_SETTING2(kStartRow))},
        {L"StopPosn2", text(IDC_SETTING2(kStopRow))},
        {L"HoldTime2", text(IDC_SETTING2(kHoldRow))},
    });
    // The path is taken from PictureFiles, so that the report cannot name another file than the
    // one the page announces.
    report.SetPicture(L"StepGrph", PictureFiles()[0]);
}
