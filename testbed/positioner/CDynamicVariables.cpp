/*
 * When the host reads a slot's unit, the code assigned to that slot selects a row of the
 * measurement table, and unit and value are both published from it. The figures are thus as fresh
 * as the read, and no Update is involved. Reading a value alone refreshes nothing, so the order of
 * unit before value matters.
 */
#include "testbed/positioner/CDynamicVariables.h"

#include "testbed/positioner/CPositioner.h"
#include "testbed/positioner/Units.h"

#include <iterator>

namespace testbed {
namespace {

// One row tells where a measurement is stored and how it is shown.
struct Measurement {
    ParameterId value;
    int unit = Unit::kNone;
    // When set, the unit is read from this parameter and the fixed unit is ignored.
    std::optional<ParameterId> unitSetting{};
    // Brings the stored number to the published unit: a response time stored as 850 goes out as
    // 0.85 s.
    double scale = 1;
};

// By device variable code.
constexpr Measurement kMeasurements[] = {
    {Param::PARAMETER_Loop_Current, Unit::kMilliampere},
    {Param::PARAMETER_command_perc, Unit::kPercent},
    {Param::PARAMETER_CmdPctDigital, Unit::kPercent},
    {Param::PARAMETER_CmdPct, Unit::kPercent},
    {Param::PARAMETER_CmdPctTarget, Unit::kPercent},
    {Param::position_percent_range, Unit::kPercent},
    {Param::PARAMETER_DevPct, Unit::kPercent},
    {Param::PilotCmdPct, Unit::kPercent},
    {Param::PilotPsnPct, Unit::kPercent},
    {.value = Param::PARAMETER_TemperatureUser, .unitSetting = Param::TEMPERATURE_units},
    {Param::PARAMETER_ActuationRatio, Unit::kPercent},
    {.value = Param::PARAMETER_PilotResponseTime86, .unit = Unit::kSeconds, .scale = 0.001},
    {.value = Param::PneumaticLeakUser, .unitSetting = Param::HartFlowUnits},
    {.value = Param::PS_Supply, .unitSetting = Param::UNITS_Press},
    {.value = Param::PDUser, .unitSetting = Param::UNITS_Press},
    {.value = Param::PS_PortA, .unitSetting = Param::UNITS_Press},
    {.value = Param::PS_PortB, .unitSetting = Param::UNITS_Press},
    {.value = Param::FrictionUser, .unitSetting = Param::HartForceUnits},
};

struct Slot {
    ParameterId code;
    ParameterId unit;
    ParameterId value;
};

// Slot 3 stands here twice because two value variables share its unit; reading that unit must fill
// both, so BeforeRead does not stop at its first match.
constexpr Slot kSlots[] = {
    {Param::PriVarSlot0, Param::pv_unit, Param::pv_value},
    {Param::PriVarSlot1, Param::sv_unit, Param::sv_value},
    {Param::PriVarSlot2, Param::tv_unit, Param::tv_value},
    {Param::PriVarSlot3, Param::qv_unit, Param::qv_value},
    {Param::DevVarSlot00, Param::Slot0Unit, Param::Slot0Value},
    {Param::DevVarSlot01, Param::Slot1Unit, Param::Slot1Value},
    {Param::DevVarSlot02, Param::Slot2Unit, Param::Slot2Value},
    {Param::DevVarSlot03, Param::Slot3Unit, Param::Slot3Value},
    {Param::DevVarSlot03, Param::Slot3Unit, Param::Cmd33Slot3Value},
};

void Fill(CPositioner& device, const Slot& slot)
{
    const int code = device.GetInt(slot.code);
    // The codes index the table, so its order must not change. Codes from 18 up have no row and
    // give no unit and a value of 0.
    if (code >= std::ssize(kMeasurements)) {
        device.Publish(slot.unit, Unit::kNone);
        device.Publish(slot.value, 0);
        return;
    }
    const Measurement& measurement = kMeasurements[code];
    device.Publish(slot.unit, measurement.unitSetting ? device.GetInt(*measurement.unitSetting) : measurement.unit);
    device.Publish(slot.value, device.Get(measurement.value) * measurement.scale);
}

} // namespace

// Every command sends a slot's unit before its value.
void CDynamicVariables::BeforeRead(ParameterId id)
{
    for (const Slot& slot : kSlots)
        if (slot.unit == id)
            Fill(m_device, slot);
}

} // namespace testbed
