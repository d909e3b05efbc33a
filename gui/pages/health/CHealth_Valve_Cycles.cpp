#include "gui/pages/health/CHealth_Valve_Cycles.h"

#include "gui/pages/health/CHealth_Valve_CyclesIds.h"
#include "gui/pages/health/CounterReset.h"
#include "gui/pages/health/HealthItems.h"
#include "gui/pages/health/Zones.h"
#include "platform/widgets/CLinearGauge.h"

namespace {

constexpr double kCountCeiling = 4294967295.0;
constexpr double kRoomAboveFullWarning = 1.1;
constexpr COLORREF kFullWarningColour = RGB(204, 153, 51);

constexpr NumberFormat kCount{.minimum = 0, .maximum = kCountCeiling, .step = 100, .pageStep = 1000};
constexpr NumberFormat kDeadband{.minimum = 0, .maximum = 100, .decimals = 1, .step = 1, .pageStep = 10};

// The markers wait at these places, showing no value, until the limits are read.
constexpr double kInitialStart = 50;
constexpr double kFullStart = 100;

constexpr Limit kCyclesLimits[] = {
    {IDC_CYCLES_INITIAL, CNumberField::kNoSpin, Colour::kYellow, false, kInitialStart},
    {IDC_CYCLES_FULL, IDC_CYCLES_FULL_SPIN, kFullWarningColour, true, kFullStart},
};
constexpr Limit kTravelLimits[] = {
    {IDC_TRAVEL_INITIAL, CNumberField::kNoSpin, Colour::kYellow, false, kInitialStart},
    {IDC_TRAVEL_FULL, IDC_TRAVEL_FULL_SPIN, kFullWarningColour, true, kFullStart},
};
// The user sets the full warning, the initial one follows at 90 %, and the scale ends a tenth above the full one.
constexpr LimitRule kCounterRule{
    .kind = LimitRule::Kind::Proportional, .growth = kRoomAboveFullWarning, .scaleFollows = true};

constexpr ParameterId kLimits[] = {Param::PARAMETER_TravelDeadband, Param::VTHighEndLimit,   Param::VTHighStartLimit,
                                   Param::PARAMETER_CycleDeadband,  Param::VCHighStartLimit, Param::VCHighEndLimit};

void ShowCounterLimits(CDevicePage& page, CLimitEditor& editor, ParameterId initial, ParameterId full)
{
    editor.ShowModel(page, {initial, full}, [&page, &editor, initial, full] {
        const double fullWarning = page.Support().GetUInt32Value(full);
        const double room = fullWarning * kRoomAboveFullWarning;
        editor.SetScale(0, room > kCountCeiling ? fullWarning : room);
        editor.Show(0, page.Support().GetUInt32Value(initial));
        editor.Show(1, fullWarning);
    });
}

// At or above a warning the counter blinks in its marker's colour.
void BlinkCounter(const CLimitEditor& editor)
{
    widgets::CLinearGauge& gauge = editor.Gauge();
    const COLORREF zone = ZoneColour(gauge.GetValue(), Colour::kGreen,
                                     {{editor.Value(0), gauge.GetColour(1)}, {editor.Value(1), gauge.GetColour(2)}});
    gauge.SetColour(widgets::CLinearGauge::kValuePointer, Blink(zone, gauge.GetColour(0), Colour::kGreen));
}

} // namespace

CHealth_Valve_Cycles::CHealth_Valve_Cycles(CGlobalSupport& support)
    : CDevicePage(support, IDD_HEALTH_VALVE_CYCLES, L"VALCYCANDTRAVMENU")
{
}

