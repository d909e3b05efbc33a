/*
 * Runs a step test from three entries, start, stop and hold, and plots position, command and the
 * two pilot signals against time. TestStart copies the entries into the m_run members, and the
 * time axis, the saved settings and the report's run are based on those copies, not on the
 * entries, which the user may edit meanwhile. For a stored test, Directions fills the same members
 * from the model instead. Either must have happened before BeginReadOut, which derives the spacing
 * of the points that OnBlock then relies on.
 */
#include "gui/pages/diagnostics/CStepTest.h"

#include "gui/pages/diagnostics/CStepTestIds.h"
#include "gui/pages/diagnostics/PlotSetup.h"

#include <cmath>

namespace {

using widgets::AxisKind;

// Entries may go 10 beyond either end of the 0 to 100 that the axis is set up with.
constexpr NumberFormat kPosition{.minimum = -10, .maximum = 110, .decimals = 1, .step = 0.1, .pageStep = 1};
constexpr NumberFormat kHoldTime{.minimum = 1, .maximum = 65, .decimals = 1, .step = 0.1, .pageStep = 1};

// The slot decides what a test overwrites: 0 is recorded into only when the baseline box is
// checked, and it is also the slot that a stored test is taken from.
constexpr std::uint8_t kBaselineSlot = 0;
constexpr std::uint8_t kTestSlot = 5;
constexpr std::uint8_t kStart = 1;

constexpr PlotAxisRow kAxes[] = {
    {L"StepX", L"STEPTIME", AxisKind::X},
    {L"StepPerc", L"IPLOTYAXPERC", AxisKind::Y, 0, 100, L" (%)"},
};

// Their order is that of the file.
constexpr PlotChannelRow kChannels[] = {
    {L"Position", L"Position", RGB(255, 10, 10), L"StepX", L"StepPerc", 0, true, L"IDC_STATICPOSNLBL"},
    {L"Command", L"Command", RGB(0, 0, 192), L"StepX", L"StepPerc", 1, true, L"IPLOTCHANCMD"},
    {L"ILCmd", L"Pilot Relay Command", RGB(0, 64, 0), L"StepX", L"StepPerc", 5, true, L"IDC_CHECK_SPOOLCMD"},
    {L"ILPos", L"Pilot Relay Position", RGB(128, 0, 0), L"StepX", L"StepPerc", 6, true, L"IDC_CHECK_SPOOLPOS"},
    {L"TestSettings", L"TestSettings", RGB(204, 0, 204), L"StepX", L"StepPerc", TraceStyle::kNoMarkers, false},
    {L"TagName", L"TagName", RGB(128, 0, 0), L"StepX", L"StepPerc", TraceStyle::kNoMarkers, false},
};

// The names must be those in the first column of kChannels, since the channels are looked up by
// them.
constexpr std::pair<int, const wchar_t*> kCurveBoxes[] = {
    {IDC_SHOW_POSITION, L"Position"},
    {IDC_SHOW_COMMAND, L"Command"},
    {IDC_SHOW_PILOT_COMMAND, L"ILCmd"},
    {IDC_SHOW_PILOT_POSITION, L"ILPos"},
};

// The settings channel of the file, point by point.
enum Setting { kStartPosition, kStopPosition, kHold, kMonth, kDay, kYear, kSettingCount };

// The count comes from the Setting enum, so a new entry ahead of kSettingCount changes the file's
// format. RunSettings, and the constants for the same file in CStepCompare.cpp, have to change
// with it.
constexpr TestFileKind kStepFile{
    .extension = L"stp",
    .filterKey = L"STEP_FILE_FILTER",
    .openTitleKey = L"FILEOPENSTEP",
    .saveTitleKey = L"FILESAVESTEPAS",
    .nameKey = L"STEP",
    .settingsChannel = L"TestSettings",
    .tagChannel = L"TagName",
    .tagEncoding = TagEncoding::LowByte,
    .settingsCount = kSettingCount,
    .propertiesExtension = L".prp",
    .settingsRequired = true,
};

// Directions and ShowSettings take start, stop and hold from the model, so these three have to
// stay among the settings read.
const CSignaturePage::Kind kStepTest{
    .titleKey = L"IDD_DIAGNOSTIC_STEP_TEST",
    .openingSlot = kTestSlot,
    .baselineSlot = kBaselineSlot,
    .settingsRead = {Param::PARAMETER_StartPosition, Param::PARAMETER_StopPosition, Param::PARAMETER_HoldTime,
                     Param::PARAMETER_RampTime, Param::SignatureConfig, Param::SignatureReadIndex, kEndOfBatch},
    .file = kStepFile,
    .report = {.file = L"StepTestRept.xml",
               .name = L"StepReport",
               .titleKey = L"StepTestReport",
               .pageNumberField = L"PageLine1"},
};

// Turns a date number from a file back into an integer. NaN and infinity give 0; the fraction is
// dropped, so 12.9 gives 12. The step through long long makes a value outside 16 bits wrap, so -1
// gives 65535, where a direct conversion from double would be undefined.
std::uint16_t Whole16(double value)
{
    return std::isfinite(value) ? static_cast<std::uint16_t>(static_cast<long long>(value)) : 0;
}

} // namespace

