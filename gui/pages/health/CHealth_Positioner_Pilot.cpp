/*
 * Reads the six limits on opening and shows them in three editors, while polling puts the measured
 * response, cycles and travel into the gauges. Apply copies the editors into the parameters,
 * writes them in one request and shows the result through ShowLimits, as a read does. OnTick
 * compares the value left in a gauge with its editor's markers, so blinking needs no request. In
 * each editor index 0 is the lower limit and index 1 the upper, and showing, writing and colouring
 * depend on it.
 */
#include "gui/pages/health/CHealth_Positioner_Pilot.h"

#include "gui/pages/health/CHealth_Positioner_PilotIds.h"
#include "gui/pages/health/CounterReset.h"
#include "gui/pages/health/HealthItems.h"
#include "gui/pages/health/Zones.h"
#include "platform/widgets/CLinearGauge.h"

#include <algorithm>

namespace {

// The largest 32-bit unsigned number, since the counter limits are read as such.
constexpr double kCountCeiling = 4294967295.0;
constexpr double kRoomAboveFullWarning = 1.1;

constexpr NumberFormat kResponseMs{.minimum = 0, .maximum = 1000, .decimals = 1, .step = 1, .pageStep = 10};
constexpr NumberFormat kCycles{.minimum = 0, .maximum = kCountCeiling, .step = 1000, .pageStep = 100000};
constexpr NumberFormat kStrokes{.minimum = 0, .maximum = kCountCeiling, .step = 100, .pageStep = 10000};

// Where the markers wait, and the scale of a counter, until the limits are read.
constexpr double kMarkerStart = 50;
constexpr double kCounterScaleBeforeRead = 400000000;

constexpr Limit kResponseLimits[] = {
    {IDC_RESPONSE_WARNING, IDC_RESPONSE_WARNING_SPIN, Colour::kYellow, true, kMarkerStart},
    {IDC_RESPONSE_ALARM, IDC_RESPONSE_ALARM_SPIN, Colour::kRed, true, kMarkerStart},
};
// The initial warning has no spin button and is not for the user to set, since kCounterRule
// derives it: a full warning of 1000000 puts it at 900000.
constexpr Limit kCyclesLimits[] = {
    {IDC_CYCLES_INITIAL, CNumberField::kNoSpin, Colour::kYellow, false, kMarkerStart},
    {IDC_CYCLES_FULL, IDC_CYCLES_FULL_SPIN, Colour::kOrange, true, kMarkerStart},
};
constexpr Limit kTravelLimits[] = {
    {IDC_TRAVEL_INITIAL, CNumberField::kNoSpin, Colour::kYellow, false, kMarkerStart},
    {IDC_TRAVEL_FULL, IDC_TRAVEL_FULL_SPIN, Colour::kOrange, true, kMarkerStart},
};

// The alarm stays above the warning. A marker that is spun or dragged down onto the warning pushes it two below.
constexpr LimitRule kResponseRule{.typed = {1, 1}, .moved = {1, 2}};
// The user sets the full warning; the initial one follows at 90 %.
constexpr LimitRule kCounterRule{.kind = LimitRule::Kind::Proportional, .growth = kRoomAboveFullWarning};

// These are the same six parameters that Apply writes; a limit added to one list belongs in the
// other as well.
constexpr ParameterId kLimits[] = {Param::PTHighStartLimit,           Param::PTHighEndLimit,
                                   Param::PARAMETER_PRHighStartLimit, Param::PARAMETER_PRHighEndLimit,
                                   Param::PCHighStartLimit,           Param::PCHighEndLimit};

void ShowCounterLimits(CDevicePage& page, CLimitEditor& editor, ParameterId initial, ParameterId full)
{
    // The two identifiers are captured by value because they are parameters of this function and
    // would be gone if the lambda ran after it returns; the page and the editor are references to
    // objects that live on.
    editor.ShowModel(page, {initial, full}, [&page, &editor, initial, full] {
        const double fullWarning = page.Support().GetUInt32Value(full);
        // The margin keeps the full marker off the end of the scale: 1000000 gives 1100000. Above
        // roughly 3.9 billion the margin would pass the ceiling, so the scale stops at 4294967295.
        editor.SetScale(0, std::min(fullWarning * kRoomAboveFullWarning, kCountCeiling));
        editor.Show(0, page.Support().GetUInt32Value(initial));
        editor.Show(1, fullWarning);
    });
}

// A counter beyond its initial warning blinks yellow, also beyond its full one.
void BlinkCounter(const CLimitEditor& editor)
{
    widgets::CLinearGauge& gauge = editor.Gauge();
    // The false leaves a value equal to a limit in the zone below: with limits of 900 and 1000,
    // 900 is green, while 901 and 1001 are yellow.
    const COLORREF zone =
        ZoneColour(gauge.GetValue(), Colour::kGreen,
                   {{editor.Value(0), Colour::kYellow, false}, {editor.Value(1), Colour::kYellow, false}});
    gauge.SetColour(widgets::CLinearGauge::kValuePointer, Blink(zone, gauge.GetColour(0), Colour::kGreen));
}

} // namespace

