#include "gui/pages/diagnostics/CPartialStroke.h"

#include "gui/pages/diagnostics/CPartialStrokeIds.h"
#include "gui/pages/diagnostics/PlotSetup.h"

#include <cmath>

namespace {

using widgets::AxisKind;

constexpr NumberFormat kPosition{.minimum = -10, .maximum = 110, .decimals = 1, .step = 0.1, .pageStep = 1};
constexpr double kLongestTime = 65.535;
constexpr NumberFormat kRampTime{.minimum = 0, .maximum = kLongestTime, .decimals = 1, .step = 0.1, .pageStep = 1};
// A typed hold time or limit stops at 65.53 s, while the arrows go on to the longest ramp time; shown with one
// decimal, either is written as 65.5 s.
constexpr NumberFormat kHoldTime{
    .minimum = 2, .maximum = 65.53, .decimals = 1, .step = 0.1, .pageStep = 1, .arrowsMaximum = kLongestTime};
constexpr NumberFormat kTimeLimit{
    .minimum = 0, .maximum = 65.53, .decimals = 1, .step = 0.1, .pageStep = 1, .arrowsMaximum = kLongestTime};

// Slots of the positioner's signature store.
constexpr std::uint8_t kBaselineSlot = 3;
constexpr std::uint8_t kLastSlot = 4;

constexpr std::uint8_t kStart = 129;
constexpr wchar_t kSettingsOnly[] = L"136";

constexpr std::uint8_t kPassed = 1;
constexpr double kMillisecondsPerSecond = 1000;

constexpr PlotAxisRow kAxes[] = {
    {L"RampX", L"PARTXAXIS", AxisKind::X},
    {L"RampPerc", L"PSTPRESSYAXIS", AxisKind::Y},
};

// Their order is that of the file, which the comparison reads too.
constexpr PlotChannelRow kChannels[] = {
    {L"Position", L"Position", RGB(255, 10, 10), L"RampX", L"RampPerc", 0, true, L"IDC_STATICPOSNLBL"},
    {L"Command", L"Command", RGB(0, 0, 192), L"RampX", L"RampPerc", 1, true, L"IPLOTCHANCMD"},
    {L"ILCmd", L"Pilot Relay Command", RGB(0, 64, 0), L"RampX", L"RampPerc", 5, false, L"IDC_CHECK_SPOOLCMD"},
    {L"ILPos", L"Pilot Relay Position", RGB(128, 0, 0), L"RampX", L"RampPerc", 6, false, L"IDC_CHECK_SPOOLPOS"},
    {L"TestSettings", L"TestSettings", RGB(204, 0, 204), L"RampX", L"RampPerc", TraceStyle::kNoMarkers, false},
    {L"Results", L"Results", RGB(0, 64, 0), L"RampX", L"RampPerc", TraceStyle::kNoMarkers, false},
    {L"TagName", L"TagName", RGB(128, 0, 0), L"RampX", L"RampPerc", TraceStyle::kNoMarkers, false},
};

constexpr std::pair<int, const wchar_t*> kCurveBoxes[] = {
    {IDC_SHOW_POSITION, L"Position"},
    {IDC_SHOW_COMMAND, L"Command"},
    {IDC_SHOW_PILOT_COMMAND, L"ILCmd"},
    {IDC_SHOW_PILOT_POSITION, L"ILPos"},
};

// The settings channel of the file, point by point: the ramp comes before the hold there.
enum Setting { kStartPosition, kStopPosition, kTimeLimitSetting, kRamp, kHold, kMonth, kDay, kYear, kSettingCount };
enum Result { kBreakaway, kTarget, kCode, kResultCount };

const CSignaturePage::Kind kPartialStrokeTest{
    .titleKey = L"IDD_DIAGNOSTIC_PARTIALSTROKE",
    .openingSlot = kLastSlot,
    .baselineSlot = kBaselineSlot,
    .settingsRead = {Param::PARAMETER_StartPosition, Param::PARAMETER_StopPosition, Param::PARAMETER_HoldTime,
                     Param::PARAMETER_RampTime, Param::PARAMETER_PST_TimeLimit, Param::SignatureConfig,
                     Param::SignatureReadIndex, kEndOfBatch},
    .file = {.extension = L"pst",
             .filterKey = L"PST_FILE_FILTER",
             .openTitleKey = L"FILEOPENPART",
             .saveTitleKey = L"FILESAVEPARTAS",
             .nameKey = L"PST",
             .settingsChannel = L"TestSettings",
             .tagChannel = L"TagName",
             .tagEncoding = TagEncoding::LowByte,
             .settingsCount = kSettingCount,
             .settingsRequired = true,
             .resultsChannel = L"Results",
             .resultsCount = kResultCount},
    .report = {.file = L"PSTestRept.xml",
               .name = L"PSTReport",
               .titleKey = L"PSTestReport",
               .pageNumberField = L"PageLine1"},
    .startWarningKey = L"PSTSTARTMSG",
};

std::uint16_t Whole16(double value)
{
    return std::isfinite(value) ? static_cast<std::uint16_t>(static_cast<long long>(value)) : 0;
}

} // namespace

