// Records status flags as they come and go, in three histories that the host reads eight records at a time.
#pragma once

#include "testbed/positioner/CBehaviour.h"
#include "testbed/positioner/StatusFlags.h"

#include <array>
#include <deque>

namespace testbed {

/// The calibration history takes the calibrations' flags, the error history all other warnings and alarms, and the
/// event history every flag, but only while EventTimelineConfig is 1. Each starts with its newest record.
class CEventLog : public CBehaviour {
public:
    /// Starts with a few records from the valve's commissioning.
    explicit CEventLog(CPositioner& device);

    /// As if the flag had just come or gone.
    void Record(int flag, bool on);

    void OnWrite(ParameterId id) override;
    void BeforeRead(ParameterId id) override;
    void Update() override;

private:
    /// Flag, state, and the time from the second to the year.
    using Entry = std::array<int, 8>;

    struct History {
        ParameterId firstHalf; ///< of a block's variables
        ParameterId secondHalf;
        ParameterId readIndex;
        std::size_t blocks;
        std::size_t nextBlock = 0;
        std::deque<Entry> entries{};

        void Add(const Entry& entry);
    };

    std::array<History*, 3> Histories() { return {&m_events, &m_calibrations, &m_errors}; }
    void LoadNextBlock(History& history);

    History m_events{Param::EvtHistStatus_0, Param::EvtHistStatus_4, Param::EventHistoryReadIndex, 4};
    History m_calibrations{Param::CalHistStatus_0, Param::CalHistStatus_4, Param::CalibrationHistoryReadIndex, 5};
    History m_errors{Param::ErrHistStatus_0, Param::ErrHistStatus_4, Param::ErrorHistoryReadIndex, 25};
    FlagSet m_reported;
};

} // namespace testbed