CHealth_Positioner_Pilot::CHealth_Positioner_Pilot(CGlobalSupport& support)
    : CDevicePage(support, IDD_HEALTH_PILOT, L"PILOTMENU")
{
}

void CHealth_Positioner_Pilot::OnInitDialog()
{
    m_response.Create(*this, CGlobalSupport::CreateLinearGauge(*this, IDC_RESPONSE_GAUGE, L"IDC_LINEAR_Spool_Sticking"),
                      kResponseLimits, kResponseMs, kResponseRule);
    m_cycles.Create(*this, CGlobalSupport::CreateLinearGauge(*this, IDC_CYCLES_GAUGE, L"IDC_LINEAR_Spool_Cycles"),
                    kCyclesLimits, kCycles, kCounterRule);
    m_travel.Create(*this, CGlobalSupport::CreateLinearGauge(*this, IDC_TRAVEL_GAUGE, L"IDC_LINEAR_Spool_Travel"),
                    kTravelLimits, kStrokes, kCounterRule);
    // The scale of a counter depends on its full warning, so a provisional one stands until
    // ShowCounterLimits fits it.
    for (CLimitEditor* counter : {&m_cycles, &m_travel})
        counter->SetScale(0, kCounterScaleBeforeRead);
    for (const auto& [id, picture] : {std::pair{IDC_RESPONSE_WARNING_MARK, kYellowMark},
                                      {IDC_RESPONSE_ALARM_MARK, kRedMark},
                                      {IDC_CYCLES_INITIAL_MARK, kYellowMark},
                                      {IDC_CYCLES_FULL_MARK, kOrangeMark},
                                      {IDC_TRAVEL_INITIAL_MARK, kYellowMark},
                                      {IDC_TRAVEL_FULL_MARK, kOrangeMark}})
        CGlobalSupport::CreateImageDisplay(*this, id, picture);
    ShowResetPicture(*this, IDC_CYCLES_RESET);
    ShowResetPicture(*this, IDC_TRAVEL_RESET);

    MapRequest(IDC_APPLY, &CHealth_Positioner_Pilot::Apply);
    // Retrieve is the same read as on opening and also ends in ShowLimits.
    MapRequest(IDC_RETRIEVE, &CHealth_Positioner_Pilot::ReadLimits);
    MapRequest(IDC_CYCLES_RESET, [this] { ResetCounter(*this, kPilotCyclesReset, [this] { EnableButtons(true); }); });
    MapRequest(IDC_TRAVEL_RESET, [this] { ResetCounter(*this, kPilotTravelReset, [this] { EnableButtons(true); }); });
}

void CHealth_Positioner_Pilot::EnableButtons(bool enable)
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_CYCLES_RESET, IDC_TRAVEL_RESET}, enable);
}

void CHealth_Positioner_Pilot::Open()
{
    Send(ReadEndOfBatchParameter(), Then(&CHealth_Positioner_Pilot::ReadLimits));
}

