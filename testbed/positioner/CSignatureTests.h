// The positioner's signature tests: it runs a ramp, step or partial stroke test on its valve, records it into one of
// its slots together with the settings and a time stamp, and hands the record out in blocks of four points.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <array>
#include <optional>
#include <vector>

namespace testbed {

class CSignatureTests : public CBehaviour {
public:
    static constexpr int kSlots = 7;
    static constexpr int kPoints = 208;
    static constexpr int kPointsPerBlock = 4;
    static constexpr int kLastBlock = kPoints / kPointsPerBlock - 1;
    /// Before it records, the positioner brings the valve to the start and lets it settle.
    static constexpr double kSettleSeconds = 2;
    /// The command stays at the start this long into the record, so that the curve shows where it came from.
    static constexpr double kLeadSeconds = 0.5;

    struct Point {
        double command = 0;
        double position = 0;
        double pilotCommand = 0;
        double pilotPosition = 0;
        double portA = 0;
        double portB = 0;
        double supply = 0;
    };

    struct Settings {
        double start = 0;
        double stop = 100;
        double hold = 1;
        double rampTime = 1;
        double timeLimit = 10;
    };

    /// What a slot keeps of the last test recorded into it.
    struct Slot {
        Settings settings;
        unsigned config = 0;
        std::array<double, 6> stamp{}; ///< second, minute, hour, day, month, year as the positioner's clock had them
        double breakawaySeconds = 0;
        double targetSeconds = 0;
        unsigned pstResult = 0;
        std::vector<Point> points;
    };

    explicit CSignatureTests(CPositioner& device);

    void OnWrite(ParameterId id) override;
    void BeforeRead(ParameterId id) override;
    void OnAdvance(double seconds) override;

    /// The valve is under the test's command: from the start until the record is complete or the test aborted.
    bool IsRunning() const { return m_run.has_value(); }
    const Slot& GetSlot(int number) const { return m_slots.at(number); }
    Slot& GetSlot(int number) { return m_slots.at(number); }
    /// How many tests have been started, for a test that wants to know that none was.
    int StartCount() const { return m_starts; }
    /// A fault: the read index stays where it was written, so every read brings the same block.
    void HoldReadIndex(bool hold) { m_holdReadIndex = hold; }

private:
    struct Run {
        int slot;
        unsigned code;
        Settings settings;
        bool bidirectional;
        double elapsed = -kSettleSeconds; ///< of the record; negative while the valve settles
        double pilotPosition = 50;
        double lastPosition = 0; ///< of the step before, so that points between two steps lie between
        double lastElapsed = 0;
        std::vector<Point> way;  ///< from start to stop
        std::vector<Point> back; ///< from stop to start, for a bi-directional test
    };

    Settings ReadSettings() const;
    void SelectSlot(int number);
    void Start(unsigned code);
    void Abort();
    void Finish();
    void Record(Run& run, double seconds);
    double DirectionSeconds(const Settings& settings) const;
    double CommandAt(const Settings& settings, double seconds, bool back) const;
    double TotalSeconds(const Run& run) const;

    std::array<Slot, kSlots> m_slots;
    int m_selected = 5;
    int m_nextBlock = 0;
    std::optional<Run> m_run;
    int m_starts = 0;
    bool m_holdReadIndex = false;
};

} // namespace testbed
