// The histograms that the positioner keeps of its deviation, its position and its friction, shown one at a time.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <array>

namespace testbed {

class CHistograms : public CBehaviour {
public:
    static constexpr int kBins = 16;
    static constexpr int kCount = 16;
    using Bins = std::array<double, kBins>;

    // The histograms that the positioner fills.
    static constexpr int kDeviationBelow = 0; ///< deviations of -5 % and less
    static constexpr int kDeviationAround = 1;
    static constexpr int kDeviationAbove = 2; ///< deviations of 5 % and more
    static constexpr int kPosition = 3;
    static constexpr int kFriction = 5;

    explicit CHistograms(CPositioner& device);

    /// Off, the histograms keep what they hold, for a test that needs exact counts.
    bool recording = true;

    /// Once a second of the clock each histogram takes a sample.
    void OnAdvance(double seconds) override;
    void OnWrite(ParameterId id) override;
    void BeforeRead(ParameterId id) override;

    const Bins& Current(int number) const { return m_current.at(number); }
    void SetCurrent(int number, const Bins& bins) { m_current.at(number) = bins; }
    void SetTraining(int number, const Bins& bins) { m_training.at(number) = bins; }

private:
    void Sample();

    std::array<Bins, kCount> m_current{};
    std::array<Bins, kCount> m_training{};
    double m_sinceSample = 0;
};

} // namespace testbed
