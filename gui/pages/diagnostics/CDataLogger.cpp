/*
 * Logs six values of the device over time into a plot. Start and Stop change only m_logging;
 * OnTick does the work, taking a log from Starting to Running to Ending and back to Idle. While it
 * runs, m_clock says when a sample is due; its values are read as one list, and AddPoints puts
 * them into the plot when the answer arrives. kCurves ties each box to its channel and parameter.
 * Save and Load carry the points together with the settings that stand in the page's fields.
 */
#include "gui/pages/diagnostics/CDataLogger.h"

#include "gui/pages/diagnostics/CDataLoggerIds.h"
#include "gui/pages/diagnostics/PlotSetup.h"
#include "platform/widgets/plot/CPlot.h"

#include <cmath>

namespace {

using widgets::AxisKind;

constexpr NumberFormat kDuration{.minimum = 1, .maximum = 60, .decimals = 0, .step = 1, .pageStep = 10};

// In seconds. The file keeps the index and not the seconds, 3 for 15 s, so a change of order would
// give stored logs another interval.
constexpr int kIntervals[] = {2, 5, 10, 15, 20, 30, 60};

struct DurationUnit {
    const wchar_t* key;
    std::uint32_t seconds;
};
// The file keeps the index here too. The longest log, 60 days, is 5,184,000 seconds and fits the
// 32 bits.
constexpr DurationUnit kUnits[] = {
    {L"IDC_COMBO_UNITMIN", 60}, {L"IDC_COMBO_UNITHR", 3600}, {L"IDC_COMBO_UNITDA", 86400}};

constexpr wchar_t kPercentAxis[] = L"Percent";
constexpr wchar_t kTemperatureAxis[] = L"Temperature";

constexpr PlotAxisRow kAxes[] = {
    {L"TAxis", L"IDC_STATICTIMELABEL", AxisKind::X, -1, 60, L" (s)"},
    {kPercentAxis, L"IPLOTYAXPERC", AxisKind::Y, 0, 100, L" (%)"},
    {kTemperatureAxis, L"IDC_BTN_TEMP", AxisKind::Y, 0, 100},
};

// Their order is that of the file.
constexpr PlotChannelRow kChannels[] = {
    {L"Position", L"Position", RGB(255, 10, 10), L"TAxis", kPercentAxis, 0, true, L"IDC_STATICPOSNLBL"},
    {L"Command", L"Command", RGB(0, 0, 192), L"TAxis", kPercentAxis, 1, true, L"IPLOTCHANCMD"},
    {L"AnalogCommand", L"4 - 20 Command", RGB(255, 102, 0), L"TAxis", kPercentAxis, 9, true,
     L"IDC_CHECK_ANALOG_COMMAND"},
    {L"Temperature", L"Temperature", RGB(128, 128, 128), L"TAxis", kTemperatureAxis, 4, true, L"IDC_BTN_TEMP"},
    {L"Spool_CMD", L"Pilot Relay Command", RGB(0, 64, 0), L"TAxis", kPercentAxis, 5, false, L"IDC_CHECK_SPOOLCMD"},
    {L"Spool_Pos", L"Pilot Relay Position", RGB(128, 0, 0), L"TAxis", kPercentAxis, 6, false, L"IDC_CHECK_SPOOLPOS"},
    {L"TestSettings", L"TestSettings", RGB(153, 51, 0), kNoAxis, kNoAxis, 0, false},
    {L"TagName", L"TagName", RGB(153, 51, 0), kNoAxis, kNoAxis, 0, false},
};

/// A curve box, the curve that it shows and the value that the curve logs.
struct LoggedCurve {
    int box;
    const wchar_t* channel;
    // The parameter has to be in kSampleRead as well, or the curve would log a value that the
    // sample has not read.
    ParameterId value;
    bool checked; ///< when the page opens
};

// In the order in which a sample's points are added.
constexpr LoggedCurve kCurves[] = {
    {IDC_LOG_POSITION, L"Position", Param::position_percent_range, true},
    {IDC_LOG_COMMAND, L"Command", Param::PARAMETER_CmdPct, true},
    {IDC_LOG_ANALOG_COMMAND, L"AnalogCommand", Param::PARAMETER_command_perc, true},
    {IDC_LOG_PILOT_COMMAND, L"Spool_CMD", Param::PilotCmdPct, false},
    {IDC_LOG_PILOT_POSITION, L"Spool_Pos", Param::PilotPsnPct, false},
    {IDC_LOG_TEMPERATURE, L"Temperature", Param::PARAMETER_TemperatureUser, true},
};

// The list that a sample reads; its last parameter ends it.
const std::vector<ParameterId> kSampleRead{
    Param::PARAMETER_TemperatureUser, Param::PARAMETER_CmdPct, Param::PARAMETER_command_perc,
    Param::position_percent_range,    Param::PilotCmdPct,      Param::PilotPsnPct};

// The settings channel of the file, point by point.
enum Setting { kUnit, kDurationNumber, kInterval, kDays, kHours, kMinutes, kSeconds, kSettingCount };

// In the order of kDays to kSeconds, which ShowElapsed and Load count on.
constexpr int kElapsedItems[] = {IDC_ELAPSED_DAYS, IDC_ELAPSED_HOURS, IDC_ELAPSED_MINUTES, IDC_ELAPSED_SECONDS};

// settingsRequired matters to Load, which dereferences the settings without a test.
constexpr TestFileKind kLogFile{
    .extension = L"lgr",
    .filterKey = L"LOG_FILE_FILTER",
    .openTitleKey = L"FILEOPENLOG",
    .saveTitleKey = L"FILESAVELOGAS",
    .nameKey = L"DATA_LOGGER",
    .settingsChannel = L"TestSettings",
    .tagChannel = L"TagName",
    .tagEncoding = TagEncoding::LowByte,
    .settingsCount = kSettingCount,
    .propertiesExtension = L".datalogprp",
    .settingsRequired = true,
};

constexpr ReportTemplate kReport{.file = L"DataMonReport.xml",
                                 .name = L"DataMonRept",
                                 .titleKey = L"DATALOGGERREPORT",
                                 .pageNumberField = L"PageLine1"};

std::vector<CGlobalSupport::Choice> Numbered(const std::vector<std::wstring>& captions)
{
    // The value of a choice is its place in the list, so that it can index kIntervals and kUnits
    // directly.
    std::vector<CGlobalSupport::Choice> choices;
    for (std::size_t k = 0; k < captions.size(); ++k)
        choices.push_back({static_cast<std::uint32_t>(k), captions[k]});
    return choices;
}

/// A list index as the file keeps it; one that is none of the list's leaves the list as it is.
void SelectStored(const CChoiceField& field, double index)
{
    // With seven choices, 6 and 6.9 select the last, while 7, -1 and NaN change nothing. The test
    // precedes the cast, which is undefined for a number that does not fit.
    if (std::isfinite(index) && index >= 0 && index < static_cast<double>(field.Choices().size()))
        field.Select(static_cast<std::uint32_t>(index));
}

std::wstring SelectedCaption(const CChoiceField& field)
{
    const auto index = field.Value();
    return index ? field.Choices()[*index].caption : std::wstring();
}

} // namespace

