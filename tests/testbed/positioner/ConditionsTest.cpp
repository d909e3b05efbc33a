/*
 * Checks how a simulated positioner reports its conditions: the priority bit, the masks and the
 * paged error and event histories. The fixture gives each test a fresh device, on which flags are
 * raised, simulated time runs and the outcome is read back through parameters. A history read
 * starts at the block whose index was written beforehand, so the index is written before the first
 * read of a block.
 */
#include "testbed/positioner/CPositioner.h"
#include "testbed/positioner/StatusFlags.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testbed;

namespace {

constexpr int kSupplyLowAlarm = 122;
constexpr int kSoftwareError = 153;
constexpr int kMemoryError = 154;
constexpr unsigned kReadErrorHistory = 242;
constexpr unsigned kReadEventHistory = 238;
constexpr int kErrorHistoryBlocks = 25;

class Conditions : public testing::Test {
protected:
    // Half a second of simulated time passes first, so that flags and masks changed just before
    // the call have been evaluated when the bit is read.
    int PriorityBit()
    {
        device.Advance(500ms);
        return device.GetInt(Param::PriorityBit);
    }
    /// The flag and the state of the newest record of the block that the read returns.
    std::pair<int, int> ReadNewest(unsigned command, ParameterId firstStatus)
    {
        device.Execute(command);
        // Relies on the state having the id right after that of its flag.
        return {device.GetInt(firstStatus), device.GetInt(firstStatus + 1)};
    }

    CPositioner device;
};

TEST_F(Conditions, PriorityBitNamesTheGravestFlagThatIsNotMasked)
{
    EXPECT_EQ(PriorityBit(), 0);
    device.Set(Param::PSPsi, 5);
    SetFlag(device, kSoftwareError);
    EXPECT_EQ(PriorityBit(), kSupplyLowAlarm);

    // A cleared bit masks its flag: 0xFB is all ones but 0x04, the bit of the supply alarm, so the
    // software error moves up.
    device.Write(Param::ActuationStatusMask, 0xFB);
    EXPECT_EQ(PriorityBit(), kSoftwareError);
    EXPECT_TRUE(device.HasAnyBit(Param::ActuationStatus, 0x04)) << "a masked flag is still raised";

    device.Write(Param::MBoardMask, 0xFD);
    EXPECT_EQ(PriorityBit(), 0);
}

TEST_F(Conditions, HistoriesArePagedNewestFirstAndNumberTheirBlocks)
{
    SetFlag(device, kMemoryError);
    device.Advance(500ms);
    device.Write(Param::ErrorHistoryReadIndex, 0);
    EXPECT_EQ(ReadNewest(kReadErrorHistory, Param::ErrHistStatus_0), std::pair(kMemoryError, 1));
    EXPECT_EQ(device.GetInt(Param::ErrorHistoryReadIndex), 0);
    // Block 0 was read above, so these reads give blocks 1 to 24, and the 26th read wraps.
    for (int block = 1; block < kErrorHistoryBlocks; ++block) {
        device.Execute(kReadErrorHistory);
        EXPECT_EQ(device.GetInt(Param::ErrorHistoryReadIndex), block);
    }
    device.Execute(kReadErrorHistory);
    EXPECT_EQ(device.GetInt(Param::ErrorHistoryReadIndex), 0) << "and round again";
}

TEST_F(Conditions, EventHistoryRecordsOnlyWhileItsTimelineRunsAndCanBeCleared)
{
    device.Write(Param::EventTimelineConfig, 0);
    SetFlag(device, kMemoryError);
    device.Advance(500ms);
    device.Write(Param::EventHistoryReadIndex, 0);
    EXPECT_NE(ReadNewest(kReadEventHistory, Param::EvtHistStatus_0).first, kMemoryError);

    // Writing 2 empties the history and 1 starts the recording. The flag that is still raised is
    // not entered by this, so the newest record reads (0, 0).
    device.Write(Param::EventTimelineConfig, 2);
    device.Write(Param::EventTimelineConfig, 1);
    device.Write(Param::EventHistoryReadIndex, 0);
    EXPECT_EQ(ReadNewest(kReadEventHistory, Param::EvtHistStatus_0), std::pair(0, 0));

    // Lowering a flag is an event as well, recorded with state 0.
    SetFlag(device, kMemoryError, false);
    device.Advance(500ms);
    device.Write(Param::EventHistoryReadIndex, 0);
    EXPECT_EQ(ReadNewest(kReadEventHistory, Param::EvtHistStatus_0), std::pair(kMemoryError, 0));
}

} // namespace
