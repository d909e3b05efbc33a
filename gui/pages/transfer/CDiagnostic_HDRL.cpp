#include "gui/pages/transfer/CDiagnostic_HDRL.h"

#include "gui/pages/diagnostics/PlotSetup.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "gui/pages/transfer/ViewPictures.h"

#include <algorithm>
#include <cmath>

namespace {

using widgets::AxisKind;

/// Bit 0 of ControlEnable: the valve follows the digital command only.
constexpr std::uint8_t kDigitalOnly = 0x01;

constexpr NumberFormat kSettlingTime{.minimum = 2, .maximum = 10000, .decimals = 0, .step = 1, .pageStep = 10};
constexpr double kDefaultSettlingTime = 3;

constexpr int kTicksPerSecond = 2;
constexpr int kStatusInterval = 10;
constexpr int kResultDecimals = 2;

constexpr PlotAxisRow kAxes[] = {
    {L"Time", L"HDRLTIME", AxisKind::X, 0, 75},
    {L"Command", L"HDRLCMD", AxisKind::X, 0, 100},
    {L"Position", L"HDRLPOSNPERC", AxisKind::Y, 0, 100},
    {L"PositionError", L"HDRLPOSERR", AxisKind::Y, -1.5, 1.5},
};

// In the order of the file.
constexpr PlotChannelRow kChannels[] = {
    {hdrl::kPosition, L"Position", RGB(255, 10, 10), L"Time", L"Position", 0, true, L"IDC_STATICPOSNLBL"},
    {hdrl::kCommand, L"Command", RGB(0, 0, 192), L"Time", L"Position", 1, true, L"IPLOTCHANCMD"},
    {hdrl::kPasses[0], L"1st Cycle-Incr", RGB(255, 10, 10), L"Command", L"PositionError", 0, true, L"1stCycle-Incr"},
    {hdrl::kPasses[1], L"1st Cycle-Decr", RGB(255, 10, 10), L"Command", L"PositionError", 1, true, L"1stCycle-Decr"},
    {hdrl::kPasses[2], L"2nd Cycle-Incr", RGB(0, 0, 192), L"Command", L"PositionError", 2, true, L"2ndCycle-Incr"},
    {hdrl::kPasses[3], L"2nd Cycle-Decr", RGB(0, 0, 192), L"Command", L"PositionError", 3, true, L"2ndCycle-Decr"},
    {hdrl::kAverageError, L"Average Error", RGB(0, 255, 0), L"Command", L"PositionError", 4, true, L"HDRLAVGERR"},
    {hdrl::kLeastSquareLine, L"Least SquareLine", RGB(0, 0, 0), L"Command", L"PositionError", 5, true, L"HDRLSQLINE"},
    {hdrl::kSettings, L"TestSettings", RGB(204, 0, 204), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
    {hdrl::kTag, L"TagName", RGB(128, 0, 0), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
};

struct ViewRow {
    int button;
    const wchar_t* titleKey;
    const wchar_t* xAxis;
    const wchar_t* yAxis;
    std::vector<std::wstring_view> channels;
    const wchar_t* picture; ///< of the report
    const wchar_t* pictureField;
};

const ViewRow kViews[] = {
    {IDC_VIEW_CONTROL_SIGNAL,
     L"HDRLTITLETEXT",
     L"Time",
     L"Position",
     {hdrl::kPosition, hdrl::kCommand},
     L"\\HDRControl.bmp",
     L"RampGrph"},
    {IDC_VIEW_HDR,
     L"HDRLPEVCMD",
     L"Command",
     L"PositionError",
     {hdrl::kPasses[0], hdrl::kPasses[1], hdrl::kPasses[2], hdrl::kPasses[3]},
     L"\\HDRHDR.bmp",
     L"RampGrph2"},
    {IDC_VIEW_LINEARITY,
     L"HDRLPEVCMD",
     L"Command",
     L"PositionError",
     {hdrl::kAverageError, hdrl::kLeastSquareLine},
     L"\\HDRLin.bmp",
     L"RampGrph3"},
};

constexpr ReportTemplate kReport{
    .file = L"HDRLTestRept.xml", .name = L"HDRLReport", .titleKey = L"HDRLTestReport", .pageNumberField = L"PageLine1"};

std::uint16_t Whole16(double value)
{
    return std::isfinite(value) && value >= 0 && value < 65536 ? static_cast<std::uint16_t>(value) : 0;
}

/// A group box shows "&&" as "&"; a report prints what it is given.
std::wstring WithoutFirstAmpersand(std::wstring text)
{
    if (const auto at = text.find(L'&'); at != std::wstring::npos)
        text.erase(at, 1);
    return text;
}

} // namespace

CDiagnostic_HDRL::CDiagnostic_HDRL(CGlobalSupport& support)
    : CDevicePage(support, IDD_DIAGNOSTIC_HDRL, L"IDD_DIAGNOSTIC_HDRL"), m_report(*this, kReport)
{
}

void CDiagnostic_HDRL::OnInitDialog()
{
    m_plot = &CGlobalSupport::CreatePlot(*this, IDC_HDRL_PLOT);
    SetUpPlot(*m_plot, *this, L"HDRLTITLETEXT", kAxes, kChannels);
    ShowView(View::ControlSignal);

    m_settlingTime.Create(*this, IDC_SETTLING_TIME, IDC_SETTLING_TIME_SPIN, kSettlingTime);
    // Whole seconds of 16 bits: a fraction goes to the nearest one, and a number that is negative or beyond them counts
    // as 0, which the limits make the shortest time. A text that is no number is none, which stays as typed.
    m_settlingTime.readTyped = [](const std::wstring& text) -> std::optional<double> {
        if (const std::optional<std::uint16_t> seconds = CGlobalSupport::TextToUInt16(text))
            return *seconds;
        return CGlobalSupport::TextToDouble(text) ? std::optional(0.0) : std::nullopt;
    };
    // The settling time a test starts with; without a device none starts, and until a file tells its run's there is
    // none to show.
    if (TalksToDevice())
        m_settlingTime.Show(kDefaultSettlingTime);
    Item(IDC_START_TIME_FORMAT)
        .SetText(Text(L"IDC_ILABELFRICHIWARNUNIT") + L":" + Text(L"IDC_ILABELFRICLOWARNUNIT") + L":" +
                 Text(L"IDC_ILABELFRICLOALMUNIT"));

    MapClick(IDC_VIEW_CONTROL_SIGNAL, [this] { ShowView(View::ControlSignal); });
    MapClick(IDC_VIEW_HDR, [this] { ShowView(View::Hdr); });
    MapClick(IDC_VIEW_LINEARITY, [this] { ShowView(View::Linearity); });
    MapClick(IDC_HDRL_START, [this] { AskToStart(); });
    MapClick(IDC_HDRL_STOP, [this] { Stop(); });
    MapClick(IDC_HDRL_SAVE, [this] { Save(); });
    MapClick(IDC_HDRL_LOAD, [this] { Load(); });
    MapClick(IDC_PRINT, [this] { Print(); });
    m_report.CheckTemplate();
}

void CDiagnostic_HDRL::OnActivate()
{
    CDevicePage::OnActivate();
    // A run or a file that is still shown keeps its own date.
    if (!m_runShown)
        m_date = TestDate::Today();
    m_known = m_loaded = false;
    EnableButtons(false);
}

// A run that was left unfinished may still owe the positioner its originals: they go out first, so that they are never
// read back as the originals of the next run. Once the positioner has confirmed them nothing is owed, and writing them
// again would undo what the user may since have set on the dashboard. While they wait on a write of the user's, the
// page reads behind it and looks again once it has ended: what the user's write left owed is still owed then.
void CDiagnostic_HDRL::Open()
{
    const auto owed = Support().Restores().Owed(OwedWriteKind::Id::HdrlOriginals);
    if (!owed || owed->waits)
        return ReadOriginals();
    Send(WriteValues(owed->values), [this] { Next(&CDiagnostic_HDRL::ReadOriginals); });
}

void CDiagnostic_HDRL::ReadOriginals()
{
    Send(ReadList({Param::ControlEnable, Param::PARAMETER_CmdPctDigital, kEndOfBatch}),
         &CDiagnostic_HDRL::KeepOriginals);
}

// From here the page looks after the command source itself; it never takes back an owed write, which it gives first.
void CDiagnostic_HDRL::KeepOriginals()
{
    if (Support().Restores().Owed(OwedWriteKind::Id::HdrlOriginals))
        return Next(&CDiagnostic_HDRL::Open);
    m_savedEnable = Support().GetBitEnumValue(Param::ControlEnable);
    m_savedCommand = Support().GetNumericText(Param::PARAMETER_CmdPctDigital);
    m_known = true;
    EnableButtons(true);
}

std::vector<ParameterValue> CDiagnostic_HDRL::Originals() const
{
    return {{Param::PARAMETER_CmdPctDigital, m_savedCommand}, {Param::ControlEnable, std::to_wstring(m_savedEnable)}};
}

void CDiagnostic_HDRL::OnTick()
{
    if (m_holdTicks > 0)
        --m_holdTicks;
    if (m_counting && ++m_halfSeconds == kTicksPerSecond) {
        m_halfSeconds = 0;
        Item(IDC_ELAPSED_TIME).SetText(std::to_wstring(++m_elapsedSeconds));
    }
}

void CDiagnostic_HDRL::EnableButtons(bool enable)
{
    const bool online = TalksToDevice();
    const bool idle = enable && !m_running;
    Item(IDC_HDRL_LOAD).Enable(idle || !online);
    // A file of a run cut short would pass for a whole test.
    Item(IDC_HDRL_SAVE).Enable(idle && online && m_known && m_runWhole);
    Item(IDC_HDRL_START).Enable(idle && online && m_known);
    // A saved run is printed in the office too.
    Item(IDC_PRINT).Enable(idle && ((online && m_known) || m_loaded));
    Item(IDC_HDRL_STOP).Enable(online && m_running && !m_stopping);
}

// A command that the DTM does not take ends the run: the valve must not stay where the run left it.
void CDiagnostic_HDRL::OnRefused()
{
    if (m_running && !m_stopping)
        Request(&CDiagnostic_HDRL::WriteBack);
    else
        EnableButtons(true);
}

void CDiagnostic_HDRL::OnCommunicationError()
{
    m_holdTicks = 0;
    EnableButtons(false);
}

// A retry of a run writes the originals back; with no run, the page starts afresh and reads them again.
void CDiagnostic_HDRL::OnRetry()
{
    if (m_running)
        Request(&CDiagnostic_HDRL::WriteBack);
    else
        Reopen();
}

// Stop stays offered, so that the user can still give the positioner back what it had.
void CDiagnostic_HDRL::OnRetryDeclined()
{
    m_counting = m_stopping = false;
    EnableButtons(false);
}

// The write outlives the page: it is kept until the positioner has taken it, sent again when the DTM is connected
// again, and until then the DTM keeps the HDRL mode, so that a release of the channel still gives the originals back.
void CDiagnostic_HDRL::OnLeave()
{
    if (!m_running)
        return;
    m_running = m_stopping = m_counting = false;
    Support().Restores().Hand({OwedWriteKind::Id::HdrlOriginals, Originals()});
}

// The settling time is judged before the question: a Yes that the page then refuses would have warned of a valve that
// does not move.
void CDiagnostic_HDRL::AskToStart()
{
    if (!Checks([this] { static_cast<void>(m_settlingTime.Take()); }))
        return;
    Ask(Text(L"CAUSEMOVEMENT") + L"\n" + Text(L"CONTINUE"), [this] {
        EnableButtons(false);
        Request(&CDiagnostic_HDRL::StartTest);
    });
}

void CDiagnostic_HDRL::StartTest()
{
    m_settlingSeconds = static_cast<int>(m_settlingTime.Take());
    m_runSettlingTime = m_settlingSeconds;
    const DeviceRequest digital = PutAndWrite(
        {{Param::ControlEnable,
          std::to_wstring(static_cast<unsigned>(Support().GetBitEnumValue(Param::ControlEnable) | kDigitalOnly))}});
    Support().SendModeCommand(OwedWriteKind::Id::HdrlOriginals, true, Originals());
    m_running = true;
    m_stopping = false;
    m_runShown = true;
    m_runWhole = m_loaded = false;
    m_date = TestDate::Today();
    ClearResults();
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    wchar_t clock[16];
    swprintf(clock, std::size(clock), L"%.2d:%.2d:%.2d", now.wHour, now.wMinute, now.wSecond);
    Item(IDC_START_TIME).SetText(clock);
    m_elapsedSeconds = m_halfSeconds = 0;
    Item(IDC_ELAPSED_TIME).SetText(L"0");
    m_counting = true;
    EnableButtons(false);
    Send(digital, &CDiagnostic_HDRL::SetUpRun);
}

void CDiagnostic_HDRL::SetUpRun()
{
    const double span = (hdrl::kSteps - 1) * m_settlingSeconds;
    m_plot->GetXAxis(L"Time").SetRange(0, span);
    m_plot->GetYAxis(L"Position").SetRange(0, 100);
    m_plot->ClearData();
    SetProgressRange(IDC_HDRL_PROGRESS, 0, static_cast<int>(span));
    SetProgressPos(IDC_HDRL_PROGRESS, 0);
    HidePanes(true);
    m_step = 0;
    m_pollCountdown = kStatusInterval;
    Next(&CDiagnostic_HDRL::WriteCommand);
}

void CDiagnostic_HDRL::WriteCommand()
{
    Send(PutAndWrite({{Param::PARAMETER_CmdPctDigital, NumberText(hdrl::kProfile[static_cast<std::size_t>(m_step)])}}),
         [this] {
             m_holdTicks = m_settlingSeconds * kTicksPerSecond;
             Next(&CDiagnostic_HDRL::Hold);
         });
}

// The status header stays up to date while the valve settles.
void CDiagnostic_HDRL::Hold()
{
    if (m_holdTicks == 0)
        return ReadPosition();
    if (--m_pollCountdown == 0) {
        m_pollCountdown = kStatusInterval;
        ReadStatus();
    }
    Next(&CDiagnostic_HDRL::Hold);
}

void CDiagnostic_HDRL::ReadPosition()
{
    Send(ReadList({Param::position_percent_range}), &CDiagnostic_HDRL::Record);
}

// The curves over time are drawn as steps: each reading repeats the previous one at its own time first.
void CDiagnostic_HDRL::Record()
{
    const double position = Support().GetDoubleValue(Param::position_percent_range);
    const double command = hdrl::kProfile[static_cast<std::size_t>(m_step)];
    const double time = m_step * m_settlingSeconds;
    widgets::CPlotChannel& positions = m_plot->GetChannel(hdrl::kPosition);
    widgets::CPlotChannel& commands = m_plot->GetChannel(hdrl::kCommand);
    if (m_step > 0) {
        positions.AddPoint(time, m_previousPosition);
        commands.AddPoint(time, m_previousCommand);
    }
    positions.AddPoint(time, position);
    commands.AddPoint(time, command);
    m_previousPosition = position;
    m_previousCommand = command;
    SetProgressPos(IDC_HDRL_PROGRESS, static_cast<int>(time));
    if (const auto pass = CHdrlAnalysis::PassOf(m_step))
        m_plot->GetChannel(hdrl::kPasses[static_cast<std::size_t>(*pass)]).AddPoint(command, command - position);

    if (++m_step < hdrl::kSteps)
        return Next(&CDiagnostic_HDRL::WriteCommand);
    ShowResults(true);
    m_runWhole = true;
    Next(&CDiagnostic_HDRL::WriteBack);
}

void CDiagnostic_HDRL::Stop()
{
    m_stopping = true;
    m_counting = false;
    EnableButtons(false);
    Request(&CDiagnostic_HDRL::WriteBack);
}

void CDiagnostic_HDRL::WriteBack()
{
    m_stopping = true;
    m_holdTicks = 0;
    EnableButtons(false);
    Send(WriteValues(Originals()), &CDiagnostic_HDRL::EndRun);
}

void CDiagnostic_HDRL::EndRun()
{
    m_running = m_stopping = m_counting = false;
    Support().SendModeCommand(OwedWriteKind::Id::HdrlOriginals, false);
    HidePanes(false);
    EnableButtons(true);
}

void CDiagnostic_HDRL::ShowResult(int id, std::optional<double> value) const
{
    Item(id).SetText(value ? CGlobalSupport::FormatNumber(*value, kResultDecimals) : std::wstring());
}

void CDiagnostic_HDRL::ShowResults(bool addAverageError)
{
    const std::optional<std::vector<double>> readings = CHdrlAnalysis::Readings(*m_plot);
    std::optional<HdrlFigure> hysteresis;
    std::optional<HdrlFigure> repeatability;
    if (readings) {
        hysteresis = CHdrlAnalysis::HysteresisDeadband(*readings);
        repeatability = CHdrlAnalysis::Repeatability(*readings);
    }
    ShowResult(IDC_HD_AVERAGE, hysteresis ? std::optional(hysteresis->average) : std::nullopt);
    ShowResult(IDC_HD_MAXIMUM, hysteresis ? std::optional(hysteresis->maximum) : std::nullopt);
    ShowResult(IDC_REPEAT_AVERAGE, repeatability ? std::optional(repeatability->average) : std::nullopt);
    ShowResult(IDC_REPEAT_MAXIMUM, repeatability ? std::optional(repeatability->maximum) : std::nullopt);

    if (addAverageError && readings) {
        if (const auto average = CHdrlAnalysis::AverageError(CHdrlAnalysis::Passes(*m_plot)))
            for (const widgets::DataPoint& point : *average)
                m_plot->GetChannel(hdrl::kAverageError).AddPoint(point.x, point.y);
    }
    const std::vector<widgets::DataPoint> average = CHdrlAnalysis::Points(*m_plot, hdrl::kAverageError);
    if (const auto line = CHdrlAnalysis::FitLine(average))
        for (const widgets::DataPoint& point : CHdrlAnalysis::LinePoints(*line))
            m_plot->GetChannel(hdrl::kLeastSquareLine).AddPoint(point.x, point.y);
    const std::optional<double> linearity =
        average.empty()
            ? std::nullopt
            : CHdrlAnalysis::LinearityError(average, CHdrlAnalysis::Points(*m_plot, hdrl::kLeastSquareLine));
    ShowResult(IDC_LINEARITY_ERROR, linearity);
}

void CDiagnostic_HDRL::ClearResults()
{
    for (const int id : {IDC_HD_AVERAGE, IDC_HD_MAXIMUM, IDC_REPEAT_AVERAGE, IDC_LINEARITY_ERROR, IDC_ELAPSED_TIME,
                         IDC_REPEAT_MAXIMUM})
        Item(id).SetText({});
}

void CDiagnostic_HDRL::ShowView(View view)
{
    m_view = view;
    const ViewRow& row = kViews[static_cast<int>(view)];
    for (const ViewRow& other : kViews)
        Item(other.button).Enable(other.button != row.button);
    m_plot->SetTitle(Text(row.titleKey));
    for (const PlotChannelRow& channel : kChannels)
        if (std::wstring_view(channel.xAxis) != kNoAxis)
            m_plot->GetChannel(channel.name)
                .SetVisible(std::find(row.channels.begin(), row.channels.end(), channel.name) != row.channels.end());
    m_plot->ShowOnlyAxes({row.xAxis, row.yAxis});
}

void CDiagnostic_HDRL::Save()
{
    std::wstring tag = Support().GetStringValue(Param::tag);
    tag.erase(tag.find_last_not_of(L' ') + 1);
    m_file.Save(*m_plot, tag,
                {static_cast<double>(m_date.month), static_cast<double>(m_date.day), static_cast<double>(m_date.year),
                 m_runSettlingTime.value_or(m_settlingTime.Value())});
}

// The file is read aside and checked first: one that the analysis cannot take leaves the page as it was.
void CDiagnostic_HDRL::Load()
{
    widgets::CPlotModel file;
    SetUpChannels(file, *this, kChannels);
    if (!m_file.LoadAside(file))
        return;
    const StoredRun run = m_file.ReadRun(file);
    if (!run.settings || !CHdrlAnalysis::IsWellFormed(file))
        return ShowError(Text(L"FILEOPENERR"));

    auto& channels = m_plot->GetChannels();
    for (std::size_t k = 0; k < channels.size(); ++k)
        channels[k].SetPoints(file.GetChannels()[k].GetPoints());
    const std::vector<double>& settings = *run.settings;
    m_date = {Whole16(settings[hdrl::kMonth]), Whole16(settings[hdrl::kDay]), Whole16(settings[hdrl::kYear])};
    m_settlingTime.Set(Whole16(settings[hdrl::kSettlingTime]));
    m_runSettlingTime = m_settlingTime.Value();
    m_runShown = m_runWhole = m_loaded = true;
    ClearResults();
    ShowResults(false);
    m_plot->GetXAxis(L"Time").ResetAxis();
    m_plot->GetYAxis(L"Position").ResetAxis();
    EnableButtons(!m_running);
}

void CDiagnostic_HDRL::Print()
{
    m_report.Print([this](widgets::CReport& report) { FillReport(report); });
}

void CDiagnostic_HDRL::FillReport(widgets::CReport& report)
{
    const std::wstring folder = Support().GetTempFolder();
    SaveViewPictures(
        *m_plot, static_cast<int>(std::size(kViews)), [this](int view) { ShowView(static_cast<View>(view)); },
        [&](int view) { return folder + kViews[view].picture; });

    report.SetTexts({
        {L"HysDeadResult", WithoutFirstAmpersand(Text(L"IDC_STATICHD"))},
        {L"lblRepeat", Text(L"IDC_STATICREP")},
        {L"lblLinearError", Text(L"IDC_STATICLINERR")},
        {L"TestSettingsLbl1", Text(L"TestSettings")},
        {L"lblTestDateHeader", Text(L"TestDate")},
        {L"lblAverage", Text(L"IDC_STATICAVG")},
        {L"lblAverageValue", Item(IDC_HD_AVERAGE).Text()},
        {L"lblMaximum", Text(L"IDC_STATICAVGMAX")},
        {L"lblMaximumValue", Item(IDC_HD_MAXIMUM).Text()},
        {L"lblAverage1", Text(L"IDC_STATICAVG")},
        {L"lblAverageValueReapt", Item(IDC_REPEAT_AVERAGE).Text()},
        {L"lblMaximum1", Text(L"IDC_STATICAVGMAX")},
        {L"lblMaximumValueReapt", Item(IDC_REPEAT_MAXIMUM).Text()},
        {L"lblLinearErrorValue", Item(IDC_LINEARITY_ERROR).Text()},
        {L"lblPosSettlingTime", Text(L"IDC_STATICPOSSET") + L":"},
        {L"lblPosSettlingTimeValue", m_runSettlingTime
                                         ? CGlobalSupport::FormatNumber(*m_runSettlingTime, kResultDecimals)
                                         : Item(IDC_SETTLING_TIME).Text()},
        {L"lblTestDateResult", m_date.MonthDayYear()},
    });
    for (const ViewRow& row : kViews)
        report.SetPicture(row.pictureField, folder + row.picture);
}
