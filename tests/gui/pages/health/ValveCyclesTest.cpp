/*
 * Checks the warning limits, deadbands and counters for valve cycles and travel. SetUp stores
 * known limits in the device before it shows the page, so that the entries open with them. The
 * tests type limits, move the simulated valve, reset counters or let the frame write a limit, then
 * compare the entries and gauges with what the device holds. A typed value belongs to the page
 * until Apply sends it to the device.
 */
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/health/CHealth_Valve_CyclesIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;

class ValveCyclesPage : public Test, public test::CPageDriver {
protected:
    void SetUp() override
    {
        Device().Set(Param::VCHighStartLimit, 500000);
        Device().Set(Param::VCHighEndLimit, 1000000);
        Device().Set(Param::VTHighStartLimit, 25000);
        Device().Set(Param::VTHighEndLimit, 50000);
        Device().Set(Param::PARAMETER_CycleDeadband, 1);
        Device().Set(Param::PARAMETER_TravelDeadband, 0.5);
        Show(ViewId::ValveCycles);
    }

    double GaugeTop(int id) const { return widgets::Inspect<widgets::GaugeState>(Item(id).Handle())->maximum; }
};

TEST_F(ValveCyclesPage, TheInitialWarningFollowsTheFullOneAndTheScaleMakesRoomAboveIt)
{
    EXPECT_EQ(Text(IDC_CYCLES_INITIAL), L"500000"); // as the device holds it
    // The scale ends a tenth above the full warning: 1000000 × 1.1 = 1100000.
    EXPECT_EQ(GaugeTop(IDC_CYCLES_GAUGE), 1100000);
    Type(IDC_CYCLES_FULL, L"1000");
    // Typing a full warning sets the initial one to nine tenths of it, here 900. The pair that was
    // loaded, 500000 and 1000000, was left as it stood.
    EXPECT_EQ(Text(IDC_CYCLES_INITIAL), L"900");
    EXPECT_EQ(GaugeTop(IDC_CYCLES_GAUGE), 1100);
    Type(IDC_TRAVEL_FULL, L"5000000000");
    // The limit is held to 4294967295, the largest unsigned 32-bit number. The gauge ends there
    // too, with no tenth added.
    EXPECT_EQ(Text(IDC_TRAVEL_FULL), L"4294967295");
    EXPECT_EQ(GaugeTop(IDC_TRAVEL_GAUGE), 4294967295.0);
    for (const auto& [typed, shown] : {std::pair{L"150", L"100"}, {L"-5", L"0"}, {L"12.34", L"12.3"}}) {
        Type(IDC_CYCLES_DEADBAND, typed);
        EXPECT_EQ(Text(IDC_CYCLES_DEADBAND), shown);
    }

    Press(IDC_APPLY);
    // Nine tenths of 4294967295 is 3865470565.5, written without its fraction. The travel deadband
    // is written too, though it was not edited, and ElementsAre also fixes the order of the six
    // writes.
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::PARAMETER_TravelDeadband, 0.5), Wrote(Param::VTHighEndLimit, 4294967295.0),
                            Wrote(Param::VTHighStartLimit, 3865470565), Wrote(Param::PARAMETER_CycleDeadband, 12.3),
                            Wrote(Param::VCHighStartLimit, 900), Wrote(Param::VCHighEndLimit, 1000)));
    Tick(3);
    SavePicture(L"ValveCycles");
}

TEST_F(ValveCyclesPage, CountersGrowAsTheValveMovesAndAResetClearsOnlyItsOwn)
{
    const double cycles = Device().Get(Param::ValveCycles);
    const double travel = Device().Get(Param::PARAMETER_ValveTravel);
    // 30 + 4 × 60 % of the stroke, in whole strokes
    for (double target : {80, 20, 80, 20, 80}) {
        Device().OverrideTarget(target);
        // The valve needs these ticks to reach its target; turning back earlier would shorten the
        // travel that is summed up below.
        Tick(10);
    }
    // Five targets make four reversals, from 80 to 20 and back twice, and each adds one cycle.
    EXPECT_EQ(Device().Get(Param::ValveCycles), cycles + 4);
    // The way from rest at 50 to 80 is 30 %, and four times 60 % follow: 270 % in all, of which
    // two whole strokes count.
    EXPECT_EQ(Device().Get(Param::PARAMETER_ValveTravel), travel + 2);

    Press(IDC_CYCLES_RESET);
    EXPECT_EQ(Device().Get(Param::ValveCycles), 0);
    EXPECT_GT(Device().Get(Param::PARAMETER_ValveTravel), travel);
    EXPECT_EQ(Device().Get(Param::VCHighEndLimit), 1000000);
    Press(IDC_TRAVEL_RESET);
    EXPECT_EQ(Device().Get(Param::PARAMETER_ValveTravel), 0);
    // The device's counter is already 0; the page shows it after it has ticked.
    Tick(2);
    EXPECT_EQ(Text(IDC_CYCLES), L"0");
}

TEST_F(ValveCyclesPage, AnApplyWithNothingEditedChangesNothing)
{
    Press(IDC_APPLY);
    EXPECT_EQ(Device().Get(Param::VCHighStartLimit), 500000);
    EXPECT_EQ(Device().Get(Param::VTHighEndLimit), 50000);
    EXPECT_NEAR(Device().Get(Param::PARAMETER_TravelDeadband), 0.5, 1e-6);
}

// The user's limits stay as typed while the frame writes the start limit, and Apply writes them; the untouched travel
// limits show what the frame wrote.
TEST_F(ValveCyclesPage, ATouchedLimitKeepsTheUsersValueOverTheFramesWrite)
{
    Type(IDC_CYCLES_FULL, L"1000");
    // The frame sends both start limits past the page's entries, as a write list to the diagnosis
    // memory. AwaitDtm and a tick must follow, or the page would be examined before it had a
    // chance to show the new values.
    ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                            static_cast<long>(RequestType::WriteList),
                            CParameterListBuilder()
                                .AddParameter(Param::VCHighStartLimit, L"7777")
                                .AddParameter(Param::VTHighStartLimit, L"7777")
                                .GetXml()));
    AwaitDtm();
    Tick();
    // 900 was derived from the typed 1000 and not typed itself, yet it holds against the frame's
    // 7777 just the same.
    EXPECT_EQ(Text(IDC_CYCLES_INITIAL), L"900");
    EXPECT_EQ(GaugeTop(IDC_CYCLES_GAUGE), 1100);
    EXPECT_EQ(Text(IDC_TRAVEL_INITIAL), L"7777");

    Press(IDC_APPLY);
    EXPECT_EQ(Device().Get(Param::VCHighStartLimit), 900);
    EXPECT_EQ(Device().Get(Param::VCHighEndLimit), 1000);
    // Apply must not bring back the 25000 with which the page was opened.
    EXPECT_EQ(Device().Get(Param::VTHighStartLimit), 7777);
}

} // namespace
