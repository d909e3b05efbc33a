/*
 * Drives the alarm management page against a simulated positioner and compares its lamps, mask
 * boxes, Apply writes and printed report with what the device holds. The fixture sets its flags
 * before the page is shown; a test then shows the page, lets it poll the status block through
 * ticks, and looks at the page or at the exchanges and writes the device recorded. A second
 * fixture checks that the alarm menu view hands over to the annunciator when its timer fires.
 */
#include "gui/pages/alarms/CAlarmMgtAnnunciateIds.h"
#include "testbed/positioner/StatusFlags.h"
#include "tests/gui/pages/alarms/AlarmPagesDriver.h"

namespace {

using namespace testing;

constexpr int kInitializing = 1;
constexpr int kStrokeCalibrationRequired = 2;
constexpr int kSquawkMode = 21;

class AlarmManagement : public Test, public test::CAlarmPagesDriver {
protected:
    AlarmManagement()
    {
        testbed::SetFlag(Device(), kInitializing);
        testbed::SetFlag(Device(), kStrokeCalibrationRequired);
        Device().Set(Param::LocalPanel, 2);
    }
};

TEST_F(AlarmManagement, ShowsStateFlagsInGreenAndTheMissingCalibrationInRed)
{
    Show(ViewId::AlarmManagement);
    Poll();
    constexpr unsigned kReadList = 200;
    const auto& exchanges = Device().Exchanges();
    // Stops the test on a shorter list, since end()[-2] below needs two exchanges to stay within
    // it.
    ASSERT_GE(exchanges.size(), 2u);
    EXPECT_EQ(exchanges.end()[-2].command, kReadList) << "the local panel, ahead of the status block";
    EXPECT_EQ(exchanges.back().command, kReadStatusBlock);

    const std::pair<int, COLORREF> lamps[] = {
        {IDC_INITIALIZING, Colour::kGreen},        {IDC_STROKE_CAL_REQUIRED, Colour::kRed},
        {IDC_TAMPER_LOCK, Colour::kGreen},         {IDC_LCD_PRESENT, Colour::kGreen},
        {IDC_DIGITAL_COMMAND, Colour::kDarkGreen}, {IDC_SQUAWK, Colour::kDarkGreen},
    };
    for (const auto& [lamp, colour] : lamps)
        EXPECT_EQ(LedColour(lamp), colour) << lamp;
    EXPECT_FALSE(Page().Item(IDC_FLAG_MASK(IDC_TAMPER_LOCK)).Exists());
    const auto captions = MaskBoxCaptions();
    // Each also holds for an empty list, so without this line the next check would pass when no
    // box was found.
    EXPECT_THAT(captions, Not(IsEmpty()));
    EXPECT_THAT(captions, Each(Field(&test::BoxCaption::fits, true)));
    SavePicture(L"AlarmManagement");

    // With the parameter at 0 the same lamp turns dark green, so its green above came from the 2
    // set in the constructor.
    Device().Set(Param::LocalPanel, 0);
    Poll();
    EXPECT_EQ(LedColour(IDC_TAMPER_LOCK), Colour::kDarkGreen);
}

TEST_F(AlarmManagement, ApplyChangesOnlyTheBitsOfItsBoxes)
{
    Device().Set(Param::ModeMask1, 0x3F);
    Device().Set(Param::ModeMask2, 0x0F);
    ShowWithoutTicks(ViewId::AlarmManagement);
    // A single tick is too early for the masks, so Apply must still be grey; Settle then lets them
    // arrive.
    Tick();
    EXPECT_FALSE(IsEnabled(IDC_APPLY)) << "before the masks have arrived";
    Settle();
    EXPECT_TRUE(Item(IDC_FLAG_MASK(IDC_SQUAWK)).IsChecked());

    Click(IDC_FLAG_MASK(IDC_DIGITAL_COMMAND));
    Press(IDC_APPLY);
    // Apply writes 32 parameters although one box changed, so a mask that was not touched has to
    // go out with the value it was read with.
    EXPECT_EQ(Device().Writes().size(), 32u);
    // Unticking the box clears bit 0 alone: 0x3F becomes 0x3E, and the other five set bits
    // survive.
    EXPECT_EQ(Written(Param::ModeMask1), 0x3E);
    EXPECT_EQ(Written(Param::ModeMask2), 0x0F);
    EXPECT_EQ(Written(Param::StartUpMask), 0xFF);
    EXPECT_TRUE(Item(IDC_FLAG_MASK(IDC_DIGITAL_COMMAND)).IsChecked());
}

TEST_F(AlarmManagement, ReportTellsWhatTheDeviceHolds)
{
    testbed::SetFlag(Device(), kSquawkMode);
    Device().Set(Param::ModeMask2, 0xDF);
    AllowPrinting();
    Show(ViewId::AlarmManagement);
    Poll();
    Click(IDC_FLAG_MASK(IDC_INITIALIZING)); // ticked, but never applied
    Press(IDC_PRINT);

    const auto fields = PrintedFields();
    const std::pair<const wchar_t*, std::wstring> expected[] = {
        {L"TitleLbl", TextOf(L"ALARMALERTTITLE")},
        {L"Initializing", TextOf(L"IDC_CHECKMGTINIT")},
        {L"IDC_ILED_STARTINIT", L"X"}, // a state, shown green, is active all the same
        {L"IDC_CHECKMGTINIT", L""},
        {L"ValveTravelAct", L"X"},
        {L"IDC_ILED_MODESQWK", L"X"},
        {L"IDC_CHECKMGTSQWK", L"X"},
        {L"IDC_ILED_MODELOCOFF", L"X"},
        {L"IDC_ILED_MODEDIGMCD", L""},
        {L"PressureCtrlLock", TextOf(L"IDC_LBLVALSTABILITYLOCK")},
        {L"IDC_GB_POSNSTAT", TextOf(L"IDG_ECSTAT")},
    };
    // at() throws for a field the report lacks, so a missing field fails the test instead of
    // passing as an empty one.
    for (const auto& [field, text] : expected)
        EXPECT_EQ(fields.at(field), text) << testing::PrintToString(std::wstring(field));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    SavePrintedPages(L"AlarmManagementReport");
}

TEST_F(AlarmManagement, ReportBeforeTheFirstStatusBlockMarksNothingActive)
{
    AllowPrinting();
    // No Poll follows, so the report is printed while the page has no status block yet.
    Show(ViewId::AlarmManagement);
    Press(IDC_PRINT);
    const auto fields = PrintedFields();
    for (const wchar_t* field : {L"IDC_ILED_STARTINIT", L"ValveTravelAct", L"IDC_ILED_ELELCD"})
        EXPECT_EQ(fields.at(field), L"") << testing::PrintToString(std::wstring(field));
}

} // namespace

namespace {

class AlarmsBranch : public testing::Test, public test::CAlarmPagesDriver {};

TEST_F(AlarmsBranch, PassesTheUserOnToTheAnnunciatorEachTimeItIsChosen)
{
    // The second visit shows that the hand-over works again and is not used up by the first.
    for (int visit = 0; visit < 2; ++visit) {
        ShowWithoutTicks(ViewId::AlarmMenu);
        EXPECT_EQ(CurrentView(), ViewId::AlarmMenu);
        FireTimer(1);
        EXPECT_EQ(CurrentView(), ViewId::AlarmAnnunciator);
    }
}

} // namespace
