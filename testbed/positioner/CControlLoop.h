// Turns the analog or digital command into the valve's target and moves the valve.
#pragma once

#include "testbed/positioner/CBehaviour.h"

namespace testbed {

class CControlLoop : public CBehaviour {
public:
    using CBehaviour::CBehaviour;

    /// The bits of Param::ControlEnable.
    static constexpr unsigned kDigitalCommand = 0x01;
    static constexpr unsigned kOutOfService = 0x02;

    void OnAdvance(double seconds) override;
    void Update() override;

private:
    enum class Shutoff { None, Closed, Open };

    double AnalogCommand() const;
    double SelectCommand(double analog) const;
    double Characterize(double command) const;
    double FollowCustomCurve(double command) const;
    double Limit(double target);

    double m_target = 0;
    Shutoff m_shutoff = Shutoff::None;
};

} // namespace testbed
