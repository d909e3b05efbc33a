/*
 * Checks the signature tests that a positioner runs on its valve: recording, reading out,
 * aborting, judging a partial stroke and keeping settings per slot. Start chooses a slot, fills in
 * its settings and then writes the code that sets the run going; simulated time carries it on.
 * Results are read from the slots of CSignatureTests and from the device's parameters.
 */
#include "testbed/positioner/CSignatureTests.h"

#include "testbed/positioner/CPositioner.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testbed;

namespace {

class SignatureTests : public testing::Test {
protected:
    CSignatureTests& Tests() { return device.Behaviour<CSignatureTests>(); }

    /// From 10 to 90 %, held 1 s after a ramp of 2 s: a direction of 4 s.
    void Start(int slot, int code, double timeLimit = 10, double hold = 1)
    {
        // The slot has to be chosen first, because the settings written next belong to the slot
        // chosen at that moment. The code comes last, since it starts the run with the settings as
        // they are.
        device.Write(Param::SignatureNumber, slot);
        for (const auto& [id, value] : {std::pair{Param::PARAMETER_StartPosition, 10.0},
                                        {Param::PARAMETER_StopPosition, 90.0},
                                        {Param::PARAMETER_HoldTime, hold},
                                        {Param::PARAMETER_RampTime, 2.0},
                                        {Param::PARAMETER_PST_TimeLimit, timeLimit}})
            device.Write(id, value);
        device.Write(Param::SignatureConfig, code);
    }

    CPositioner device;
};

TEST_F(SignatureTests, RecordsBothDirectionsIntoTheirSlotsAndHandsThemOutInBlocks)
{
    Start(5, 5);
    // Two directions of 4 s take 8 s, so the run is still under way after 3 s and over after 11 s.
    device.Advance(3s);
    EXPECT_TRUE(Tests().IsRunning());
    EXPECT_GT(device.Get(Param::SignaturePctComplete), 0);
    EXPECT_FALSE(device.HasAnyBit(Param::SignatureConfig, 0x02));
    device.Advance(8s);
    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_TRUE(device.HasAnyBit(Param::SignatureConfig, 0x02 | 0x04));
    EXPECT_DOUBLE_EQ(device.Get(Param::SignaturePctComplete), 100);

    // The way out goes to the chosen slot and the way back to the next one.
    const auto& way = Tests().GetSlot(5).points;
    const auto& back = Tests().GetSlot(6).points;
    ASSERT_EQ(way.size(), 208u);
    ASSERT_EQ(back.size(), 208u);
    EXPECT_DOUBLE_EQ(way.front().command, 10);
    EXPECT_DOUBLE_EQ(way.back().command, 90);
    EXPECT_DOUBLE_EQ(back.back().command, 10);
    // Half way up the ramp the valve lags behind its command, and the actuator's pressures follow it.
    EXPECT_LT(way[100].position, way[100].command);
    EXPECT_NE(way[10].portA, way[150].portA);

    device.Write(Param::SignatureReadIndex, 0);
    for (int block = 0; block <= CSignatureTests::kLastBlock; ++block) {
        device.Execute(214);
        ASSERT_EQ(device.GetInt(Param::SignatureReadIndex), block);
    }
    // Slot 5 is still the chosen one, so the last block ends with the last point of the way out.
    EXPECT_NEAR(device.Get(Param::SIGPOS_4), way.back().position, 0.01);
}

TEST_F(SignatureTests, AnAbortGivesTheValveBackToItsCommand)
{
    Start(5, 1);
    device.Advance(3s);
    // The run steers the valve through the override. Without this check, the one after the abort
    // could pass on a run that had never begun.
    ASSERT_TRUE(device.TargetOverride().has_value());
    device.Write(Param::SignatureConfig, 34);
    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_FALSE(device.TargetOverride().has_value());
    EXPECT_TRUE(Tests().GetSlot(5).points.empty());
}

TEST_F(SignatureTests, APartialStrokeTestPassesOrFailsAgainstItsTimeLimit)
{
    // The same stroke passes with 10 s allowed and fails with 0.5 s, which is shorter than the
    // ramp of 2 s alone.
    for (const auto& [limit, result] : {std::pair{10.0, 1}, {0.5, 2}}) {
        // Held long enough, the valve comes within reach of the stop.
        Start(4, 129, limit, 4);
        // A hold of 4 s on either side of the 2 s ramp makes a direction of 10 s, so 12 s are
        // enough.
        device.Advance(12s);
        const auto& slot = Tests().GetSlot(4);
        EXPECT_EQ(slot.pstResult, static_cast<unsigned>(result)) << limit;
        EXPECT_GT(slot.targetSeconds, slot.breakawaySeconds);
        EXPECT_DOUBLE_EQ(device.Get(Param::PST_RESULT), result);
    }
}

TEST_F(SignatureTests, ChoosingASlotShowsItsSettingsAndStamp)
{
    Start(1, 1);
    device.Advance(10s);
    device.Write(Param::SignatureNumber, 5);
    // This 7 goes to slot 5; slot 1 must still show the 1 s it was run with.
    device.Write(Param::PARAMETER_HoldTime, 7);
    device.Write(Param::SignatureNumber, 1);
    EXPECT_DOUBLE_EQ(device.Get(Param::PARAMETER_HoldTime), 1);
    EXPECT_DOUBLE_EQ(device.Get(Param::SigDateTimeStampYr), device.Get(Param::CurrentDateTimeYr));
}

} // namespace
