#include "gui/pages/health/CHealth_Positioner_TempHum.h"

#include "gui/pages/health/CHealth_Positioner_TempHumIds.h"
#include "gui/pages/health/HealthItems.h"
#include "gui/pages/health/Zones.h"
#include "platform/widgets/CLinearGauge.h"

namespace {

constexpr int kLowMarker = 1;
constexpr int kHighMarker = 2;

using Scale = CHealth_Positioner_TempHum::Scale;
constexpr Scale kCelsius{-50, 90, -40, 80};
constexpr Scale kFahrenheit{-58, 194, -40, 176};
// Until the unit is known.
constexpr Scale kUnknownUnit{-50, 200, 50, 100};

} // namespace

CHealth_Positioner_TempHum::CHealth_Positioner_TempHum(CGlobalSupport& support)
    : CDevicePage(support, IDD_HEALTH_TEMPERATURE, L"IDC_BTN_TEMP")
{
}

void CHealth_Positioner_TempHum::OnInitDialog()
{
    m_gauge = &CGlobalSupport::CreateLinearGauge(*this, IDC_TEMPERATURE_GAUGE, L"IDC_LINEAR_Pos_Temp");
    m_gauge->SetColour(widgets::CLinearGauge::kValuePointer, Colour::kGreen);
    // The limits follow the unit, so until it is known they are places only and show nothing.
    m_gauge->SetRange(kUnknownUnit.bottom, kUnknownUnit.top);
    m_gauge->AddPointer({.position = kUnknownUnit.low, .colour = Colour::kYellow, .known = false});
    m_gauge->AddPointer({.position = kUnknownUnit.high, .colour = Colour::kOrange, .known = false});
    CGlobalSupport::CreateImageDisplay(*this, IDC_LOW_WARNING_MARK, kYellowMark);
    CGlobalSupport::CreateImageDisplay(*this, IDC_HIGH_WARNING_MARK, kOrangeMark);
}

void CHealth_Positioner_TempHum::Open()
{
    Send(ReadList({Param::TEMPERATURE_units, kEndOfBatch}), &CHealth_Positioner_TempHum::ShowUnit);
}

void CHealth_Positioner_TempHum::Poll()
{
    Send(ReadList({Param::PARAMETER_TemperatureUser}), &CHealth_Positioner_TempHum::ShowTemperature);
}

void CHealth_Positioner_TempHum::ShowScale(const Scale& scale)
{
    m_gauge->SetRange(scale.bottom, scale.top);
    m_gauge->SetPosition(kLowMarker, scale.low);
    m_gauge->SetPosition(kHighMarker, scale.high);
}

// The limits are those of the electronics, so they follow the unit; the unit takes effect on the next visit.
void CHealth_Positioner_TempHum::ShowUnit()
{
    const std::wstring unit = Support().GetEnumText(Param::TEMPERATURE_units);
    for (int id : {IDC_TEMPERATURE_UNIT, IDC_LOW_WARNING_UNIT, IDC_HIGH_WARNING_UNIT})
        Item(id).SetText(unit);
    const Scale& scale = unit == L"\u00B0C" ? kCelsius : kFahrenheit;
    ShowScale(scale);
    ShowNumber(IDC_LOW_WARNING, scale.low, 1);
    ShowNumber(IDC_HIGH_WARNING, scale.high, 1);
}

void CHealth_Positioner_TempHum::ShowTemperature()
{
    const double temperature = Support().GetDoubleValue(Param::PARAMETER_TemperatureUser);
    ShowNumber(IDC_TEMPERATURE, temperature, 1);
    m_gauge->SetValue(temperature);
}

// A temperature on a limit is still within it. Neither a temperature nor limits that have not been read blink.
void CHealth_Positioner_TempHum::OnTick()
{
    if (!m_gauge->IsKnown(widgets::CLinearGauge::kValuePointer) || !m_gauge->IsKnown(kLowMarker))
        return;
    const COLORREF zone = ZoneColour(
        m_gauge->GetValue(), Colour::kRed,
        {{m_gauge->GetPosition(kLowMarker), Colour::kGreen}, {m_gauge->GetPosition(kHighMarker), Colour::kRed, false}});
    m_gauge->SetColour(widgets::CLinearGauge::kValuePointer, Blink(zone, m_gauge->GetColour(0), Colour::kGreen));
}