CStepTest::CStepTest(CGlobalSupport& support) : CSignaturePage(support, IDD_STEP_TEST, kStepTest) {}

// The base goes first: Plot() dereferences a pointer that starts as null and is private to the
// base.
void CStepTest::OnInitDialog()
{
    CSignaturePage::OnInitDialog();
    m_start.Create(*this, IDC_START_POSITION, IDC_START_POSITION_SPIN, kPosition);
    m_stop.Create(*this, IDC_STOP_POSITION, IDC_STOP_POSITION_SPIN, kPosition);
    m_hold.Create(*this, IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, kHoldTime);
    for (CNumberField* field : {&m_start, &m_stop, &m_hold})
        field->Enable(TalksToDevice());
    // Checked before ShowCurves runs below, because that reads the boxes to decide which channels
    // are visible.
    Item(IDC_SHOW_POSITION).SetChecked(true);
    Item(IDC_SHOW_COMMAND).SetChecked(true);

    // The channels have to exist before ShowCurves looks them up by name.
    SetUpPlot(Plot(), *this, L"IDD_DIAGNOSTIC_STEP_TEST", kAxes, kChannels);
    ShowCurves();
    // The table outlives the page, so a box is held by reference.
    for (const auto& box : kCurveBoxes)
        MapClick(box.first, [this, &box] { SetChannelVisibleFromCheckBox(Plot(), *this, box.second, box.first); });
}

SignatureStart CStepTest::TestStart()
{
    // Kept in a member because Directions needs it once the record is complete, and by then the
    // box may have been changed.
    m_slot = Item(IDC_SET_BASELINE).IsChecked() ? kBaselineSlot : kTestSlot;
    m_runStart = m_start.Take();
    m_runStop = m_stop.Take();
    m_runHold = m_hold.Take();
    // A step is a ramp that takes no time.
    return {.slot = m_slot,
            .code = kStart,
            .settings = {{Param::PARAMETER_StartPosition, m_runStart},
                         {Param::PARAMETER_StopPosition, m_runStop},
                         {Param::PARAMETER_HoldTime, m_runHold},
                         {Param::PARAMETER_RampTime, 0}}};
}

std::vector<SignatureDirection> CStepTest::Directions(bool stored)
{
    // A stored test never went through TestStart, so its slot and settings are set here. Without
    // this, BeginReadOut would scale the time axis by the hold of an earlier run.
    if (stored) {
        m_slot = kBaselineSlot;
        m_runStart = Support().GetDoubleValue(Param::PARAMETER_StartPosition);
        m_runStop = Support().GetDoubleValue(Param::PARAMETER_StopPosition);
        m_runHold = Support().GetDoubleValue(Param::PARAMETER_HoldTime);
    }
    // The slot is already chosen, so the read-out writes only the read index. Writing the slot
    // again would make the positioner load its settings once more.
    return {{.slot = m_slot, .firstPoint = 0, .selectSlot = false}};
}

void CStepTest::ShowSettings()
{
    m_start.ShowModel(Param::PARAMETER_StartPosition);
    m_stop.ShowModel(Param::PARAMETER_StopPosition);
    m_hold.ShowModel(Param::PARAMETER_HoldTime);
}

