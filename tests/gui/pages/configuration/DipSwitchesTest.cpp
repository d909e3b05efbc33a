/*
 * Drives the page for a positioner's DIP switches, gain dial, display orientation, PIN, squawk
 * mode and tamper lock. The fixture fills the device with known values before the page is shown;
 * the online tests then work the controls and compare the screen or the recorded writes with what
 * the device holds. Edits wait for Apply, except the tamper lock, which is written once its
 * question is answered Yes. In both switch bytes a clear bit means on.
 */
#include "gui/pages/configuration/CConfig_Basic_DipSwitchesIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

// Seven rows stand for a byte of eight bits; bit 0x02 has no row.
constexpr int kRows = 7;

class DipSwitchesPage : public Test, public test::CPageDriver {
protected:
    // The two switch bytes start as opposites, all on against all off, so a page that mixed up the
    // columns would fail at once.
    DipSwitchesPage()
    {
        Device().Set(Param::DipSwSaved, 0x00);
        Device().Set(Param::DipSwInstant, 0xFF);
        Device().Set(Param::RotarySwSaved, 9);
        Device().Set(Param::LcdOrientation, 0);
        Device().Set(Param::LocalInterfacePinCode, 42);
        Device().Set(Param::SquawkModeConfig, 1);
        Device().Set(Param::LocalPanel, 0);
    }

    // Position 1 is the on side. False means only that this side is not selected, which is also
    // how a switch without any reading looks.
    bool IsOn(int id) const { return widgets::Inspect<widgets::SwitchPositionState>(Item(id).Handle(), 1)->selected; }
    std::vector<bool> Row(int (*id)(int)) const
    {
        std::vector<bool> on;
        for (int row = 0; row < kRows; ++row)
            on.push_back(IsOn(id(row)));
        return on;
    }
    static int Software(int row) { return IDC_SOFTWARE_SWITCH(row); }
    static int Physical(int row) { return IDC_PHYSICAL_SWITCH(row); }
    // Presses and releases at one point, the middle of the upper half for position 0 or the lower
    // half for 1: in a control 40 high, y is 10 or 30.
    void ChooseOrientation(int position)
    {
        const RECT bounds = Item(IDC_ORIENTATION).ClientRect();
        const POINT at{bounds.right / 2, (2 * position + 1) * bounds.bottom / 4};
        Drag(IDC_ORIENTATION, at, at);
    }
};

TEST_F(DipSwitchesPage, ShowsWhatTheDeviceHoldsAndWritesOnlyWhatWasChanged)
{
    Show(ViewId::DipSwitches);
    EXPECT_THAT(Row(Software), Each(true));
    EXPECT_THAT(Row(Physical), Each(false));
    // The dial shows 36 for each step of the saved position: 9 * 36 = 324.
    EXPECT_EQ(Text(IDC_GAIN_DIAL), L"324");
    EXPECT_EQ(Text(IDC_PIN), L"42");
    // It unlocks the buttons on the device, so the screen shows a mark in place of each digit.
    EXPECT_NE(Item(IDC_PIN).Send(EM_GETPASSWORDCHAR), 0);
    EXPECT_TRUE(IsOn(IDC_SQUAWK));
    EXPECT_FALSE(IsOn(IDC_TAMPER_LOCK));
    EXPECT_TRUE(Item(IDC_UPSIDE_DOWN).IsShown());
    SavePicture(L"DipSwitches");

    Click(Software(0)); // air action
    Click(Software(6)); // spare
    ChooseOrientation(0);
    EXPECT_FALSE(Item(IDC_UPSIDE_DOWN).IsShown());
    Type(IDC_PIN, L"0077");
    Press(IDC_APPLY);
    // ElementsAre fixes the order and rules out further writes, so the tamper lock must not
    // appear. Turning row 0 off sets 0x01 and row 6 sets 0x80, together 0x81.
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::LocalInterfacePinCode, 77), Wrote(Param::LcdOrientation, 1),
                                               Wrote(Param::SquawkModeConfig, 1), Wrote(Param::DipSwSaved, 0x81)));
    EXPECT_EQ(Text(IDC_PIN), L"77");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));

    // The physical switches follow the device while the page is idle.
    Device().Set(Param::DipSwInstant, 0x7F);
    Tick(2);
    // 0x7F clears only the top bit, which belongs to the last row.
    EXPECT_THAT(Row(Physical), ElementsAre(false, false, false, false, false, false, true));
}

