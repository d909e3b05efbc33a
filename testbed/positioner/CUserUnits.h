// Keeps the recorded temperatures and the actuator's area in the units that the user has chosen.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <array>

namespace testbed {

/// The positioner records in degrees Celsius and square inches; a changed unit changes the numbers it reports, and an
/// area written in the user's unit is kept in square inches.
class CUserUnits : public CBehaviour {
public:
    explicit CUserUnits(CPositioner& device);

    void OnWrite(ParameterId id) override;
    void Update() override;

    static constexpr std::array kTemperatures = {
        Param::PARAMETER_LifetimeTemperatureMax, Param::PARAMETER_LifetimeTemperatureMin,
        Param::PARAMETER_ResetTemperatureMax,    Param::PARAMETER_ResetTemperatureMin,
        Param::PARAMETER_PowerTemperatureMax,    Param::PARAMETER_PowerTemperatureMin,
    };

private:
    double AreaFactor() const;

    std::array<double, kTemperatures.size()> m_celsius{};
};

} // namespace testbed
