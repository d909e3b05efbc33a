// Runs the stroke calibration: drives the valve shut and open, samples the position sensor at both ends, and keeps
// the new sensor range.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <cstdint>

namespace testbed {

/// CalibrationState passes through the phases of the run, half a second each, while CalStatus shows it in
/// progress. A write of 0 stops a run at once; so does any end, which gives the valve back to its command.
class CStrokeCalibration : public CBehaviour {
public:
    enum class Outcome {
        Success, ///< ends at 0 with the new range
        Failure, ///< ends at CALERROR with the given bits of CalErrStatus1, keeping the old range
        Abort,   ///< the positioner gives up by itself and ends at CALABORT
    };

    static constexpr int kStart = 1;
    static constexpr int kIdle = 0;
    static constexpr int kError = 81;
    static constexpr int kAborted = 82;

    using CBehaviour::CBehaviour;

    /// How the runs that follow end, until this is called again.
    void EndRunsWith(Outcome outcome, std::uint8_t errorBits = 0);
    bool IsRunning() const { return m_phase >= 0; }

    std::uint8_t CheckWrite(const VariableWrite& write) override;
    void OnWrite(ParameterId id) override;
    void OnAdvance(double seconds) override;

private:
    void Begin();
    void EnterPhase(int phase);
    void Finish();
    void Stop(int state);

    Outcome m_outcome = Outcome::Success;
    std::uint8_t m_errorBits = 0;
    int m_phase = -1;
    double m_secondsInPhase = 0;
};

} // namespace testbed