CDataLogger::CDataLogger(CGlobalSupport& support)
    : CDevicePage(support, IDD_DATA_LOGGER, L"IDD_DIAGNOSTIC_DATALOGGER"),
      m_file(*this, kLogFile),
      m_report(*this, kReport)
{
}

void CDataLogger::OnInitDialog()
{
    // Looked up once: each curve shown asks all the boxes, and each look-up is a round trip to the window system.
    for (const LoggedCurve& curve : kCurves) {
        // Filled in the order of kCurves: ShowCurve and UncheckAll use one index for both.
        m_curveBoxes.push_back(Item(curve.box));
        m_curveBoxes.back().SetChecked(curve.checked);
    }

    std::vector<std::wstring> intervals;
    for (const int seconds : kIntervals)
        intervals.push_back(std::to_wstring(seconds));
    m_interval.Create(*this, IDC_INTERVAL, L"IDC_COMBOINTERVALTIP");
    m_interval.Fill(Numbered(intervals));
    m_interval.Select(0);
    std::vector<std::wstring> units;
    for (const DurationUnit& unit : kUnits)
        units.push_back(Text(unit.key));
    m_unit.Create(*this, IDC_DURATION_UNIT, L"IDC_COMBO_UNITSTIP");
    m_unit.Fill(Numbered(units));
    m_unit.Select(0);
    m_duration.Create(*this, IDC_DURATION, IDC_DURATION_SPIN, kDuration);
    // A whole number of 16 bits; a number beyond them counts as 0, which the limits make the shortest duration. A text
    // that is no number is none, which stays as typed.
    m_duration.readTyped = [](const std::wstring& text) -> std::optional<double> {
        if (const std::optional<std::int16_t> duration = CGlobalSupport::TextToInt16(text))
            return *duration;
        // 70000 gets here and is a number, so it counts as 0; "abc" gives none.
        return CGlobalSupport::TextToDouble(text) ? std::optional(0.0) : std::nullopt;
    };
    m_duration.Set(kDuration.minimum);

    m_plot = &CGlobalSupport::CreatePlot(*this, IDC_LOG_PLOT);
    SetUpPlot(*m_plot, *this, L"IDD_DIAGNOSTIC_DATALOGGER", kAxes, kChannels);
    m_plot->ShowOnlyAxes({L"TAxis", kPercentAxis, kTemperatureAxis});
    // Hidden at first, they show their markers once the user shows them.
    for (const wchar_t* name : {L"Spool_CMD", L"Spool_Pos"})
        m_plot->GetChannel(name).ShowMarkers(true);
    for (const LoggedCurve& curve : kCurves) {
        // Run once for each box at the start, so that channels and axes agree with the marks set
        // above.
        ShowCurve(curve.box);
        MapClick(curve.box, [this, box = curve.box] { ShowCurve(box); });
    }

    MapClick(IDC_UNCHECK_ALL, [this] { UncheckAll(); });
    // The duration was left before the click, so the log runs for the one that the page shows.
    MapClick(IDC_LOG_START, [this] {
        // Checked at the click, because StartLog casts the duration without a test of its own.
        if (const std::optional<std::wstring> why = m_duration.WhyNoNumber(L"LOG_START"))
            return ShowError(*why);
        if (m_logging == Logging::Idle)
            m_logging = Logging::Starting;
    });
    MapClick(IDC_LOG_STOP, [this] {
        if (m_logging != Logging::Idle)
            m_logging = Logging::Ending;
    });
    MapClick(IDC_LOG_SAVE, [this] { Save(); });
    MapClick(IDC_LOG_LOAD, [this] { Load(); });
    MapClick(IDC_PRINT, [this] { Print(); });
    m_report.CheckTemplate();
}

