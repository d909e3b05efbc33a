// The valve and its double-acting, spring-return actuator under the positioner's closed loop.
#pragma once

namespace testbed {

struct ValveProperties {
    double lagSeconds = 0.6; ///< time constant of the stem following its target
    double hysteresis = 0;   ///< % between the positions that a rising and a falling target come to
    double deadBand = 0;     ///< % by which the target must change before the valve takes notice
    double offset = 0;       ///< % by which the valve settles above its target
    double frictionLbf = 45;
    double forceRateLbf = 600; ///< per second: how fast the actuator builds up force against friction
    double springPreloadLbf = 150;
    double springRateLbf = 4; ///< per % of travel
    double areaIn2 = 25;
    double supplyPsi = 60;
    bool stuck = false;
};

/// Positions are % of the stroke, between the stops at 0 and 100. A copy can be run ahead to compute a whole curve.
class CValve {
public:
    ValveProperties properties;

    /// Puts the valve at rest at a position.
    void PlaceAt(double position);
    void Follow(double target, double seconds);

    double Position() const { return m_position; }

    double SpringForceLbf() const;
    /// What the air exerts: the spring's force and the part of the friction that has been taken up.
    double ActuatorForceLbf() const { return SpringForceLbf() + m_frictionForce; }
    double DifferentialPsi() const { return ActuatorForceLbf() / properties.areaIn2; }
    double PortAPsi() const;
    double PortBPsi() const;

private:
    double RestingPositionFor(double target);
    double TakeUpFriction(double direction, double seconds);

    double m_position = 50;
    double m_noticedTarget = 50; ///< behind the dead band
    double m_demand = 50;        ///< behind the hysteresis
    double m_frictionForce = 0;  ///< positive while opening
};

} // namespace testbed
