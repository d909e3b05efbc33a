#include "testbed/positioner/CStrokeCalibration.h"

#include "testbed/positioner/CPositioner.h"

#include <array>
#include <iterator>

namespace testbed {
namespace {

struct Phase {
    int state;
    std::optional<double> target; ///< where the valve is driven from this phase on
};

// Shut, sample, open, sample, then set the ranges and the inner loop offset and give control back.
constexpr Phase kPhases[] = {
    {21, {}}, {22, 0.0}, {23, {}}, {24, {}}, {25, {}},   {26, {}}, {29, 100.0}, {30, {}},
    {31, {}}, {32, {}},  {33, {}}, {50, {}}, {51, 50.0}, {52, {}}, {53, {}},
};
constexpr int kPhaseCount = static_cast<int>(std::size(kPhases));
constexpr double kSecondsPerPhase = 0.5;

constexpr unsigned kStrokeInProgress = 0x01; // of CalStatus
constexpr unsigned kStrokeErrors = 0x3F;     // of CalErrStatus1
constexpr unsigned kStrokeRequired = 0x04;   // of StartUpStatus

// What the position sensor gives at the ends of the stroke, on both of its converters.
constexpr int kCount16Shut = 14400;
constexpr int kCount16Open = 49600;
constexpr int kCount12Shut = 900;
constexpr int kCount12Open = 3100;

} // namespace

void CStrokeCalibration::EndRunsWith(Outcome outcome, std::uint8_t errorBits)
{
    m_outcome = outcome;
    m_errorBits = errorBits;
}

// The page starts a run with 1 and ends one with 0; the other states are the positioner's own.
std::uint8_t CStrokeCalibration::CheckWrite(const VariableWrite& write)
{
    if (write.id != Param::CalibrationState)
        return ResponseCode::kSuccess;
    return write.value == kStart || write.value == kIdle ? ResponseCode::kSuccess : ResponseCode::kInvalidSelection;
}

void CStrokeCalibration::OnWrite(ParameterId id)
{
    if (id != Param::CalibrationState)
        return;
    if (m_device.GetInt(Param::CalibrationState) == kStart)
        Begin();
    else
        Stop(kIdle);
}

void CStrokeCalibration::Begin()
{
    m_device.SetBits(Param::CalErrStatus1, kStrokeErrors, false);
    m_device.SetBits(Param::CalStatus, kStrokeInProgress);
    EnterPhase(0);
}

void CStrokeCalibration::EnterPhase(int phase)
{
    m_phase = phase;
    m_secondsInPhase = 0;
    m_device.Set(Param::CalibrationState, kPhases[phase].state);
    if (kPhases[phase].target)
        m_device.OverrideTarget(kPhases[phase].target);
}

void CStrokeCalibration::OnAdvance(double seconds)
{
    if (!IsRunning())
        return;
    m_secondsInPhase += seconds;
    if (m_secondsInPhase + 1e-9 < kSecondsPerPhase)
        return;
    if (m_phase + 1 < kPhaseCount)
        EnterPhase(m_phase + 1);
    else
        Finish();
}

void CStrokeCalibration::Finish()
{
    switch (m_outcome) {
    case Outcome::Success:
        m_device.Set(Param::PsnAdc16Cnt0Pct, kCount16Shut);
        m_device.Set(Param::PsnAdc16Cnt100Pct, kCount16Open);
        m_device.Set(Param::PsnAdc12Cnt0Pct, kCount12Shut);
        m_device.Set(Param::PsnAdc12Cnt100Pct, kCount12Open);
        m_device.SetBits(Param::StartUpStatus, kStrokeRequired, false);
        return Stop(kIdle);
    case Outcome::Failure: m_device.SetBits(Param::CalErrStatus1, m_errorBits); return Stop(kError);
    case Outcome::Abort: return Stop(kAborted);
    }
}

void CStrokeCalibration::Stop(int state)
{
    if (IsRunning())
        m_device.OverrideTarget(std::nullopt);
    m_phase = -1;
    m_device.Set(Param::CalibrationState, state);
    m_device.SetBits(Param::CalStatus, kStrokeInProgress, false);
}

} // namespace testbed