void CDataLogger::OnActivate()
{
    // A log that was running when the page was left is over; what it showed stays.
    m_logging = Logging::Idle;
    // Start waits for this: Open sets it once the unit of the temperature axis has been read
    // again.
    m_unitRead = false;
    CDevicePage::OnActivate();
    EnableButtons(true);
}

void CDataLogger::Open()
{
    // Both steps wait for the answer: the title needs the unit's text from the model, and Start
    // needs m_unitRead.
    Send(ReadList({Param::TEMPERATURE_units, kEndOfBatch}), [this] {
        m_unitRead = true;
        ShowTemperatureUnit();
        // An answer that comes late must not offer a second start in the middle of a log.
        if (m_logging == Logging::Idle)
            EnableButtons(true);
    });
}

// true stands for the page at rest, false for a log or a broken connection. m_logging tells these
// two apart: Stop is enabled only during a log, so callers set m_logging first.
void CDataLogger::EnableButtons(bool enable)
{
    const bool online = TalksToDevice();
    EnableItems({IDC_LOG_LOAD, IDC_LOG_SAVE, IDC_PRINT}, enable);
    Item(IDC_LOG_START).Enable(enable && online && m_unitRead);
    Item(IDC_LOG_STOP).Enable(!enable && online && m_logging != Logging::Idle);
    EnableSettings(enable && online);
}

void CDataLogger::EnableSettings(bool enable) const
{
    m_interval.Enable(enable);
    m_unit.Enable(enable);
    m_duration.Enable(enable);
}

void CDataLogger::OnTick()
{
    switch (m_logging) {
    case Logging::Starting: return StartLog();
    case Logging::Running: return RunLog();
    case Logging::Ending: return EndLog();
    case Logging::Idle: return;
    }
}

