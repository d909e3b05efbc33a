/*
 * Derives the positioner's measured values from the state of the valve and publishes them as
 * device parameters. Update runs four independent groups: none reads a parameter that another
 * publishes, so their order is free. Values shown in the user's units are converted anew from the
 * base value each time, so a changed unit setting takes effect at the next update.
 */
#include "testbed/positioner/CSensors.h"

#include "testbed/positioner/CPositioner.h"
#include "testbed/positioner/Units.h"

namespace testbed {
namespace {

/// What a converter gives at the start of its scale, and for each unit above it. These are the sensors' own
/// figures: a calibration records them and does not change them.
struct Converter {
    double atZero;
    double perUnit;

    // A straight line: 20 psi gives 6500 + 300 * 20 = 12500 counts, and a position of 50 % gives
    // 900 + 22 * 50 = 2000.
    double Count(double value) const { return atZero + perUnit * value; }
};

constexpr Converter kPressureConverter{6500, 300}; // psi
constexpr Converter kPositionConverter{900, 22};   // %
constexpr Converter kPilotConverter{1200, 16};     // %
constexpr Converter kCurrentConverter{0, 160};     // mA

} // namespace

void CSensors::Update()
{
    UpdatePressures();
    UpdateForces();
    UpdateCounts();
    UpdateAmbient();
}

void CSensors::UpdatePressures()
{
    const CValve& valve = m_device.Valve();
    const int unit = m_device.GetInt(Param::UNITS_Press);
    // Both parameters of a pair come from the same psi value, and the unit is read once, so all
    // four pairs agree.
    const auto publish = [&](ParameterId inPsi, ParameterId inUserUnit, double psi) {
        m_device.Publish(inPsi, psi);
        m_device.Publish(inUserUnit, Unit::Convert(psi, unit));
    };
    publish(Param::PSPsi, Param::PS_Supply, valve.properties.supplyPsi);
    publish(Param::PAPsi, Param::PS_PortA, valve.PortAPsi());
    publish(Param::PBPsi, Param::PS_PortB, valve.PortBPsi());
    // Port A minus port B, hence negative while B has the higher pressure.
    publish(Param::PDPsi, Param::PDUser, valve.PortAPsi() - valve.PortBPsi());
}

void CSensors::UpdateForces()
{
    const CValve& valve = m_device.Valve();
    m_device.Publish(Param::PARAMETER_ForcePressure, valve.ActuatorForceLbf());
    m_device.Publish(Param::PARAMETER_ForceSpring, valve.SpringForceLbf());
    // The net force is what remains of the pressure force after the spring's share.
    m_device.Publish(Param::PARAMETER_ForceActuator, valve.ActuatorForceLbf() - valve.SpringForceLbf());
    m_device.Publish(Param::FrictionLbf, valve.properties.frictionLbf);
    m_device.Publish(Param::FrictionUser,
                     Unit::Convert(valve.properties.frictionLbf, m_device.GetInt(Param::HartForceUnits)));
}

void CSensors::UpdateCounts()
{
    const CValve& valve = m_device.Valve();
    // Counts are computed from psi, percent and mA, so the user's choice of units never moves
    // them.
    m_device.Publish(Param::PsAdc16, kPressureConverter.Count(valve.properties.supplyPsi));
    m_device.Publish(Param::PaAdc16, kPressureConverter.Count(valve.PortAPsi()));
    m_device.Publish(Param::PbAdc16, kPressureConverter.Count(valve.PortBPsi()));
    m_device.Publish(Param::PsnAdc12, kPositionConverter.Count(valve.Position()));
    m_device.Publish(Param::HallAdc12, kPilotConverter.Count(m_device.Get(Param::PilotPsnPct)));
    m_device.Publish(Param::CmdAdc12, kCurrentConverter.Count(m_device.Get(Param::PARAMETER_Loop_Current)));
}

void CSensors::UpdateAmbient()
{
    m_device.Publish(Param::PARAMETER_TemperatureUser,
                     Unit::Convert(m_device.Get(Param::TemperatureC), m_device.GetInt(Param::TEMPERATURE_units)));
    m_device.Publish(Param::PneumaticLeakUser,
                     Unit::Convert(m_device.Get(Param::PneumaticLeakScfm), m_device.GetInt(Param::HartFlowUnits)));
}

} // namespace testbed