TEST_F(DipSwitchesPage, KeepsTheBitThatItHasNoSwitchFor)
{
    // All seven rows start on, and clicking each sets its bit: 0x00 becomes 0xFD. A held 0x02 must
    // survive, giving 0xFF.
    for (const auto& [held, written] : {std::pair{0x00, 0xFD}, {0x02, 0xFF}}) {
        Device().Set(Param::DipSwSaved, held);
        Show(ViewId::DipSwitches);
        for (int row = 0; row < kRows; ++row)
            Click(Software(row));
        Press(IDC_APPLY);
        // Writes are not cleared between rounds, hence Contains; the differing bytes keep the
        // first round's write from satisfying the second.
        EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::DipSwSaved, written)));
        Show(ViewId::Gains);
    }
}

TEST_F(DipSwitchesPage, RetrieveShowsTheDeviceAgain)
{
    Show(ViewId::DipSwitches);
    Type(IDC_PIN, L"12");
    Device().Set(Param::DipSwSaved, 0xFF);
    Device().Set(Param::RotarySwSaved, 4);
    Device().Set(Param::LcdOrientation, 1);
    Press(IDC_RETRIEVE);
    EXPECT_THAT(Row(Software), Each(false));
    EXPECT_EQ(Text(IDC_GAIN_DIAL), L"144");
    // The typed 12 was never applied, so reading again discards it.
    EXPECT_EQ(Text(IDC_PIN), L"42");
    EXPECT_FALSE(Item(IDC_UPSIDE_DOWN).IsShown());
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(DipSwitchesPage, WritesTheTamperLockAtOnceButOnlyAfterYes)
{
    Show(ViewId::DipSwitches);
    Answer(Button::No);
    Click(IDC_TAMPER_LOCK);
    Settle();
    EXPECT_FALSE(IsOn(IDC_TAMPER_LOCK));
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"DISABLELOCAL")));
    EXPECT_THAT(Device().Writes(), IsEmpty());

    // A change that was declined does not travel with the next write either.
    Type(IDC_PIN, L"5");
    Press(IDC_APPLY);
    // Matches on the id alone, so even writing back the unchanged 0 would fail.
    EXPECT_THAT(Device().Writes(), Not(Contains(Field(&testbed::VariableWrite::id, Param::LocalPanel))));
    EXPECT_EQ(Device().GetInt(Param::LocalPanel), 0);
    Device().ClearRecords();

    // Nothing else may start while the question is open, and afterwards the page carries on.
    Answer(Button::Yes);
    Click(IDC_TAMPER_LOCK);
    Settle();
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::LocalPanel, 1)));
    EXPECT_TRUE(IsOn(IDC_TAMPER_LOCK));
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
    EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
    Device().ClearRecords();
    Tick(3);
    // One exchange for each tick shows that idle reading has resumed.
    EXPECT_THAT(Device().Exchanges(), SizeIs(3));
}

TEST_F(DipSwitchesPage, TheTamperLockWaitsUntilNothingElseIsUnderWay)
{
    Show(ViewId::DipSwitches);
    // Without Settle the read is still under way when the lock is inspected.
    Click(IDC_RETRIEVE);
    EXPECT_FALSE(widgets::Inspect<widgets::SwitchPositionState>(Item(IDC_TAMPER_LOCK).Handle(), 1)->takesInput);
    Settle();
    EXPECT_TRUE(widgets::Inspect<widgets::SwitchPositionState>(Item(IDC_TAMPER_LOCK).Handle(), 1)->takesInput);
}

// Offline nothing has been read: no switch, dial or picture may stand as if it had been.
TEST(DipSwitchesOffline, ShowsNoPositionAndSaysWhy)
{
    test::CPageDriver driver({.online = false});
    driver.AwaitDtm();
    driver.Show(ViewId::DipSwitches);
    std::vector<int> switches = {IDC_TAMPER_LOCK, IDC_SQUAWK, IDC_ORIENTATION};
    for (int row = 0; row < kRows; ++row)
        switches.insert(switches.end(), {IDC_SOFTWARE_SWITCH(row), IDC_PHYSICAL_SWITCH(row)});
    for (const int id : switches) {
        EXPECT_EQ(driver.Text(id), L"") << id;
        // Looks at every position, since a switch shown as off would also pass a check of its on
        // side alone.
        for (const auto& position : widgets::InspectAll<widgets::SwitchPositionState>(driver.Item(id).Handle()))
            EXPECT_FALSE(position.selected) << id << " " << position.caption;
    }
    EXPECT_EQ(driver.Text(IDC_GAIN_DIAL), L"") << "the dial shows no letter";
    EXPECT_EQ(driver.Text(IDC_ALARM_DESCRIPTION), driver.TextOf(L"PAGE_WITHOUT_DEVICE"));
    driver.SavePicture(L"DipSwitchesOffline");
}

} // namespace