CPartialStroke::CPartialStroke(CGlobalSupport& support)
    : CSignaturePage(support, IDD_PARTIAL_STROKE, kPartialStrokeTest)
{
}

void CPartialStroke::OnInitDialog()
{
    CSignaturePage::OnInitDialog();
    m_start.Create(*this, IDC_START_POSITION, IDC_START_POSITION_SPIN, kPosition);
    m_stop.Create(*this, IDC_STOP_POSITION, IDC_STOP_POSITION_SPIN, kPosition);
    m_timeLimit.Create(*this, IDC_TIME_LIMIT, IDC_TIME_LIMIT_SPIN, kTimeLimit);
    m_hold.Create(*this, IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, kHoldTime);
    m_rampTime.Create(*this, IDC_PST_RAMP_TIME, IDC_PST_RAMP_TIME_SPIN, kRampTime);
    for (CNumberField* field : {&m_start, &m_stop, &m_timeLimit, &m_hold, &m_rampTime})
        field->Enable(TalksToDevice());
    Item(IDC_SHOW_POSITION).SetChecked(true);
    Item(IDC_SHOW_COMMAND).SetChecked(true);

    SetUpPlot(Plot(), *this, L"PARTTEST", kAxes, kChannels);
    // Hidden at first, the pilot relay curves show their markers once the user shows them.
    for (const wchar_t* name : {L"ILCmd", L"ILPos"})
        Plot().GetChannel(name).ShowMarkers(true);
    ShowCurves();
    // The table outlives the page, so a box is held by reference.
    for (const auto& box : kCurveBoxes)
        MapClick(box.first, [this, &box] { SetChannelVisibleFromCheckBox(Plot(), *this, box.second, box.first); });
    MapRequest(IDC_RETRIEVE_LAST, [this] { RetrieveStored(kLastSlot); });
    MapRequest(IDC_APPLY, &CPartialStroke::ApplySettings);
}

void CPartialStroke::EnableButtons(bool enable)
{
    CSignaturePage::EnableButtons(enable);
    EnableItems({IDC_APPLY, IDC_RETRIEVE_LAST}, enable && TalksToDevice());
}

SignatureStart CPartialStroke::TestStart()
{
    m_slot = Item(IDC_SET_BASELINE).IsChecked() ? kBaselineSlot : kLastSlot;
    m_runStart = m_start.Take();
    m_runStop = m_stop.Take();
    m_runTimeLimit = m_timeLimit.Take();
    m_runHold = m_hold.Take();
    m_runRampTime = m_rampTime.Take();
    return {.slot = m_slot,
            .code = kStart,
            .settings = {{Param::PARAMETER_StartPosition, m_runStart},
                         {Param::PARAMETER_StopPosition, m_runStop},
                         {Param::PARAMETER_HoldTime, m_runHold},
                         {Param::PARAMETER_RampTime, m_runRampTime},
                         {Param::PARAMETER_PST_TimeLimit, m_runTimeLimit}}};
}

// The settings are the last test's: its slot is chosen first, as a start chooses it, or they would go into whatever
// slot the positioner shows, the baseline's after its Retrieve. A chosen slot shows its own settings, so they follow in
// a write of their own once the slot is taken, and are put only as that write is asked for: a slot that the positioner
// does not take fails the Apply, and no setting goes into another test's slot. Every entry is judged before the slot
// goes: one refused after it would leave the positioner showing a slot that nobody chose.
void CPartialStroke::ApplySettings()
{
    const std::pair<CNumberField*, ParameterId> fields[] = {{&m_start, Param::PARAMETER_StartPosition},
                                                            {&m_stop, Param::PARAMETER_StopPosition},
                                                            {&m_hold, Param::PARAMETER_HoldTime},
                                                            {&m_rampTime, Param::PARAMETER_RampTime},
                                                            {&m_timeLimit, Param::PARAMETER_PST_TimeLimit}};
    std::vector<std::pair<ParameterId, double>> touched;
    for (const auto& [field, id] : fields)
        if (field->IsTouched())
            touched.emplace_back(id, field->Take());
    Send(PutAndWrite({{Param::SignatureNumber, std::to_wstring(kLastSlot)}}),
         [this, touched] { Next([this, touched] { WriteSettings(touched); }); });
}