void CDataLogger::StartLog()
{
    // A list without a selection counts as its first entry, 2 s or minutes. A duration of 3 with
    // hours gives 3 * 3600 = 10800 s.
    const int interval = kIntervals[m_interval.Value().value_or(0)];
    const std::uint32_t duration =
        kUnits[m_unit.Value().value_or(0)].seconds * static_cast<std::uint32_t>(m_duration.Value());
    m_logging = Logging::Running;
    EnableButtons(false);
    // The points of the previous log stay until here, so they can still be saved after it ends.
    m_plot->ClearData();
    m_plot->ResumeTracking();
    m_plot->GetXAxis(L"TAxis").SetSpan(duration);
    ShowTemperatureUnit();
    m_clock.Start(interval, duration);
}

void CDataLogger::RunLog()
{
    const LogClock::Event event = m_clock.Tick();
    if (event == LogClock::Event::Finished)
        m_logging = Logging::Ending;
    else if (event == LogClock::Event::Sample)
        Next([this] { ReadValues(); });
    // Shown at each tick, not only with a sample, so the time also runs on between samples that
    // are 60 s apart.
    ShowElapsed();
}

void CDataLogger::EndLog()
{
    // From now on AddPoints drops late answers. The points and the elapsed time stay for Save and
    // Print.
    m_logging = Logging::Idle;
    EnableButtons(true);
}

void CDataLogger::ShowElapsed() const
{
    const int counters[] = {m_clock.Days(), m_clock.Hours(), m_clock.Minutes(), m_clock.Seconds()};
    for (std::size_t k = 0; k < std::size(kElapsedItems); ++k)
        Item(kElapsedItems[k]).SetText(std::to_wstring(counters[k]));
}

void CDataLogger::ReadValues()
{
    // All six values in one list, also those whose box is not checked, so a curve shown later has
    // its whole history.
    Send(ReadList(kSampleRead), [this] { AddPoints(); });
}

void CDataLogger::AddPoints()
{
    // An answer that arrives after the log has ended belongs to no log.
    if (m_logging == Logging::Idle)
        return;
    // Read once, when the answer is there, so all points of a sample share one X. In the Ending
    // state a late sample still counts.
    const double elapsed = m_clock.Elapsed();
    for (const LoggedCurve& curve : kCurves)
        m_plot->GetChannel(curve.channel).AddPoint(elapsed, Support().GetDoubleValue(curve.value));
}

void CDataLogger::ShowTemperatureUnit()
{
    m_plot->GetYAxis(kTemperatureAxis)
        .SetTitle(Text(L"IDC_BTN_TEMP") + L" ( " + Support().GetEnumText(Param::TEMPERATURE_units) + L" )");
}

void CDataLogger::OnCommunicationError()
{
    // The points of the log stay; the user starts a new one.
    m_logging = Logging::Idle;
    // With m_logging Idle already, this turns Stop off as well.
    EnableButtons(false);
}

void CDataLogger::OnRetry()
{
    // Cleared first, so that EnableButtons leaves Start off until the unit has been read again.
    m_unitRead = false;
    EnableButtons(true);
    Reopen();
}

void CDataLogger::OnRetryDeclined()
{
    EnableButtons(false);
}

void CDataLogger::ShowCurve(int box)
{
    // One channel is switched, but the axes depend on all the boxes: five curves share the percent
    // axis, which stays while one of them is checked.
    bool percent = false;
    bool temperature = false;
    for (std::size_t k = 0; k < std::size(kCurves); ++k) {
        const LoggedCurve& curve = kCurves[k];
        const bool checked = m_curveBoxes.at(k).IsChecked();
        if (curve.box == box)
            SetChannelVisible(*m_plot, curve.channel, checked);
        if (curve.box == IDC_LOG_TEMPERATURE)
            temperature = checked;
        else
            percent = percent || checked;
    }
    m_plot->GetYAxis(kPercentAxis).SetVisible(percent);
    m_plot->GetYAxis(kTemperatureAxis).SetVisible(temperature);
}

