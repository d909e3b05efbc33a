/*
 * While recording is on, each second of device time adds one count to a deviation histogram, one
 * to the position histogram and one to the friction histogram. The host sees one histogram at a
 * time: it sets the read number, and each table variable is filled from that histogram as it is
 * read. Sampling leaves the training histograms alone.
 */
#include "testbed/positioner/CHistograms.h"

#include "testbed/positioner/CPositioner.h"

#include <algorithm>
#include <cmath>

namespace testbed {
namespace {

constexpr double kSampleSeconds = 1;
// The friction histogram's bins are this many lbf per square inch of actuator: one each up to ten, then two each.
constexpr double kFrictionFineBins = 10;
// Where the bins of the position histogram end, in % of travel.
constexpr double kPositionBinEnds[] = {2, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95};
constexpr double kDeviationAroundHalfWidth = 5;

int Bin(double value, int last)
{
    return std::clamp(static_cast<int>(std::floor(value)), 0, last);
}

} // namespace

CHistograms::CHistograms(CPositioner& device) : CBehaviour(device)
{
    // As the positioner recorded its friction while it was trained.
    m_training[kFriction] = {0, 0, 2, 10, 30, 40, 12, 5, 1, 0, 0, 0, 0, 0, 0, 0};
}

void CHistograms::OnAdvance(double seconds)
{
    if (!recording)
        return;
    m_sinceSample += seconds;
    // The remainder is carried over: 2.5 s take two samples and leave 0.5 s.
    for (; m_sinceSample >= kSampleSeconds; m_sinceSample -= kSampleSeconds)
        Sample();
}

void CHistograms::Sample()
{
    const double deviation = m_device.Get(Param::PARAMETER_DevPct);
    // The outer histograms have bins of 10 %: -37 falls into bin 6 of the lower one. Between them
    // each whole percent has its bin: -1.2 rounds to -1 and falls into bin 4.
    if (deviation <= -kDeviationAroundHalfWidth)
        ++m_current[kDeviationBelow][Bin((deviation + 100) / 10, 9)];
    else if (deviation >= kDeviationAroundHalfWidth)
        ++m_current[kDeviationAbove][Bin(deviation / 10, 9)];
    else
        ++m_current[kDeviationAround][Bin(std::round(deviation) + kDeviationAroundHalfWidth, 10)];

    const double position = m_device.Valve().Position();
    // A position on a boundary belongs to the bin above it: 10 % counts in bin 2, and 95 % or more
    // in bin 11.
    const auto end = std::ranges::upper_bound(kPositionBinEnds, position);
    ++m_current[kPosition][end - std::begin(kPositionBinEnds)];

    // The lower bound of 1 avoids a division by zero when no area is set.
    const double perArea = m_device.Get(Param::FrictionLbf) / std::max(m_device.Get(Param::ActuatorAreaIn2), 1.0);
    const double fine = std::min(perArea, kFrictionFineBins);
    // 14 lbf per square inch give 10 + 4 / 2 = bin 12; the last bin takes everything higher.
    ++m_current[kFriction][Bin(fine + (perArea - fine) / 2, kBins - 1)];
}

void CHistograms::OnWrite(ParameterId id)
{
    if (id != Param::HistogramConfig || m_device.GetInt(Param::HistogramConfig) != 1)
        return;
    // Clears only the histogram that the read number selects, then resets the request to 0.
    m_current.at(m_device.GetInt(Param::HistogramReadNumber)).fill(0);
    m_device.Set(Param::HistogramConfig, 0);
}

void CHistograms::BeforeRead(ParameterId id)
{
    if (id >= Param::HistogramTable0 && id <= Param::HistogramTable15)
        m_device.Set(id, m_current.at(m_device.GetInt(Param::HistogramReadNumber))[id - Param::HistogramTable0]);
    else if (id >= Param::TrainingHistogramTable0 && id <= Param::TrainingHistogramTable15)
        m_device.Set(id, m_training.at(
                             m_device.GetInt(Param::TrainingHistogramReadNumber))[id - Param::TrainingHistogramTable0]);
}

} // namespace testbed