// What the user did not touch stays as the model holds it, which the entry shows, and the write sends that.
void CPartialStroke::WriteSettings(const std::vector<std::pair<ParameterId, double>>& touched)
{
    for (const auto& [id, value] : touched)
        Put(id, value);
    Send(PutAndWrite({{Param::PARAMETER_StartPosition, {}},
                      {Param::PARAMETER_StopPosition, {}},
                      {Param::PARAMETER_HoldTime, {}},
                      {Param::PARAMETER_RampTime, {}},
                      {Param::SignatureConfig, kSettingsOnly},
                      {Param::PARAMETER_PST_TimeLimit, {}}}),
         [this] { EnableButtons(true); });
}

// From here the page shows the run that has started, and it has no judgement until the positioner's has been read; up
// to here, a start that fails leaves the last run as it was, with its own.
void CPartialStroke::OnTestStarted()
{
    CSignaturePage::OnTestStarted();
    for (const int id : {IDC_BREAKAWAY_TIME, IDC_TIME_TO_TARGET, IDC_PST_RESULT})
        Item(id).SetText({});
    m_results.assign(kResultCount, 0);
}

// A live test records no curve here: the positioner's judgement is what the page reads.
void CPartialStroke::OnRecorded()
{
    EndTestMode();
    Next([this] { ReadResults(); });
}

void CPartialStroke::ReadResults()
{
    Send(ReadList({Param::PARAMETER_TimeToBreakaway, Param::PARAMETER_ForceAtBreakawayLbf,
                   Param::PARAMETER_TimeToTarget, Param::PST_RESULT}),
         [this] {
             ShowDeviceResults();
             SetProgressPos(IDC_PROGRESS, 0);
             CompleteRun();
         });
}

void CPartialStroke::ShowDeviceResults()
{
    const CGlobalSupport& support = Support();
    m_results = {support.GetDoubleValue(Param::PARAMETER_TimeToBreakaway),
                 support.GetDoubleValue(Param::PARAMETER_TimeToTarget),
                 static_cast<double>(support.GetEnumValue(Param::PST_RESULT))};
    ShowNumber(IDC_BREAKAWAY_TIME, m_results[kBreakaway], 1);
    ShowNumber(IDC_TIME_TO_TARGET, m_results[kTarget], 1);
    Item(IDC_PST_RESULT).SetText(support.GetEnumText(Param::PST_RESULT));
}

std::vector<SignatureDirection> CPartialStroke::Directions(bool stored)
{
    if (stored) {
        // The settings and results of the stored test came with the settings read.
        const CGlobalSupport& support = Support();
        m_runStart = support.GetDoubleValue(Param::PARAMETER_StartPosition);
        m_runStop = support.GetDoubleValue(Param::PARAMETER_StopPosition);
        m_runTimeLimit = support.GetDoubleValue(Param::PARAMETER_PST_TimeLimit);
        m_runHold = support.GetDoubleValue(Param::PARAMETER_HoldTime);
        m_runRampTime = support.GetDoubleValue(Param::PARAMETER_RampTime);
        m_timeLimit.Show(m_runTimeLimit);
        ShowDeviceResults();
    }
    return {{.slot = m_slot, .firstPoint = 0, .selectSlot = false}};
}

void CPartialStroke::ShowSettings()
{
    const CGlobalSupport& support = Support();
    m_start.Show(support.GetDoubleValue(Param::PARAMETER_StartPosition));
    m_stop.Show(support.GetDoubleValue(Param::PARAMETER_StopPosition));
    m_timeLimit.Show(support.GetDoubleValue(Param::PARAMETER_PST_TimeLimit));
    m_hold.Show(support.GetDoubleValue(Param::PARAMETER_HoldTime));
    m_rampTime.Show(support.GetDoubleValue(Param::PARAMETER_RampTime));
}

void CPartialStroke::BeginReadOut()
{
    // The record is the hold, a second and the ramp, in 208 points.
    const double span = (m_runHold + 1 + m_runRampTime) * kMillisecondsPerSecond;
    m_millisecondsPerPoint = span / kSignaturePoints;
    Plot().GetXAxis(L"RampX").SetRange(0, span);
    Plot().GetYAxis(L"RampPerc").SetRange(0, 100);
}

