/*
 * Keeps six temperatures in Celsius and the actuator's area in square inches, and derives from
 * them what is reported in the chosen units. The constructor reads the temperatures once, so the
 * device must hold its settings and their unit by then. Update works from the kept values each
 * time, so switching units back and forth adds up no rounding.
 */
#include "testbed/positioner/CUserUnits.h"

#include "testbed/positioner/CPositioner.h"
#include "testbed/positioner/Units.h"

namespace testbed {
namespace {

constexpr int kSquareCentimetres = 1;
constexpr double kSquareCentimetresPerSquareInch = 6.452;

double ToCelsius(double value, int unit)
{
    return unit == Unit::kFahrenheit ? (value - 32) / 1.8 : value;
}

} // namespace

CUserUnits::CUserUnits(CPositioner& device) : CBehaviour(device)
{
    const int unit = m_device.GetInt(Param::TEMPERATURE_units);
    for (std::size_t i = 0; i < kTemperatures.size(); ++i)
        m_celsius[i] = ToCelsius(m_device.Get(kTemperatures[i]), unit);
}

double CUserUnits::AreaFactor() const
{
    // Square centimetres per square inch, or 1 for any other unit code: 25 in² are reported as
    // 161.3 cm², and a written 161.3 is kept as 25.
    return m_device.GetInt(Param::AreaUnits) == kSquareCentimetres ? kSquareCentimetresPerSquareInch : 1.0;
}

void CUserUnits::OnWrite(ParameterId id)
{
    if (id == Param::ActuatorAreaUser)
        m_device.Set(Param::ActuatorAreaIn2, m_device.Get(Param::ActuatorAreaUser) / AreaFactor());
}

void CUserUnits::Update()
{
    const int unit = m_device.GetInt(Param::TEMPERATURE_units);
    for (std::size_t i = 0; i < kTemperatures.size(); ++i)
        m_device.Publish(kTemperatures[i], Unit::Convert(m_celsius[i], unit));
    m_device.Publish(Param::ActuatorAreaUser, m_device.Get(Param::ActuatorAreaIn2) * AreaFactor());
}

} // namespace testbed