void CHealth_Valve_Cycles::OnInitDialog()
{
    m_cycles.Create(*this, CGlobalSupport::CreateLinearGauge(*this, IDC_CYCLES_GAUGE, L"IDC_LINEAR_CYCLES"),
                    kCyclesLimits, kCount, kCounterRule);
    m_travel.Create(*this, CGlobalSupport::CreateLinearGauge(*this, IDC_TRAVEL_GAUGE, L"IDC_LINEAR_VALVETRAVEL"),
                    kTravelLimits, kCount, kCounterRule);
    m_cycleDeadband.Create(*this, IDC_CYCLES_DEADBAND, IDC_CYCLES_DEADBAND_SPIN, kDeadband);
    m_travelDeadband.Create(*this, IDC_TRAVEL_DEADBAND, IDC_TRAVEL_DEADBAND_SPIN, kDeadband);
    for (const auto& [id, picture] : {std::pair{IDC_CYCLES_INITIAL_MARK, kYellowMark},
                                      {IDC_CYCLES_FULL_MARK, kAmberMark},
                                      {IDC_TRAVEL_INITIAL_MARK, kYellowMark},
                                      {IDC_TRAVEL_FULL_MARK, kAmberMark}})
        CGlobalSupport::CreateImageDisplay(*this, id, picture);
    ShowResetPicture(*this, IDC_CYCLES_RESET);
    ShowResetPicture(*this, IDC_TRAVEL_RESET);

    MapRequest(IDC_APPLY, &CHealth_Valve_Cycles::Apply);
    MapRequest(IDC_RETRIEVE, &CHealth_Valve_Cycles::Retrieve);
    MapRequest(IDC_CYCLES_RESET, [this] { ResetCounter(*this, kValveCyclesReset, [this] { EnableButtons(true); }); });
    MapRequest(IDC_TRAVEL_RESET, [this] { ResetCounter(*this, kValveTravelReset, [this] { EnableButtons(true); }); });
}

void CHealth_Valve_Cycles::EnableButtons(bool enable)
{
    EnableItems({IDC_CYCLES_RESET, IDC_TRAVEL_RESET, IDC_APPLY, IDC_RETRIEVE}, enable);
}

void CHealth_Valve_Cycles::Open()
{
    Send(ReadList({Param::VCHighStartLimit, Param::VTHighStartLimit, Param::VCHighEndLimit, Param::VTHighEndLimit,
                   Param::PARAMETER_TravelDeadband, Param::PARAMETER_TRAVEL_units, Param::PARAMETER_CycleDeadband,
                   kEndOfBatch}),
         &CHealth_Valve_Cycles::ShowLimits);
}

void CHealth_Valve_Cycles::Retrieve()
{
    Send(ReadList({std::begin(kLimits), std::end(kLimits)}), &CHealth_Valve_Cycles::ShowLimits);
}

void CHealth_Valve_Cycles::Apply()
{
    m_cycleDeadband.PutInto(*this, Param::PARAMETER_CycleDeadband);
    m_cycles.PutInto(*this, 0, Param::VCHighStartLimit);
    m_cycles.PutInto(*this, 1, Param::VCHighEndLimit);
    m_travelDeadband.PutInto(*this, Param::PARAMETER_TravelDeadband);
    m_travel.PutInto(*this, 0, Param::VTHighStartLimit);
    m_travel.PutInto(*this, 1, Param::VTHighEndLimit);
    Send(WriteList({std::begin(kLimits), std::end(kLimits)}), &CHealth_Valve_Cycles::ShowLimits);
}

void CHealth_Valve_Cycles::Poll()
{
    Send(ReadList({Param::PARAMETER_ValveTravel, Param::StrokeLength, Param::ValveCycles}),
         &CHealth_Valve_Cycles::ShowCounters);
}

void CHealth_Valve_Cycles::ShowLimits()
{
    m_cycleDeadband.ShowModel(Param::PARAMETER_CycleDeadband);
    ShowCounterLimits(*this, m_cycles, Param::VCHighStartLimit, Param::VCHighEndLimit);
    m_travelDeadband.ShowModel(Param::PARAMETER_TravelDeadband);
    ShowCounterLimits(*this, m_travel, Param::VTHighStartLimit, Param::VTHighEndLimit);
    Item(IDC_TRAVEL_UNIT).SetText(Support().GetEnumText(Param::PARAMETER_TRAVEL_units));
    EnableButtons(true);
}

void CHealth_Valve_Cycles::ShowCounters()
{
    const std::uint32_t cycles = Support().GetUInt32Value(Param::ValveCycles);
    Item(IDC_CYCLES).SetText(std::to_wstring(cycles));
    m_cycles.Gauge().SetValue(cycles);
    const std::uint32_t strokes = Support().GetUInt32Value(Param::PARAMETER_ValveTravel);
    Item(IDC_TRAVEL).SetText(std::to_wstring(strokes));
    m_travel.Gauge().SetValue(strokes);
    ShowNumber(IDC_ACCUMULATED_TRAVEL,
               Support().GetDoubleValue(Param::PARAMETER_ValveTravel) * Support().GetDoubleValue(Param::StrokeLength),
               1);
}

void CHealth_Valve_Cycles::OnTick()
{
    BlinkCounter(m_cycles);
    BlinkCounter(m_travel);
}