void CStepTest::BeginReadOut()
{
    // The record is the hold and a second, in 208 points.
    m_secondsPerPoint = (m_runHold + 1) / kSignaturePoints;
    // This comes to the hold plus one. With a hold of 10 s the points lie 11 / 208 = 0.053 s
    // apart, the axis runs from 0 to 11 and the last point, number 207, falls at about 10.95 s.
    Plot().GetXAxis(L"StepX").SetRange(0, kSignaturePoints * m_secondsPerPoint);
}

void CStepTest::OnBlock(const SignatureDirection&, const SignatureBlock& block)
{
    widgets::CPlot& plot = Plot();
    SetProgressPos(IDC_PROGRESS, block.index);
    for (int j = 0; j < SignatureBlock::kPoints; ++j) {
        const SignaturePoint& point = block.points[j];
        // The time follows from the block's index, not from a running count. Block 3, j = 2 is
        // point 3 * 4 + 2 = 14, at 14 * 11 / 208 = 0.74 s for a hold of 10 s.
        const double time = (block.FirstPoint() + j) * m_secondsPerPoint;
        plot.GetChannel(L"Position").AddPoint(time, point.position);
        plot.GetChannel(L"Command").AddPoint(time, point.command);
        plot.GetChannel(L"ILCmd").AddPoint(time, point.pilotCommand);
        plot.GetChannel(L"ILPos").AddPoint(time, point.pilotPosition);
    }
}

// The order must be that of the Setting enum, by which ShowStoredRun and FillReport index the
// values.
std::vector<double> CStepTest::RunSettings(const TestDate& date)
{
    return {m_runStart,
            m_runStop,
            m_runHold,
            static_cast<double>(date.month),
            static_cast<double>(date.day),
            static_cast<double>(date.year)};
}

void CStepTest::ShowStoredRun(const std::optional<std::vector<double>>& settings)
{
    // Without settings the entries and the date keep what they had.
    if (!settings)
        return;
    const std::vector<double>& s = *settings;
    m_start.Set(s[kStartPosition]);
    m_stop.Set(s[kStopPosition]);
    m_hold.Set(s[kHold]);
    // The file keeps the date as doubles like the other settings, hence the conversion.
    SetDate({Whole16(s[kMonth]), Whole16(s[kDay]), Whole16(s[kYear])});
}

void CStepTest::ShowCurves()
{
    widgets::CPlot& plot = Plot();
    plot.SetTitle(Text(L"IDD_DIAGNOSTIC_STEP_TEST"));
    plot.ShowOnlyAxes({L"StepX", L"StepPerc"});
    // Visibility follows the boxes as they stand, so a curve that the user has hidden stays hidden
    // after a load and in the report's picture.
    for (const auto& [id, channel] : kCurveBoxes) {
        Item(id).Enable(true);
        SetChannelVisibleFromCheckBox(plot, *this, channel, id);
    }
    plot.ResetAxes();
}

void CStepTest::FillReport(widgets::CReport& report)
{
    const std::wstring picture = Support().GetTempFolder() + L"\\StepTest.bmp";
    // Resets the axes before the picture is saved, so the report does not depend on how the plot
    // was last scaled.
    ShowCurves();
    Plot().SavePicture(picture);

    // The report is of the plotted run, whatever the entries have been changed to since.
    const auto& run = PlottedSettings();
    // Each call names a setting and the entry that stands for it. The entry's text is used only
    // when the plotted run has no settings.
    const auto value = [&](Setting setting, int entry) {
        return run ? CGlobalSupport::FormatNumber((*run)[setting], 1) : Item(entry).Text();
    };
    report.SetTexts({
        {L"TestSettingsLbl", Text(L"IDC_STATICSTEPSET")},
        {L"StartPosLbl", Text(L"IDC_STATICSTARTPOS")},
        {L"StartPosn", value(kStartPosition, IDC_START_POSITION)},
        {L"StopPosLbl", Text(L"IDC_STATICSTOPPOS")},
        {L"StopPosn", value(kStopPosition, IDC_STOP_POSITION)},
        {L"HoldTimeLbl", Text(L"IDC_STATICHOLDTIME")},
        {L"HoldTime", value(kHold, IDC_HOLD_TIME)},
        {L"lblTestDate", Text(L"TestDate")},
        {L"lblTestDateResult", Date().MonthDayYear()},
    });
    report.SetPicture(L"RampGrph", picture);
}