void CHealth_Positioner_Pilot::ReadLimits()
{
    Send(ReadList({std::begin(kLimits), std::end(kLimits)}), &CHealth_Positioner_Pilot::ShowLimits);
}

void CHealth_Positioner_Pilot::Poll()
{
    // The limits are left out, and ShowValues does not touch them, so a poll leaves entries in
    // progress alone.
    Send(ReadList({Param::PilotCyclesTrainStop, Param::PARAMETER_PilotResponseTime86, Param::PARAMETER_PilotTravel,
                   Param::PilotCycles}),
         &CHealth_Positioner_Pilot::ShowValues);
}

void CHealth_Positioner_Pilot::Apply()
{
    m_response.PutInto(*this, 0, Param::PARAMETER_PRHighStartLimit);
    m_response.PutInto(*this, 1, Param::PARAMETER_PRHighEndLimit);
    // The initial warning is sent too, although the user does not set it, so that it follows the
    // new full one.
    m_cycles.PutInto(*this, 0, Param::PCHighStartLimit);
    m_cycles.PutInto(*this, 1, Param::PCHighEndLimit);
    m_travel.PutInto(*this, 1, Param::PTHighEndLimit);
    m_travel.PutInto(*this, 0, Param::PTHighStartLimit);
    // ShowLimits also fits the counter scales to the new full warnings.
    Send(WriteList({Param::PARAMETER_PRHighStartLimit, Param::PARAMETER_PRHighEndLimit, Param::PCHighStartLimit,
                    Param::PTHighStartLimit, Param::PTHighEndLimit, Param::PCHighEndLimit}),
         &CHealth_Positioner_Pilot::ShowLimits);
}

void CHealth_Positioner_Pilot::ShowValues()
{
    const double response = Support().GetDoubleValue(Param::PARAMETER_PilotResponseTime86);
    ShowNumber(IDC_RESPONSE, response, 1);
    m_response.Gauge().SetValue(response);
    Item(IDC_CYCLES).SetText(Support().GetNumericText(Param::PilotCycles));
    m_cycles.Gauge().SetValue(Support().GetUInt32Value(Param::PilotCycles));
    const double travel = Support().GetDoubleValue(Param::PARAMETER_PilotTravel);
    // The text has no decimals, while the gauge gets the unrounded travel.
    ShowNumber(IDC_TRAVEL, travel, 0);
    m_travel.Gauge().SetValue(travel);
    // ShowLimits does this too, so the buttons come on after whichever reply is shown first, and
    // again after a poll.
    EnableButtons(true);
}

void CHealth_Positioner_Pilot::ShowLimits()
{
    m_response.ShowModel(*this, {Param::PARAMETER_PRHighEndLimit, Param::PARAMETER_PRHighStartLimit}, [this] {
        m_response.Show(1, Support().GetDoubleValue(Param::PARAMETER_PRHighEndLimit));
        m_response.Show(0, Support().GetDoubleValue(Param::PARAMETER_PRHighStartLimit));
    });
    ShowCounterLimits(*this, m_cycles, Param::PCHighStartLimit, Param::PCHighEndLimit);
    ShowCounterLimits(*this, m_travel, Param::PTHighStartLimit, Param::PTHighEndLimit);
    EnableButtons(true);
}

void CHealth_Positioner_Pilot::OnTick()
{
    widgets::CLinearGauge& gauge = m_response.Gauge();
    // With a warning at 50 and an alarm at 80, a response of 50 is green, 80 is still yellow and
    // 80.1 is red.
    const COLORREF zone =
        ZoneColour(gauge.GetValue(), Colour::kGreen,
                   {{m_response.Value(0), Colour::kYellow, false}, {m_response.Value(1), Colour::kRed, false}});
    gauge.SetColour(widgets::CLinearGauge::kValuePointer, Blink(zone, gauge.GetColour(0), Colour::kGreen));
    BlinkCounter(m_cycles);
    BlinkCounter(m_travel);
}
