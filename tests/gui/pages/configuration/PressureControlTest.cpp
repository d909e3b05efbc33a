/*
 * Works the pressure control page's window entry and stability switch against the device and
 * checks what Apply writes and Retrieve restores. Open sets both parameters before showing the
 * page, which reads them then.
 */
#include "gui/pages/configuration/CPControlIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;

class PressureControlPage : public Test, public test::CPageDriver {
protected:
    void Open(int switches, double window)
    {
        Device().Set(Param::DipSwSaved, switches);
        Device().Set(Param::PARAMETER_PressureControlWindow, window);
        Show(ViewId::PressureControl);
    }
};

// The click clears bit 0x40: 0xC5 becomes 0x85, and the other switches stay as read.
TEST_F(PressureControlPage, WritesTheWindowAndOnlyItsOwnBitOfTheSwitches)
{
    Open(0xC5, 2.5);
    EXPECT_EQ(Text(IDC_WINDOW), L"2.5");
    EXPECT_FALSE(IsEnabled(IDC_WINDOW));

    Click(IDC_STABILITY);
    Type(IDC_WINDOW, L"12.34");
    // 12.34 has become 12.3, and two steps of 0.1 make it 12.5.
    Spin(IDC_WINDOW_SPIN, 2);
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::DipSwSaved, 0x85), Wrote(Param::PARAMETER_PressureControlWindow, 12.5)));

    Tick(2);
    EXPECT_EQ(Text(IDC_CONTROL_STATUS), TextOf(L"PCTRLTRACK"));
    SavePicture(L"PressureControl");
}

TEST_F(PressureControlPage, KeepsEntriesWithinTheLimitsAndRetrieveDiscardsThem)
{
    Open(0x00, 1);
    // Numbers are held between 0 and 327; a text that is no number stays as typed.
    for (const auto& [typed, shown] : {std::pair{L"400", L"327"}, {L"-3", L"0"}, {L"5", L"5"}, {L"five", L"five"}}) {
        Type(IDC_WINDOW, typed);
        EXPECT_EQ(Text(IDC_WINDOW), shown);
    }
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_WINDOW), L"1");
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

} // namespace
