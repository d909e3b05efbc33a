/*
 * Runs a ramp on the positioner, plots what it recorded, and shows, stores and prints the run.
 * CSignaturePage decides when each step happens, and the overrides here supply what is particular
 * to a ramp. The link between them is m_shape: TestStart fills it from the entries, or
 * Directions(true) from the values read for a stored test, and after that RunSettings,
 * BeginReadOut and OnBlock work from it, so it must be filled before they run. A run loaded from a
 * file passes through ShowStoredRun instead and leaves m_shape alone.
 */
#include "gui/pages/diagnostics/CRampTest.h"

#include "gui/pages/diagnostics/CRampTestIds.h"
#include "gui/pages/diagnostics/PlotSetup.h"

#include <cmath>

namespace {

using widgets::AxisKind;

// Positions are in percent and may lie up to 10 beyond either end of the 0 to 100 range.
constexpr NumberFormat kPosition{.minimum = -10, .maximum = 110, .decimals = 1, .step = 0.1, .pageStep = 1};
constexpr NumberFormat kHoldTime{.minimum = 1, .maximum = 65, .decimals = 1, .step = 0.1, .pageStep = 1};
// A typed test duration stops at 65 s, while its arrows go on to the longest time the device takes; shown with one
// decimal, that is written as 65.5 s.
constexpr NumberFormat kRampTime{
    .minimum = 0, .maximum = 65, .decimals = 1, .step = 0.1, .pageStep = 1, .arrowsMaximum = 65.535};

// Slots of the positioner's signature store.
constexpr std::uint8_t kBaselineSlot = 1;
// The way back is recorded in a slot of its own, the one after the slot of the way out.
constexpr std::uint8_t kBaselineReturnSlot = 2;
// Ordinary tests go here, so they leave a baseline in slots 1 and 2 untouched.
constexpr std::uint8_t kTestSlot = 5;
constexpr std::uint8_t kTestReturnSlot = 6;

// The start code is one of the two direction values, plus kInnerLoop if that box is checked.
constexpr std::uint8_t kOneWay = 1;
constexpr std::uint8_t kBothWays = 5;
constexpr std::uint8_t kInnerLoop = 64;

// The one area unit code that ShowStoredRun tells apart; it shows any other as square inches.
constexpr std::uint8_t kSquareCentimetres = 1;

// Channels, views and read-out find these axes by name. The command is in percent, so CmdX and
// RampPerc are both percent axes.
constexpr PlotAxisRow kAxes[] = {
    {L"RampX", L"RAMPXTITLE", AxisKind::X},
    {L"CmdX", L"CMDPERCTITLE", AxisKind::X},
    {L"RampPerc", L"HDRLPOSNPERC", AxisKind::Y},
};

// Their order is that of the file.
constexpr PlotChannelRow kChannels[] = {
    {L"Position", L"Position", RGB(255, 10, 10), L"RampX", L"RampPerc", 0, true, L"IDC_STATICPOSNLBL"},
    {L"Command", L"Command", RGB(0, 0, 192), L"RampX", L"RampPerc", 1, true, L"IPLOTCHANCMD"},
    {L"ILCmd", L"Pilot Relay Command", RGB(0, 64, 0), L"RampX", L"RampPerc", 5, true, L"IDC_CHECK_SPOOLCMD"},
    {L"ILPos", L"Pilot Relay Position", RGB(128, 0, 0), L"RampX", L"RampPerc", 6, true, L"IDC_CHECK_SPOOLPOS"},
    {L"PosnvCmdOpen", L"Position (opening)", RGB(255, 10, 10), L"CmdX", L"RampPerc", 0, true, L"IDC_STATIC_SIGPOSOPEN"},
    {L"ILCmdvCmdOpen", L"Pilot Relay Command (opening)", RGB(0, 0, 192), L"CmdX", L"RampPerc", 6, true,
     L"IDC_STATIC_SIGILCMDOPEN"},
    {L"ILPosnvCmdOpen", L"Pilot Relay Position (opening)", RGB(255, 0, 204), L"CmdX", L"RampPerc", 5, true,
     L"IDC_STATIC_SIGILPOSOPEN"},
    {L"PosnvCmdClose", L"Position (closing)", RGB(255, 10, 10), L"CmdX", L"RampPerc", 6, true,
     L"IDC_STATIC_SIGPOSCLOSE"},
    {L"ILCmdvCmdClose", L"Pilot Relay Command (closing)", RGB(0, 0, 192), L"CmdX", L"RampPerc", 0, true,
     L"IDC_STATIC_SIGILCMDCLOSE"},
    {L"ILPosnvCmdClose", L"Pilot Relay Position (closing)", RGB(255, 0, 204), L"CmdX", L"RampPerc", 1, true,
     L"IDC_STATIC_SIGILPOSCLOSE"},
    {L"RampSettings", L"RampSettings", RGB(0, 0, 0), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
    {L"TagName", L"TagName", RGB(0, 0, 0), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
    {L"SpringResults", L"SpringResults", RGB(0, 0, 0), kNoAxis, kNoAxis, TraceStyle::kPlain, false},
};

/// A curve box, and the channels that it shows in each view; the command has no curve against itself.
struct CurveBox {
    int id;
    // Present for every box, so ShowCheckedCurves looks it up without a test.
    const wchar_t* overTime;
    // Null for the command, as is closing; both are tested before they are looked up.
    const wchar_t* opening;
    const wchar_t* closing;
};

// Every name here must also be a channel of kChannels, because visibility is set by looking the
// channel up by name.
constexpr CurveBox kCurveBoxes[] = {
    {IDC_SHOW_POSITION, L"Position", L"PosnvCmdOpen", L"PosnvCmdClose"},
    {IDC_SHOW_COMMAND, L"Command", nullptr, nullptr},
    {IDC_SHOW_PILOT_COMMAND, L"ILCmd", L"ILCmdvCmdOpen", L"ILCmdvCmdClose"},
    {IDC_SHOW_PILOT_POSITION, L"ILPos", L"ILPosnvCmdOpen", L"ILPosnvCmdClose"},
};

// The settings channel of the file, point by point.
enum Setting {
    // These values are the file layout. RunSettings writes by them, ShowStoredRun reads by them,
    // and kSettings in CRampCompare.cpp repeats them as plain numbers, such as 8 for kStroke.
    // Inserting or moving one would make files already saved read wrongly.
    kStart,
    kStop,
    kHold,
    kRampDuration,
    kBidirectional,
    kMonth,
    kDay,
    kYear,
    kStroke,
    kTravelUnit,
    kActuatorArea,
    kAreaUnit,
    kSettingCount
};

// The settings and tag channel names must match the entries in kChannels. CRampCompare opens the
// same files with a 1 added to the channel names, but in the same order.
constexpr TestFileKind kRampFile{
    .extension = L"rmp",
    .filterKey = L"RAMP_FILE_FILTER",
    .openTitleKey = L"FILEOPENRAMP",
    .saveTitleKey = L"FILESAVERAMP",
    .nameKey = L"RAMP",
    .settingsChannel = L"RampSettings",
    .tagChannel = L"TagName",
    .tagEncoding = TagEncoding::AnsiCodePage,
    .settingsCount = kSettingCount,
    .propertiesExtension = L".prp",
};

// settingsRead has to hold every parameter that ShowSettings, ShowUnits and Directions take from
// the support object, because those methods send no read of their own. The list ends with
// kEndOfBatch.
const CSignaturePage::Kind kRampTest{
    .titleKey = L"IDD_DIAGNOSTIC_RAMP_TEST",
    .openingSlot = kTestSlot,
    .baselineSlot = kBaselineSlot,
    .settingsRead = {Param::StrokeLength, Param::PARAMETER_TRAVEL_units, Param::ActuatorAreaUser, Param::AreaUnits,
                     Param::UNITS_Press, Param::PARAMETER_StartPosition, Param::PARAMETER_StopPosition,
                     Param::PARAMETER_HoldTime, Param::PARAMETER_RampTime, Param::SignatureConfig,
                     Param::SignatureReadIndex, kEndOfBatch},
    .file = kRampFile,
    .report = {.file = L"RampTestRept.xml",
               .name = L"RampTestReport",
               .titleKey = L"RAMPREPORTTITLE",
               .pageNumberField = L"PageLine1"},
    .clearLoadedRunOnReturn = true,
};

// Numbers from a file can be anything. NaN and the infinities become 0, since converting them to
// an integer is undefined. Others lose their fraction and pass through long long, so that a value
// too large for 16 bits wraps: 70000 gives 4464 and -1 gives 65535.
std::uint16_t Whole16(double value)
{
    return std::isfinite(value) ? static_cast<std::uint16_t>(static_cast<long long>(value)) : 0;
}

// Keeps the low eight bits of the 16-bit result, so 300 gives 44.
std::uint8_t Whole8(double value)
{
    return static_cast<std::uint8_t>(Whole16(value));
}

} // namespace

CRampTest::CRampTest(CGlobalSupport& support) : CSignaturePage(support, IDD_RAMP_TEST, kRampTest) {}

void CRampTest::OnInitDialog()
{
    // The base comes first because it creates the plot that SetUpPlot and ShowView use below.
    CSignaturePage::OnInitDialog();
    m_start.Create(*this, IDC_START_POSITION, IDC_START_POSITION_SPIN, kPosition);
    m_stop.Create(*this, IDC_STOP_POSITION, IDC_STOP_POSITION_SPIN, kPosition);
    m_hold.Create(*this, IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, kHoldTime);
    m_rampTime.Create(*this, IDC_RAMP_TIME, IDC_RAMP_TIME_SPIN, kRampTime);
    // Without a device the page can still show, save and print stored runs, so the entries serve
    // as display only.
    const bool online = TalksToDevice();
    for (CNumberField* field : {&m_start, &m_stop, &m_hold, &m_rampTime})
        field->Enable(online);
    EnableItems({IDC_BIDIRECTIONAL, IDC_INNER_LOOP}, online);
    // Both ways is how a test starts unless the user says otherwise; without a device no test starts, and until a
    // file tells its run's direction there is none to show.
    Item(IDC_BIDIRECTIONAL).SetChecked(online);
    // Checked before ShowView, which takes the visibility of the curves from these boxes.
    Item(IDC_SHOW_POSITION).SetChecked(true);
    Item(IDC_SHOW_COMMAND).SetChecked(true);

    // ShowView looks axes and channels up by name, so they must have been created by then.
    SetUpPlot(Plot(), *this, L"IDD_DIAGNOSTIC_RAMP_TEST", kAxes, kChannels);
    ShowView(View::Ramp);
    MapClick(IDC_VIEW_RAMP, [this] { ShowView(View::Ramp); });
    MapClick(IDC_VIEW_SIGNAL, [this] { ShowView(View::SignalVersusCommand); });
    // The boxes share one handler that sets all curves anew, so it need not know which box was
    // clicked.
    for (const CurveBox& box : kCurveBoxes)
        MapClick(box.id, [this] { ShowCheckedCurves(); });
}

// Called by StartTest before RunSettings, which records the m_shape filled here. Keeping the taken
// values in m_shape ties the time scale and the saved settings to what was sent, even if the
// entries are edited while the valve moves.
SignatureStart CRampTest::TestStart()
{
    // Decides only where the positioner records the run: slots 1 and 2 as the baseline, otherwise
    // 5 and 6.
    const bool baseline = Item(IDC_SET_BASELINE).IsChecked();
    m_shape = {.start = m_start.Take(),
               .stop = m_stop.Take(),
               .hold = m_hold.Take(),
               .rampTime = m_rampTime.Take(),
               .bidirectional = Item(IDC_BIDIRECTIONAL).IsChecked(),
               .slot = baseline ? kBaselineSlot : kTestSlot,
               .returnSlot = baseline ? kBaselineReturnSlot : kTestReturnSlot};
    ShowUnits();
    // Both ways with the inner loop gives 5 + 64 = 69, one way without it gives 1. The sum equals
    // a bitwise or, since 64 shares no bit with 1 or 5.
    const std::uint8_t code = static_cast<std::uint8_t>((m_shape.bidirectional ? kBothWays : kOneWay) +
                                                        (Item(IDC_INNER_LOOP).IsChecked() ? kInnerLoop : 0));
    return {.slot = m_shape.slot,
            .code = code,
            .settings = {{Param::PARAMETER_StartPosition, m_shape.start},
                         {Param::PARAMETER_StopPosition, m_shape.stop},
                         {Param::PARAMETER_HoldTime, m_shape.hold},
                         {Param::PARAMETER_RampTime, m_shape.rampTime}}};
}

// Lists the slots to read out, in the order of the movement. After a fresh test m_shape still
// describes the run; for a stored one it is rebuilt first, so the parameters of the chosen slot
// must have been read before the call.
std::vector<SignatureDirection> CRampTest::Directions(bool stored)
{
    if (stored) {
        const CGlobalSupport& support = Support();
        // A stored run is one of the baseline, as RetrieveStored is called with baselineSlot
        // alone. Whether it has a way back is told by a bit of SignatureConfig, not by the check
        // box.
        m_shape = {.start = support.GetDoubleValue(Param::PARAMETER_StartPosition),
                   .stop = support.GetDoubleValue(Param::PARAMETER_StopPosition),
                   .hold = support.GetDoubleValue(Param::PARAMETER_HoldTime),
                   .rampTime = support.GetDoubleValue(Param::PARAMETER_RampTime),
                   .bidirectional =
                       (support.GetBitEnumValue(Param::SignatureConfig) & SignatureCode::kBidirectional) != 0,
                   .slot = kBaselineSlot,
                   .returnSlot = kBaselineReturnSlot};
    }
    // The first slot needs no selecting: for a stored test RetrieveStored has already written its
    // number.
    std::vector<SignatureDirection> directions{{.slot = m_shape.slot, .firstPoint = 0, .selectSlot = false}};
    // The way back begins at point kSignaturePoints, so its curve follows the way out on the time
    // axis. OnBlock also recognises the way back by this number being above zero.
    if (m_shape.bidirectional)
        directions.push_back({.slot = m_shape.returnSlot, .firstPoint = kSignaturePoints});
    return directions;
}

// Shows the values last read from the device. CSignaturePage calls it once its reads have been
// answered, on opening and when a stored test is retrieved.
void CRampTest::ShowSettings()
{
    const CGlobalSupport& support = Support();
    ShowUnits();
    m_start.Show(support.GetDoubleValue(Param::PARAMETER_StartPosition));
    m_stop.Show(support.GetDoubleValue(Param::PARAMETER_StopPosition));
    m_hold.Show(support.GetDoubleValue(Param::PARAMETER_HoldTime));
    m_rampTime.Show(support.GetDoubleValue(Param::PARAMETER_RampTime));
    // The members keep the full value for RunSettings, while the page shows one decimal.
    m_strokeLength = support.GetDoubleValue(Param::StrokeLength);
    m_actuatorArea = support.GetDoubleValue(Param::ActuatorAreaUser);
    ShowNumber(IDC_STROKE_LENGTH, m_strokeLength, 1);
    ShowNumber(IDC_ACTUATOR_SIZE, m_actuatorArea, 1);
}

// The codes are kept for the saved file, the texts go to the page.
void CRampTest::ShowUnits()
{
    const CGlobalSupport& support = Support();
    m_travelUnit = support.GetEnumValue(Param::PARAMETER_TRAVEL_units);
    m_areaUnit = support.GetEnumValue(Param::AreaUnits);
    Item(IDC_STROKE_UNIT).SetText(support.GetEnumText(Param::PARAMETER_TRAVEL_units));
    Item(IDC_AREA_UNIT).SetText(support.GetEnumText(Param::AreaUnits));
}

// Runs once m_shape is known and before the first block, as OnBlock multiplies by the seconds per
// point set here.
void CRampTest::BeginReadOut()
{
    // Each direction is the ramp, the hold and a second, in 208 points.
    m_secondsPerPoint = (m_shape.rampTime + m_shape.hold + 1) / kSignaturePoints;
    // With a ramp of 10 s and a hold of 5 s, a direction lasts 16 s, or about 0.077 s per point.
    // Both ways make 416 points, and the axis runs from 0 to 32 s.
    const int points = kSignaturePoints * (m_shape.bidirectional ? 2 : 1);
    Plot().GetXAxis(L"RampX").SetRange(0, points * m_secondsPerPoint);
}

// Each point goes to the four curves over time and to three of the six against the command, those
// of opening or those of closing.
void CRampTest::OnBlock(const SignatureDirection& direction, const SignatureBlock& block)
{
    const bool returning = direction.firstPoint > 0;
    // From 10 to 90 the way out opens and the way back closes; from 90 to 10 it is the reverse.
    // With equal start and stop, both ways count as closing.
    const bool opening = returning ? m_shape.start > m_shape.stop : m_shape.stop > m_shape.start;
    widgets::CPlot& plot = Plot();
    // OnDirection has set the bar's range to block numbers, so the index needs no scaling.
    SetProgressPos(IDC_PROGRESS, block.index);
    for (int j = 0; j < SignatureBlock::kPoints; ++j) {
        const SignaturePoint& point = block.points[j];
        // The index counts through the whole run: in the 16 s example the first point of the way
        // back is number 208 and lands at 16 s.
        const double time = (direction.firstPoint + block.FirstPoint() + j) * m_secondsPerPoint;
        plot.GetChannel(L"Command").AddPoint(time, point.command);
        plot.GetChannel(L"Position").AddPoint(time, point.position);
        plot.GetChannel(opening ? L"PosnvCmdOpen" : L"PosnvCmdClose").AddPoint(point.command, point.position);
        plot.GetChannel(L"ILCmd").AddPoint(time, point.pilotCommand);
        plot.GetChannel(opening ? L"ILCmdvCmdOpen" : L"ILCmdvCmdClose").AddPoint(point.command, point.pilotCommand);
        plot.GetChannel(L"ILPos").AddPoint(time, point.pilotPosition);
        plot.GetChannel(opening ? L"ILPosnvCmdOpen" : L"ILPosnvCmdClose").AddPoint(point.command, point.pilotPosition);
    }
}

// Puts the run into the file's layout. It depends on m_shape and on the unit and size members, so
// these must be up to date before the call.
std::vector<double> CRampTest::RunSettings(const TestDate& date)
{
    // Sized from the enum, so each index below lies within it.
    std::vector<double> settings(kSettingCount);
    settings[kStart] = m_shape.start;
    settings[kStop] = m_shape.stop;
    settings[kHold] = m_shape.hold;
    settings[kRampDuration] = m_shape.rampTime;
    settings[kBidirectional] = m_shape.bidirectional ? 1 : 0;
    settings[kMonth] = date.month;
    settings[kDay] = date.day;
    settings[kYear] = date.year;
    settings[kStroke] = m_strokeLength;
    settings[kTravelUnit] = m_travelUnit;
    settings[kActuatorArea] = m_actuatorArea;
    settings[kAreaUnit] = m_areaUnit;
    return settings;
}

// The counterpart of RunSettings: it brings the numbers of a loaded file back to the page, or
// marks them as unknown if the file has none.
void CRampTest::ShowStoredRun(const std::optional<std::vector<double>>& settings)
{
    // The texts of the run shown before must not stand beside the curves of a file that has no
    // settings.
    if (!settings) {
        for (const int id : {IDC_START_POSITION, IDC_STOP_POSITION, IDC_HOLD_TIME, IDC_RAMP_TIME, IDC_STROKE_LENGTH,
                             IDC_ACTUATOR_SIZE})
            Item(id).SetText(L"NA");
        Item(IDC_BIDIRECTIONAL).SetChecked(false);
        SetStaticText(IDC_STROKE_UNIT, L"?");
        SetStaticText(IDC_AREA_UNIT, L"?");
        SetDate({});
        return;
    }
    // Indexed up to kAreaUnit, so the vector must hold kSettingCount values.
    const std::vector<double>& s = *settings;
    // A file may hold what the entries do not allow; what is shown is what a start would write.
    m_start.Set(s[kStart]);
    m_stop.Set(s[kStop]);
    m_hold.Set(s[kHold]);
    m_rampTime.Set(s[kRampDuration]);
    // RunSettings writes 1 or 0; anything not above zero, NaN included, counts as one way.
    Item(IDC_BIDIRECTIONAL).SetChecked(s[kBidirectional] > 0);
    SetDate({Whole16(s[kMonth]), Whole16(s[kDay]), Whole16(s[kYear])});
    m_strokeLength = s[kStroke];
    m_travelUnit = Whole8(s[kTravelUnit]);
    m_actuatorArea = s[kActuatorArea];
    m_areaUnit = Whole8(s[kAreaUnit]);
    ShowNumber(IDC_STROKE_LENGTH, m_strokeLength, 1);
    ShowNumber(IDC_ACTUATOR_SIZE, m_actuatorArea, 1);
    // The text is looked up from the file's own code, because the device may be set to another
    // unit.
    Item(IDC_STROKE_UNIT).SetText(CGlobalSupport::GetTravelUnitText(m_travelUnit));
    Item(IDC_AREA_UNIT).SetText(m_areaUnit == kSquareCentimetres ? L"cm\u00b2" : L"in\u00b2");
}

// Switches the one plot between its two X axes. The buttons are set so that only the view not
// shown can be chosen, and the command box is off where the command has no curve.
void CRampTest::ShowView(View view)
{
    // Set first, because ShowCheckedCurves reads it.
    m_view = view;
    widgets::CPlot& plot = Plot();
    const bool overTime = view == View::Ramp;
    plot.SetTitle(Text(overTime ? L"IDD_DIAGNOSTIC_RAMP_TEST" : L"SIGVCMD"));
    plot.ShowOnlyAxes({overTime ? L"RampX" : L"CmdX", L"RampPerc"});
    Item(IDC_VIEW_RAMP).Enable(!overTime);
    Item(IDC_VIEW_SIGNAL).Enable(overTime);
    Item(IDC_SHOW_COMMAND).Enable(overTime);
    ShowCheckedCurves();
    plot.GetXAxis(overTime ? L"RampX" : L"CmdX").ResetAxis();
    plot.GetYAxis(L"RampPerc").ResetAxis();
}

// A curve is visible if its box is checked and its view is shown. With the position box checked in
// the ramp view, Position is visible while PosnvCmdOpen and PosnvCmdClose are hidden.
void CRampTest::ShowCheckedCurves()
{
    widgets::CPlot& plot = Plot();
    const bool overTime = m_view == View::Ramp;
    for (const CurveBox& box : kCurveBoxes) {
        const bool checked = Item(box.id).IsChecked();
        plot.GetChannel(box.overTime).SetVisible(overTime && checked);
        for (const wchar_t* name : {box.opening, box.closing})
            if (name)
                plot.GetChannel(name).SetVisible(!overTime && checked);
    }
}

// Both pictures come from the same plot, so each view has to be shown before it can be saved.
void CRampTest::FillReport(widgets::CReport& report)
{
    const std::wstring folder = Support().GetTempFolder();
    const View shown = m_view;
    try {
        ShowView(View::Ramp);
        Plot().SavePicture(folder + L"\\RampTest.bmp");
        ShowView(View::SignalVersusCommand);
        Plot().SavePicture(folder + L"\\RampTest3.bmp");
        ShowView(View::Ramp);
    } catch (...) {
        // If a picture cannot be saved, the user gets back the view that was shown, and the error
        // goes on to the caller before any field is filled.
        ShowView(shown);
        throw;
    }

    // The report is of the plotted run, whatever the entries have been changed to since; without one, of the entries
    // and the check box as they stand.
    const auto& run = PlottedSettings();
    // A plotted run gives its stored number with one decimal; without one, the text of the entry
    // is taken as it stands.
    const auto value = [&](Setting setting, int entry) {
        return run ? CGlobalSupport::FormatNumber((*run)[setting], 1) : Item(entry).Text();
    };
    report.SetTexts({
        {L"TestSettingsLbl", Text(L"IDC_STATICRAMPSET")},
        {L"StartPosLbl", Text(L"IDC_STATICSTARTPOS")},
        {L"StartPosn", value(kStart, IDC_START_POSITION)},
        {L"StopPosLbl", Text(L"IDC_STATICSTOPPOS")},
        {L"StopPosn", value(kStop, IDC_STOP_POSITION)},
        {L"HoldTimeLbl", Text(L"IDC_STATICHOLDTIME")},
        {L"HoldTime", value(kHold, IDC_HOLD_TIME)},
        {L"TestDurLbl", Text(L"IDC_STATICTESTDUR")},
        {L"TestDuration", value(kRampDuration, IDC_RAMP_TIME)},
        {L"BiDirLbl", Text(L"IDC_CHECKBIDIR") + L":"},
        {L"BiDirValue",
         CPageReport::CheckBoxMarkText(run ? (*run)[kBidirectional] > 0 : Item(IDC_BIDIRECTIONAL).IsChecked())},
        {L"lblTestDate", Text(L"TestDate")},
        {L"lblTestDateResult", Date().MonthDayYear()},
        {L"StLenLbl", Text(L"IDC_STATICSTRLEN")},
        {L"StLenValue", Item(IDC_STROKE_LENGTH).Text()},
        {L"StLenUnit", Item(IDC_STROKE_UNIT).Text()},
        {L"ActSizeLbl", Text(L"IDC_ILABELXACTSIZE")},
        {L"ActSizeValue", Item(IDC_ACTUATOR_SIZE).Text()},
        {L"ActSizeUnit", Item(IDC_AREA_UNIT).Text()},
    });
    // These must be the paths that the pictures were saved to above.
    report.SetPicture(L"RampGrph", folder + L"\\RampTest.bmp");
    report.SetPicture(L"RampGrph3", folder + L"\\RampTest3.bmp");
}
