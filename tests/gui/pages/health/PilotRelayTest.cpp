/*
 * Works the pilot relay page against a simulated positioner: the response time's warning and
 * alarm, and the cycle and travel counters with their limits. SetUp stores six limits and shows
 * the page, so each test starts on an open page with known values. What the page does is read back
 * from its texts, its gauge's pointer and the device's values and writes.
 */
#include "gui/pages/health/CHealth_Positioner_PilotIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;

class PilotRelayPage : public Test, public test::CPageDriver {
protected:
    // The limits go in before Show, so that the page reads them on opening.
    void SetUp() override
    {
        Device().Set(Param::PARAMETER_PRHighStartLimit, 150);
        Device().Set(Param::PARAMETER_PRHighEndLimit, 250);
        Device().Set(Param::PCHighStartLimit, 900000);
        Device().Set(Param::PCHighEndLimit, 1000000);
        Device().Set(Param::PTHighStartLimit, 4500);
        Device().Set(Param::PTHighEndLimit, 5000);
        Show(ViewId::PilotRelay);
    }

    double Number(int id) const { return std::stod(Text(id)); }

    // The warning comes first, then the alarm; the expected pairs below follow that order.
    std::pair<std::wstring, std::wstring> Response() const
    {
        return {Text(IDC_RESPONSE_WARNING), Text(IDC_RESPONSE_ALARM)};
    }
};

TEST_F(PilotRelayPage, KeepsTheWarningBelowTheAlarmHoweverTheyAreChanged)
{
    using Shown = std::pair<std::wstring, std::wstring>;
    Type(IDC_RESPONSE_WARNING, L"300");
    EXPECT_EQ(Response(), Shown(L"300", L"301"));
    Type(IDC_RESPONSE_ALARM, L"100");
    EXPECT_EQ(Response(), Shown(L"99", L"100"));
    // The warning is held at 1000, where the alarm has no room left to stand one above, so the two
    // meet.
    Type(IDC_RESPONSE_WARNING, L"1200");
    EXPECT_EQ(Response(), Shown(L"1000", L"1000"));

    // A marker that is spun or dragged down onto the warning pushes it two below.
    Type(IDC_RESPONSE_WARNING, L"150");
    Type(IDC_RESPONSE_ALARM, L"151");
    // One step takes the alarm from 151 to 150, onto the warning, which moves to 148. Typing
    // leaves a gap of one instead, as 99 and 100 above show.
    Spin(IDC_RESPONSE_ALARM_SPIN, -1);
    EXPECT_EQ(Response(), Shown(L"148", L"150"));
    // A drag lands where the pixels allow.
    DragPointer(IDC_RESPONSE_GAUGE, 2, 100);
    EXPECT_NEAR(Number(IDC_RESPONSE_ALARM), 100, 2);
    EXPECT_NEAR(Number(IDC_RESPONSE_WARNING), Number(IDC_RESPONSE_ALARM) - 2, 0.11);
    // Dragged up past the alarm near 100, the warning pushes it to one above, not two.
    DragPointer(IDC_RESPONSE_GAUGE, 1, 200);
    EXPECT_NEAR(Number(IDC_RESPONSE_WARNING), 200, 2);
    EXPECT_NEAR(Number(IDC_RESPONSE_ALARM), Number(IDC_RESPONSE_WARNING) + 1, 0.11);
}

TEST_F(PilotRelayPage, TheInitialWarningOfACounterFollowsItsFullWarning)
{
    EXPECT_EQ(Text(IDC_CYCLES_FULL), L"1000000");
    EXPECT_EQ(Text(IDC_CYCLES_INITIAL), L"900000");
    // The initial warning is 90 % of the full one: 500 gives 450.
    Type(IDC_CYCLES_FULL, L"500");
    EXPECT_EQ(Text(IDC_CYCLES_INITIAL), L"450");
    // The travel entry allows what its arrows allow.
    Type(IDC_TRAVEL_FULL, L"50000000");
    // One step of the arrows is 100, and 90 % of 50000100 is 45000090.
    Spin(IDC_TRAVEL_FULL_SPIN, 1);
    EXPECT_EQ(Text(IDC_TRAVEL_FULL), L"50000100");
    EXPECT_EQ(Text(IDC_TRAVEL_INITIAL), L"45000090");

    Press(IDC_APPLY);
    // Apply writes all six limits in this fixed order, the untouched response limits among them.
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::PARAMETER_PRHighStartLimit, 150), Wrote(Param::PARAMETER_PRHighEndLimit, 250),
                            Wrote(Param::PCHighStartLimit, 450), Wrote(Param::PTHighStartLimit, 45000090),
                            Wrote(Param::PTHighEndLimit, 50000100), Wrote(Param::PCHighEndLimit, 500)));
    SavePicture(L"PilotRelay");
}

TEST_F(PilotRelayPage, AnApplyWithNothingEditedChangesNothing)
{
    // Since Apply writes unedited limits too, this guards against a value drifting on its way
    // through the page.
    Press(IDC_APPLY);
    for (const auto& [id, value] : {std::pair{Param::PARAMETER_PRHighStartLimit, 150.0},
                                    {Param::PARAMETER_PRHighEndLimit, 250.0},
                                    {Param::PCHighStartLimit, 900000.0},
                                    {Param::PCHighEndLimit, 1000000.0},
                                    {Param::PTHighStartLimit, 4500.0},
                                    {Param::PTHighEndLimit, 5000.0}})
        EXPECT_NEAR(Device().Get(id), value, value * 1e-6) << id; // as near as a float in seconds comes
}

TEST_F(PilotRelayPage, AResetClearsOnlyItsOwnCounter)
{
    Device().Set(Param::PilotCycles, 48100);
    Device().Set(Param::PARAMETER_PilotTravel, 912);
    Press(IDC_CYCLES_RESET);
    EXPECT_EQ(Device().Get(Param::PilotCycles), 0);
    EXPECT_EQ(Device().Get(Param::PARAMETER_PilotTravel), 912);
    Press(IDC_TRAVEL_RESET);
    EXPECT_EQ(Device().Get(Param::PARAMETER_PilotTravel), 0);
    // A limit of the same counter outlives the reset as well.
    EXPECT_EQ(Device().Get(Param::PCHighEndLimit), 1000000);
}

TEST_F(PilotRelayPage, AResponseTimeOnTheWarningStaysGreenAndOneAboveItBlinks)
{
    // Takes the colour after each of four ticks, so that neighbouring entries tell a blinking
    // pointer from a steady one.
    const auto colours = [this] {
        std::vector<COLORREF> seen;
        for (int tick = 0; tick < 4; ++tick) {
            Tick();
            seen.push_back(widgets::Inspect<widgets::GaugePointerState>(Item(IDC_RESPONSE_GAUGE).Handle(), 0)->colour);
        }
        return seen;
    };
    Device().Set(Param::PARAMETER_PilotResponseTime86, 150);
    // Lets the page take up the new response time before the colours are sampled.
    Tick(2);
    EXPECT_THAT(colours(), Each(Colour::kGreen));
    // Beyond the alarm at 250, so the pointer changes between red and green.
    Device().Set(Param::PARAMETER_PilotResponseTime86, 300);
    Tick(2);
    const auto beyond = colours();
    EXPECT_THAT(beyond, Each(AnyOf(Colour::kRed, Colour::kGreen)));
    EXPECT_NE(beyond[0], beyond[1]);
}

} // namespace