void CPartialStroke::OnBlock(const SignatureDirection&, const SignatureBlock& block)
{
    widgets::CPlot& plot = Plot();
    SetProgressPos(IDC_PROGRESS, block.index);
    for (int j = 0; j < SignatureBlock::kPoints; ++j) {
        const SignaturePoint& point = block.points[j];
        const double time = (block.FirstPoint() + j) * m_millisecondsPerPoint;
        plot.GetChannel(L"Position").AddPoint(time, point.position);
        plot.GetChannel(L"Command").AddPoint(time, point.command);
        plot.GetChannel(L"ILCmd").AddPoint(time, point.pilotCommand);
        plot.GetChannel(L"ILPos").AddPoint(time, point.pilotPosition);
    }
}

std::vector<double> CPartialStroke::RunSettings(const TestDate& date)
{
    std::vector<double> settings(kSettingCount);
    settings[kStartPosition] = m_runStart;
    settings[kStopPosition] = m_runStop;
    settings[kTimeLimitSetting] = m_runTimeLimit;
    settings[kRamp] = m_runRampTime;
    settings[kHold] = m_runHold;
    settings[kMonth] = date.month;
    settings[kDay] = date.day;
    settings[kYear] = date.year;
    return settings;
}

void CPartialStroke::ShowStoredRun(const std::optional<std::vector<double>>& settings)
{
    if (!settings)
        return;
    const std::vector<double>& s = *settings;
    // A file may hold what the entries do not allow; what is shown is what a start would write.
    m_start.Set(s[kStartPosition]);
    m_stop.Set(s[kStopPosition]);
    m_timeLimit.Set(s[kTimeLimitSetting]);
    m_rampTime.Set(s[kRamp]);
    m_hold.Set(s[kHold]);
    SetDate({Whole16(s[kMonth]), Whole16(s[kDay]), Whole16(s[kYear])});
}

void CPartialStroke::ShowStoredResults(const std::vector<double>& results)
{
    m_results = results;
    ShowNumber(IDC_BREAKAWAY_TIME, results[kBreakaway], 1);
    ShowNumber(IDC_TIME_TO_TARGET, results[kTarget], 1);
    const auto code = std::isfinite(results[kCode]) ? static_cast<long long>(results[kCode]) & 0xFF : 0;
    SetStaticText(IDC_PST_RESULT, code == kPassed ? L"STATUSPASSED" : L"STATUSFAILED");
}

void CPartialStroke::ShowCurves()
{
    widgets::CPlot& plot = Plot();
    plot.ShowOnlyAxes({L"RampX", L"RampPerc"});
    for (const auto& [id, channel] : kCurveBoxes)
        SetChannelVisibleFromCheckBox(plot, *this, channel, id);
    plot.ResetAxes();
}

void CPartialStroke::FillReport(widgets::CReport& report)
{
    const std::wstring picture = Support().GetTempFolder() + L"\\PstTest.bmp";
    Plot().SavePicture(picture);

    // The report is of the plotted run, whatever the entries have been changed to since.
    const auto& run = PlottedSettings();
    const auto value = [&](Setting setting, int entry) {
        return run ? CGlobalSupport::FormatNumber((*run)[setting], 1) : Item(entry).Text();
    };
    report.SetTexts({
        {L"TestSettingsLbl", Text(L"IDC_STATICPARTSET")},
        {L"StartPosLbl", Text(L"IDC_STATICSTARTPOS")},
        {L"StartPosn", value(kStartPosition, IDC_START_POSITION)},
        {L"StopPosLbl", Text(L"IDC_STATICSTOPPOS")},
        {L"StopPosn", value(kStopPosition, IDC_STOP_POSITION)},
        {L"lblTimeTargetSettings", Text(L"IDC_STATICBKWTIMLIM")},
        {L"TimeTargetValue", value(kTimeLimitSetting, IDC_TIME_LIMIT)},
        {L"TestDurLbl", Text(L"IDC_STATICTESTDUR")},
        {L"TestDuration", value(kRamp, IDC_PST_RAMP_TIME)},
        {L"lblTestHold", Text(L"IDC_STATICHOLDTIME")},
        {L"TestHoldValue", value(kHold, IDC_HOLD_TIME)},
        {L"lblTestDate", Text(L"TestDate")},
        {L"lblTestDateResult", Date().MonthDayYear()},
        {L"lblTime", Text(L"IDC_STATICBWTIME")},
        {L"StartPosn1", Item(IDC_BREAKAWAY_TIME).Text()},
        {L"BreakAwayInfo", Text(L"IDC_STATICBWINFO")},
        {L"lblTimeTargetInfo", Text(L"IDC_STATICTIMTOTGT")},
        {L"TimeTargetValueInfo", Item(IDC_TIME_TO_TARGET).Text()},
        {L"lblResult", Text(L"IDC_STATICBWRES")},
        {L"ResultValue", Item(IDC_PST_RESULT).Text()},
    });
    report.SetPicture(L"RampGrph", picture);
}