void CDataLogger::UncheckAll()
{
    // The axes follow with each call and are both hidden once the last box is done.
    for (std::size_t k = 0; k < std::size(kCurves); ++k) {
        m_curveBoxes.at(k).SetChecked(false);
        ShowCurve(kCurves[k].box);
    }
}

void CDataLogger::Save()
{
    // A duration that is no number would reach the file, so nothing is saved.
    if (const std::optional<std::wstring> why = m_duration.WhyNoNumber(L"LOG_SAVE"))
        return ShowError(*why);
    // The elapsed time is read from the boxes and not from m_clock, because after Load they hold
    // the time of the loaded log. A text that is no number is saved as 0.
    const auto number = [this](int id) { return CGlobalSupport::TextToDouble(Item(id).Text()).value_or(0); };
    std::vector<double> settings(kSettingCount);
    settings[kUnit] = m_unit.Value().value_or(0);
    settings[kDurationNumber] = m_duration.Value();
    settings[kInterval] = m_interval.Value().value_or(0);
    settings[kDays] = number(IDC_ELAPSED_DAYS);
    settings[kHours] = number(IDC_ELAPSED_HOURS);
    settings[kMinutes] = number(IDC_ELAPSED_MINUTES);
    settings[kSeconds] = number(IDC_ELAPSED_SECONDS);
    std::wstring tag = Support().GetStringValue(Param::tag);
    // For a tag of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole tag
    // goes. "AB  " becomes "AB".
    tag.erase(tag.find_last_not_of(L' ') + 1);
    m_file.Save(*m_plot, tag, settings);
}

void CDataLogger::Load()
{
    const std::optional<StoredRun> run = m_file.Load(*m_plot);
    if (!run)
        return;
    const std::vector<double>& s = *run->settings;
    SelectStored(m_unit, s[kUnit]);
    if (std::isfinite(s[kDurationNumber]))
        m_duration.Set(std::trunc(s[kDurationNumber]));
    SelectStored(m_interval, s[kInterval]);
    // The four settings follow one another, so k - kDays is the place in kElapsedItems: kMinutes
    // gives 2. What is not finite is shown as 0.
    for (int k = kDays; k <= kSeconds; ++k) {
        const double value = std::isfinite(s[k]) ? std::trunc(s[k]) : 0;
        Item(kElapsedItems[k - kDays]).SetText(std::to_wstring(static_cast<long long>(value)));
    }
    // What the file says of the looks gives way to the boxes.
    for (const LoggedCurve& curve : kCurves)
        ShowCurve(curve.box);
}

void CDataLogger::Print()
{
    m_report.Print([this](widgets::CReport& report) {
        // The picture has to be on disk before SetPicture names it for the report.
        const std::wstring picture = Support().GetTempFolder() + L"\\DataMonitor.bmp";
        m_plot->SavePicture(picture);
        // The report takes what stands in the fields, so after Load it describes the loaded log.
        const auto text = [this](int id) { return Item(id).Text(); };
        // The captions are those of the page, which draws them without windows.
        report.SetTexts({
            {L"TestSettingsLbl", Text(L"IDC_STATICDATASET")},
            {L"IntervalLbl", Text(L"IDC_STATICINTERVAL")},
            {L"IntervalValue", SelectedCaption(m_interval)},
            {L"DurLbl", Text(L"IDC_STATICDURATION")},
            {L"DurValue", text(IDC_DURATION)},
            {L"DurUnitLbl", Text(L"IDC_STATICDURUNITS")},
            {L"UnitValue", SelectedCaption(m_unit)},
            {L"ElapseTimeLbl", Text(L"IDC_STATICELAPSE")},
            {L"DayLbl", Text(L"IDC_STATICDAYS")},
            {L"DayValue", text(IDC_ELAPSED_DAYS)},
            {L"HrLbl", Text(L"IDC_STATICHRS")},
            {L"HrValue", text(IDC_ELAPSED_HOURS)},
            {L"MinLbl", Text(L"IDC_STATICMINS")},
            {L"MinValue", text(IDC_ELAPSED_MINUTES)},
            {L"SecLbl", Text(L"IDC_STATICSECS")},
            {L"SecValue", text(IDC_ELAPSED_SECONDS)},
        });
        report.SetPicture(L"MonGrph", picture);
    });
}
