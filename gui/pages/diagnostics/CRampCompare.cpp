/*
 * Sets up, nearly all in constant tables, a page that compares two stored ramp files, and hands
 * the tables to CComparePage bundled in one CompareKind. The tables lean on each other: curves
 * name channels by their base name, channels name axes, and curves and settings refer to views and
 * rows by position, so a name or an order changed in one table must be changed in the others. The
 * two overrides serve printing. FillReport copies texts that already stand in the dialog's items
 * and adds the pictures whose paths PictureFiles gives.
 */
#include "gui/pages/diagnostics/CRampCompare.h"

#include "gui/pages/diagnostics/CRampCompareIds.h"
#include "platform/widgets/CLabel.h"

namespace {

using widgets::AxisKind;

// Two X axes share one Y axis, because a curve runs either over time or against the command, in
// percent both ways. Channels and views refer to these axes by name, so a renamed axis has to be
// renamed there too.
constexpr PlotAxisRow kAxes[] = {
    {L"RampX", L"RAMPXTITLE", AxisKind::X},
    {L"CmdX", L"CMDPERCTITLE", AxisKind::X},
    {L"RampPerc", L"IPLOTYAXPERC", AxisKind::Y, 0, 100, L" (%)"},
};

// The three channels of a curve share its colour; run 2 and the difference have styles of their own.
#define RUN_CHANNELS(base, x, colour, style, key, diffKey)                                                             \
    {base L"1", base L"1", colour, x, L"RampPerc", style, true, key, L" #1"},                                          \
        {base L"2", base L"2", colour, x, L"RampPerc", 2, true, key, L" #2"},                                          \
    {                                                                                                                  \
        base L"Diff", base L"Diff", colour, x, L"RampPerc", 6, true, diffKey                                           \
    }

// The macro joins adjacent literals: the Position row becomes the channels Position1, Position2
// and PositionDiff, all red on RampX, with styles 2, 2 and 6. Ten such rows give 30 channels. The
// four written out at the end carry the settings and the tag of each run instead of a curve.
constexpr PlotChannelRow kCompareChannels[] = {
    RUN_CHANNELS(L"Position", L"RampX", RGB(255, 10, 10), 2, L"IDC_STATICPOSNLBL", L"IDC_STATICPOSNLBLDIFF"),
    RUN_CHANNELS(L"Command", L"RampX", RGB(0, 0, 192), 1, L"IPLOTCHANCMD", L"IPLOTCHANCMDDIFF"),
    RUN_CHANNELS(L"ILCmd", L"RampX", RGB(0, 64, 0), 4, L"IDC_CHECK_SPOOLCMD", L"IDC_CHECK_SPOOLCMDDIFF"),
    RUN_CHANNELS(L"ILPos", L"RampX", RGB(128, 0, 0), 5, L"IDC_CHECK_SPOOLPOS", L"IDC_CHECK_SPOOLPOSDIFF"),
    RUN_CHANNELS(L"PosnvCmdOpen", L"CmdX", RGB(255, 10, 10), 1, L"POSNVCMDOPEN", L"POSNVCMDOPENDIFF"),
    RUN_CHANNELS(L"ILCmdvCmdOpen", L"CmdX", RGB(0, 0, 255), 6, L"ILCMDVCMDOPEN", L"ILCMDVCMDOPENDIFF"),
    RUN_CHANNELS(L"ILPosnvCmdOpen", L"CmdX", RGB(255, 0, 204), 7, L"ILPOSNVCMDOPEN", L"ILPOSNVCMDOPENDIFF"),
    RUN_CHANNELS(L"PosnvCmdClose", L"CmdX", RGB(153, 0, 204), 4, L"POSNVCMDCLOSE", L"POSNVCMDCLOSEDIFF"),
    RUN_CHANNELS(L"ILCmdvCmdClose", L"CmdX", RGB(255, 102, 0), 5, L"ILCMDVCMDCLOSE", L"ILCMDVCMDCLOSEDIFF"),
    RUN_CHANNELS(L"ILPosnvCmdClose", L"CmdX", RGB(0, 100, 0), 10, L"ILPOSNVCMDCLOSE", L"ILPOSNVCMDCLOSEDIFF"),
    {L"RampSettings1", L"RampSettings 1", RGB(255, 255, 0), L"RampX", L"RampPerc", TraceStyle::kPlain, false},
    {L"TagName1", L"TagName 1", RGB(255, 255, 255), L"RampX", L"RampPerc", TraceStyle::kPlain, false},
    {L"RampSettings2", L"RampSettings 2", RGB(128, 0, 0), L"RampX", L"RampPerc", TraceStyle::kPlain, false},
    {L"TagName2", L"TagName 2", RGB(0, 139, 0), L"RampX", L"RampPerc", TraceStyle::kPlain, false},
};
#undef RUN_CHANNELS

// A ramp test file's channels, in their order.
constexpr PlotChannelRow kFileChannels[] = {
    {L"Position1", L"Position1", RGB(255, 10, 10), L"RampX", L"RampPerc", 1, false},
    {L"Command1", L"Command1", RGB(0, 0, 192), L"RampX", L"RampPerc", 2, false},
    {L"ILCmd1", L"Pilot Relay Command", RGB(0, 64, 0), L"RampX", L"RampPerc", 4, false},
    {L"ILPos1", L"Pilot Relay Position", RGB(128, 0, 0), L"RampX", L"RampPerc", 5, false},
    {L"PosnvCmdOpen1", L"Position (opening)", RGB(255, 10, 10), L"CmdX", L"RampPerc", 1, false},
    {L"ILCmdvCmdOpen1", L"Pilot Relay Command (opening)", RGB(0, 0, 192), L"CmdX", L"RampPerc", 6, false},
    {L"ILPosnvCmdOpen1", L"Pilot Relay Position (opening)", RGB(255, 0, 204), L"CmdX", L"RampPerc", 7, false},
    {L"PosnvCmdClose1", L"Position (closing)", RGB(255, 0, 204), L"CmdX", L"RampPerc", 7, false},
    {L"ILCmdvCmdClose1", L"Pilot Relay Command (closing)", RGB(255, 102, 0), L"CmdX", L"RampPerc", 5, false},
    {L"ILPosnvCmdClose1", L"Pilot Relay Position (closing)", RGB(0, 100, 0), L"CmdX", L"RampPerc", 10, false},
    {L"RampSettings1", L"RampSettings", RGB(0, 0, 0), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
    {L"TagName1", L"TagName", RGB(0, 0, 0), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
};

// The values are positions in kViews, so both lists must keep the same order.
enum View { kOverTime, kAgainstCommand };

// Each view pairs one X axis with the shared percent axis and with the button that selects it.
constexpr CompareView kViews[] = {
    {L"IDD_DIAGNOSTIC_RAMP_TEST", L"RampX", L"RampPerc", IDC_VIEW_OVER_TIME},
    {L"SIGVCMD", L"CmdX", L"RampPerc", IDC_VIEW_AGAINST_COMMAND},
};

// A quantity has one row whichever view shows it, so the ten curves need only four rows: Position,
// PosnvCmdOpen and PosnvCmdClose all use kPositionRow. kRows is their count and has to stay last.
enum Row { kPositionRow, kCommandRow, kPilotCommandRow, kPilotPositionRow, kRows };

constexpr int kTimeMarkers = 25;

// The names here are base names without 1, 2 or Diff. A curve added here needs a RUN_CHANNELS row
// with the same base name in kCompareChannels.
constexpr CompareCurve kCurves[] = {
    {L"Position", kOverTime, kPositionRow, 0, kTimeMarkers},
    {L"Command", kOverTime, kCommandRow, 0, kTimeMarkers},
    {L"ILCmd", kOverTime, kPilotCommandRow, 0, kTimeMarkers},
    {L"ILPos", kOverTime, kPilotPositionRow, 0, kTimeMarkers},
    {L"PosnvCmdOpen", kAgainstCommand, kPositionRow, 20, 20},
    {L"ILCmdvCmdOpen", kAgainstCommand, kPilotCommandRow, 30, 30},
    {L"ILPosnvCmdOpen", kAgainstCommand, kPilotPositionRow, 18, 30},
    {L"PosnvCmdClose", kAgainstCommand, kPositionRow, 22, 22},
    {L"ILCmdvCmdClose", kAgainstCommand, kPilotCommandRow, 30, 30},
    {L"ILPosnvCmdClose", kAgainstCommand, kPilotPositionRow, 32, 30},
};

// Rows of the settings, with the index of each in the file.
enum SettingRow { kStartRow, kStopRow, kHoldRow, kRampRow, kStrokeRow, kActuatorRow, kBidirectionalRow };

// The position in this array is the SettingRow, while the first number is the index in the file;
// the two orders differ. Where a unit follows, the last number is the file index of its code. For
// example, kStrokeRow is 4, its length is read from index 8 and its unit from index 9.
constexpr CompareSetting kSettings[] = {
    {0, L"IDC_STATICSTARTPOS"},
    {1, L"IDC_STATICSTOPPOS"},
    {2, L"IDC_STATICHOLDTIME"},
    {3, L"IDC_STATICTESTDUR"},
    {8, L"IDC_STATICSTRLEN", SettingForm::Number, UnitForm::Travel, 9},
    {10, L"IDC_ILABELXACTSIZE", SettingForm::Number, UnitForm::Area, 11},
    {4, L"IDC_CHECKBIDIR", SettingForm::Mark, UnitForm::None, 0, L":"},
};

// This equals kSettingCount in CRampTest.cpp, which writes these files. The two are separate
// constants, so a setting added there has to be counted here as well.
constexpr int kSettingsInFile = 12;
// CRampTest stores the month at index 5, with the day at 6 and the year at 7.
constexpr int kMonthIndex = 5;

// The settings and tag channels are named with a 1 because that is how kFileChannels names them;
// both names must be found in that table. The extension and the tag encoding are those with which
// CRampTest saves its files.
const CompareKind kRampCompare{
    .titleKey = L"IDD_DIAGNOSTIC_RAMPCOMPARE",
    .file = {.extension = L"rmp",
             .filterKey = L"RAMP_FILE_FILTER",
             .openTitleKey = L"FILEOPENRAMP",
             .saveTitleKey = L"FILESAVERAMP",
             .nameKey = L"RAMP",
             .settingsChannel = L"RampSettings1",
             .tagChannel = L"TagName1",
             .tagEncoding = TagEncoding::AnsiCodePage,
             .settingsCount = kSettingsInFile},
    .axes = kAxes,
    .compareChannels = kCompareChannels,
    .fileChannels = kFileChannels,
    .views = kViews,
    .curves = kCurves,
    .curveRows = kRows,
    .settings = kSettings,
    .monthIndex = kMonthIndex,
    .dayFirst = true,
    .report = {.file = L"RampTestCmpRept.xml",
               .name = L"RampCmpRep",
               .titleKey = L"RAMPCMPREPORTTITLE",
               .pageNumberField = L"PageLine1"},
};

} // namespace

CRampCompare::CRampCompare(CGlobalSupport& support) : CComparePage(support, IDD_RAMP_COMPARE, kRampCompare) {}

// One picture for each view, over time first. FillReport takes them by position, so the order
// matters. CRampTest saves its own pictures to the same two paths.
std::vector<std::wstring> CRampCompare::PictureFiles() const
{
    const std::wstring folder = Support().GetTempFolder();
    return {folder + L"\\RampTest.bmp", folder + L"\\RampTest3.bmp"};
}

// The report repeats what the dialog shows, already formatted and with the units chosen there;
// nothing is calculated again.
void CRampCompare::FillReport(widgets::CReport& report)
{
    const auto text = [&](int id) { return Item(id).Text(); };
    // One label serves both runs, as a setting has the same meaning in each.
    const auto label = [&](int row) { return SettingLabel(row).Text(); };
    // The left strings name fields of the report, the right ones give their text. IDC_SETTING1 is
    // the cell of the first run and IDC_SETTING2 that of the second, both found by row. Stroke
    // length and actuator size also have a unit cell, which the two runs share.
    report.SetTexts({
        {L"File2TagLbl", Text(L"IDC_STATICBODTAG")},
        {L"File2DateLbl", Text(L"IDC_STATICDATE")},
        {L"File2NameLbl", Text(L"IDC_STATICFILE")},
        {L"StartPos1Lbl", label(kStartRow)},
        {L"StartPosn", text(IDC_SETTING1(kStartRow))},
        {L"StopPos1Lbl", label(kStopRow)},
        {L"StopPosn", text(IDC_SETTING1(kStopRow))},
        {L"HoldTime1Lbl", label(kHoldRow)},
        {L"HoldTime", text(IDC_SETTING1(kHoldRow))},
        {L"TestDur1Lbl", label(kRampRow)},
        {L"TestDuration", text(IDC_SETTING1(kRampRow))},
        {L"StartPosn2", text(IDC_SETTING2(kStartRow))},
        {L"StopPosn2", text(IDC_SETTING2(kStopRow))},
        {L"HoldTime2", text(IDC_SETTING2(kHoldRow))},
        {L"TestDuration2", text(IDC_SETTING2(kRampRow))},
        {L"BiDir1Lbl", label(kBidirectionalRow)},
        {L"BiDir1Value", text(IDC_SETTING1(kBidirectionalRow))},
        {L"BiDir2Value", text(IDC_SETTING2(kBidirectionalRow))},
        {L"SLenLabel1", label(kStrokeRow)},
        {L"SLenValue1", text(IDC_SETTING1(kStrokeRow))},
        {L"SLenValue2", text(IDC_SETTING2(kStrokeRow))},
        {L"SLenUnit", text(IDC_SETTING_UNIT(kStrokeRow))},
        {L"ActSizeLbl1", label(kActuatorRow)},
        {L"ActSizeValue1", text(IDC_SETTING1(kActuatorRow))},
        {L"ActSizeValue2", text(IDC_SETTING2(kActuatorRow))},
        {L"ActSizeUnit2", text(IDC_SETTING_UNIT(kActuatorRow))},
    });
    // The first path is the plot over time, the second the plot against the command.
    const std::vector<std::wstring> pictures = PictureFiles();
    report.SetPicture(L"RampGrph", pictures[0]);
    report.SetPicture(L"RampGrph3", pictures[1]);
}
