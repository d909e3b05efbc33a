/*
 * Drives the alarm pages against a simulated device: a test sets device parameters, shows a page,
 * lets it poll, and checks lamps, mask boxes, written masks, dialogs and printed fields. Status
 * bits colour the lamps, whereas mask bits set the boxes, with a cleared bit standing for a ticked
 * box. Ticking changes the page alone; Apply sends the masks to the device. The last fixture
 * covers printing without permission and with a report template that is absent or damaged.
 */
#include "gui/pages/alarms/CAlarmAnnunciateIds.h"
#include "testbed/positioner/StatusFlags.h"
#include "tests/gui/pages/alarms/AlarmPagesDriver.h"

#include <fstream>

namespace {

using namespace testing;
using test::Wrote;

constexpr int kSupplyLowAlarm = 122;
constexpr int kFlagsThatCanBeMasked = 30;

class AlarmAnnunciator : public Test, public test::CAlarmPagesDriver {
protected:
    bool IsMaskChecked(int row) const { return Item(IDC_FLAG_MASK(row)).IsChecked(); }
    // The plain check state, needed because a box for two bits can also be indeterminate.
    LRESULT MaskState(int row) const { return Item(IDC_FLAG_MASK(row)).Send(BM_GETCHECK); }
    // Cut to a byte, so that it compares with the mask's bit pattern.
    std::uint8_t WrittenMask(ParameterId mask) { return static_cast<std::uint8_t>(Written(mask)); }
};

TEST_F(AlarmAnnunciator, ShowsARaisedAlarmAndMasksItSoThatTheHeaderIsHealthyAgain)
{
    Device().Set(Param::PSPsi, 5);
    // Showing the page without ticks makes it possible to look at it before anything has been
    // read.
    ShowWithoutTicks(ViewId::AlarmAnnunciator);
    EXPECT_EQ(LedColour(IDC_ILED_ALARM), Colour::kDimGrey) << "no health is claimed before the status is read";
    EXPECT_EQ(LedColour(IDC_SUPPLY_LOW), Colour::kDimGrey);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_FALSE(IsEnabled(IDC_FLAG_MASK(IDC_SUPPLY_LOW)));
    Settle();
    Poll();
    EXPECT_EQ(LedColour(IDC_SUPPLY_LOW), Colour::kRed);
    EXPECT_EQ(LedColour(IDC_VALVE_CYCLES), Colour::kDarkGreen);
    EXPECT_EQ(LedColour(IDC_ILED_ALARM), Colour::kRed);
    EXPECT_EQ(Text(IDC_ALARM_DESCRIPTION), L"Supply Pressure Low Alarm");
    EXPECT_FALSE(IsMaskChecked(IDC_SUPPLY_LOW));
    SavePicture(L"AlarmAnnunciator");

    // The click ticks the box; nothing is written before Apply is pressed.
    Click(IDC_FLAG_MASK(IDC_SUPPLY_LOW));
    Press(IDC_APPLY);
    EXPECT_EQ(Device().Writes().size(), 32u) << "the whole mask block";
    // 0xFB has bit 2 cleared and the others set, so one alarm is masked. The neighbouring byte
    // 0xFF goes out unchanged as part of the block.
    EXPECT_EQ(WrittenMask(Param::ActuationStatusMask), 0xFB);
    EXPECT_EQ(WrittenMask(Param::CycTravMask), 0xFF);
    EXPECT_TRUE(IsMaskChecked(IDC_SUPPLY_LOW));

    // The header follows with a later tick, so the test waits for its text, within a bound, before
    // it looks at the header's lamp.
    TickUntil([&] { return Text(IDC_ALARM_DESCRIPTION) == TextOf(L"SYSNOM"); }, 12);
    EXPECT_EQ(LedColour(IDC_ILED_ALARM), Colour::kGreen);
    EXPECT_EQ(LedColour(IDC_SUPPLY_LOW), Colour::kRed) << "a masked alarm still shows";
}

TEST_F(AlarmAnnunciator, AShownAgainPageClaimsNothingUntilItHasReadAgain)
{
    Device().Set(Param::PSPsi, 5);
    ShowWithoutTicks(ViewId::AlarmAnnunciator);
    Settle();
    Poll();
    ASSERT_TRUE(IsEnabled(IDC_FLAG_MASK(IDC_SUPPLY_LOW)));
    ASSERT_EQ(LedColour(IDC_SUPPLY_LOW), Colour::kRed);

    // Leaves the page with a red lamp and open boxes, to see that neither is still there when it
    // is shown again.
    ShowWithoutTicks(ViewId::Root);
    ShowWithoutTicks(ViewId::AlarmAnnunciator);
    EXPECT_EQ(LedColour(IDC_SUPPLY_LOW), Colour::kDimGrey);
    EXPECT_FALSE(IsEnabled(IDC_FLAG_MASK(IDC_SUPPLY_LOW)));
    EXPECT_FALSE(IsEnabled(IDC_FLAG_MASK(IDC_PIEZO_HIGH))) << "nor a box of two bits";
    // Settling is enough to make the mask boxes usable again.
    Settle();
    EXPECT_TRUE(IsEnabled(IDC_FLAG_MASK(IDC_SUPPLY_LOW)));
}

TEST_F(AlarmAnnunciator, ShowsTheWholeNameOfEveryFlag)
{
    ShowWithoutTicks(ViewId::AlarmAnnunciator);
    const auto captions = MaskBoxCaptions();
    // Each also holds for an empty list, so the count has to be checked as well.
    EXPECT_THAT(captions, SizeIs(kFlagsThatCanBeMasked));
    EXPECT_THAT(captions, Each(Field(&test::BoxCaption::fits, true)));
}

TEST_F(AlarmAnnunciator, FailedApplyShowsWhatTheDeviceHoldsAfterTheRetry)
{
    Show(ViewId::AlarmAnnunciator);
    Click(IDC_FLAG_MASK(IDC_MAIN_BOARD));
    // The fault comes after the page has been shown, so that it strikes the Apply. The answer must
    // also be ready beforehand, because the dialog comes up while the press is being handled.
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(testbed::Button::Yes);
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"DTMCOMMERR") + L"\n\n" + TextOf(L"DTMCOMMRETRY")));
    // Saying Yes does not bring the write about. The box goes back to unticked, which is what the
    // device holds.
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_FALSE(IsMaskChecked(IDC_MAIN_BOARD));
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
}

TEST_F(AlarmAnnunciator, ColoursEachLampFromItsOwnBits)
{
    struct Case {
        ParameterId status;
        int value;
        int row;
        COLORREF colour;
    };
    // The same page runs through the cases in turn. In the loop status, bit 0 is the pilot
    // response's warning and bit 1 its alarm: 0x03 shows yellow, 0x02 alone red. The other rows
    // show that a bit of one lamp leaves its neighbours dark green, as 0xF0 does for the jog lamp.
    const Case cases[] = {
        {Param::ILoopStatus, 0x03, IDC_PILOT_RESPONSE, Colour::kYellow}, // the warning goes first
        {Param::ILoopStatus, 0x02, IDC_PILOT_RESPONSE, Colour::kRed},
        {Param::ILoopStatus, 0x02, IDC_PIEZO_HIGH, Colour::kDarkGreen},
        {Param::FBackStatus, 0x08, IDC_CLOSED_TOO_FAR, Colour::kYellow},
        {Param::FBackStatus, 0x08, IDC_OPENED_TOO_FAR, Colour::kDarkGreen},
        {Param::ModeStatus3, 0x02, IDC_CALIBRATING, Colour::kGreen},
        {Param::ModeStatus3, 0xF0, IDC_JOG, Colour::kDarkGreen},
    };
    Show(ViewId::AlarmAnnunciator);
    for (const auto& [status, value, row, colour] : cases) {
        Device().Set(status, value);
        // The page learns of the new status by polling, so this must come before the colour is
        // checked.
        Poll();
        EXPECT_EQ(LedColour(row), colour) << status << " = " << value << ", row " << row;
    }
}

TEST_F(AlarmAnnunciator, BoxOfTwoBitsShowsAPartialMaskAndKeepsItUnlessChanged)
{
    // In 0xFE bit 0 is cleared and bit 1 set, so the box for both is half ticked. In 0xF0 the four
    // low bits are cleared, which ticks four boxes.
    Device().Set(Param::ILoopMask, 0xFE);
    Device().Set(Param::ModeMask3, 0xF0);
    Show(ViewId::AlarmAnnunciator);
    EXPECT_EQ(MaskState(IDC_PILOT_RESPONSE), BST_INDETERMINATE);
    for (const int row : {IDC_FACTORY_RESET, IDC_CALIBRATING, IDC_SIGNATURE, IDC_JOG})
        EXPECT_TRUE(IsMaskChecked(row));

    // An Apply without a click must write the half mask back as it was, not round it to ticked or
    // unticked.
    Press(IDC_APPLY);
    EXPECT_EQ(WrittenMask(Param::ILoopMask), 0xFE);
    EXPECT_EQ(WrittenMask(Param::ModeMask3), 0xF0);

    // The turns build on each other. The first click takes the half-ticked box to unticked, with
    // both bits set (0xFF); the click of the second turn ticks it, with both cleared (0xFC).
    for (const auto& [clicks, written] : {std::pair{1, 0xFF}, {1, 0xFC}}) {
        // Drops the writes of the turn before, so that the mask checked is the one just applied.
        Device().ClearRecords();
        for (int click = 0; click < clicks; ++click)
            Click(IDC_FLAG_MASK(IDC_PILOT_RESPONSE));
        Press(IDC_APPLY);
        EXPECT_EQ(WrittenMask(Param::ILoopMask), written);
    }
}

TEST_F(AlarmAnnunciator, ReportPrintsTheLimitsValuesAndFlagsAsTheDeviceHoldsThem)
{
    Device().Set(Param::POSA_Trvl_Low_Alert, -25);
    Device().Set(Param::POSA_Trvl_High_Alert, -3.25);
    Device().Set(Param::PARAMETER_ValveTravel, 1234);
    Device().Set(Param::VTHighStartLimit, 5000);
    Device().Set(Param::PARAMETER_PzVolts, 12.34);
    Device().Set(Param::ILoopStatus, 0x03);
    Device().Set(Param::FBackStatus, 0x08);
    Device().Set(Param::ILoopMask, 0xFE);
    Device().Set(Param::TEMPERATURE_units, 32); // degrees Celsius
    AllowPrinting();
    Show(ViewId::AlarmAnnunciator);
    Poll();
    Click(IDC_FLAG_MASK(IDC_VALVE_CYCLES)); // ticked, but never applied
    Press(IDC_PRINT);

    const auto fields = PrintedFields();
    // The limit of -25 is printed as -10, and values such as 12.34 with one decimal. Status 0x03
    // marks both the pilot response's alarm and its warning, though the lamp can show just one
    // colour. Mask 0xFE marks the warning alone as masked.
    const std::pair<const wchar_t*, std::wstring> expected[] = {
        {L"TitleLbl", TextOf(L"ALARMALERTTITLE")},
        {L"PsnLowLimitAlertSet", L"-10"},
        {L"PsnHighLimitAlertSet", L"-3.2"},
        {L"ValveTravelValue", L"1234 x 10e2 %"},
        {L"ValveTravelSet", L"5000"},
        {L"PiezoVoltsLowWrnValue", L"12.3"},
        {L"TemperatureHighSet", L"80"},
        {L"TemperatureLowSet", L"-40"},
        {L"TemperatureHighUnit", L"°C"},
        {L"PilotResponseAct", L"X"},
        {L"PilotResponseWrnAct", L"X"},
        {L"PiezoVoltsHighAct", L""},
        {L"ClosedTooFarAct", L"X"},
        {L"OpenTooFarAct", L""},
        {L"PilotResponseWrnMsk", L"X"},
        {L"PilotResponseMsk", L""},
        {L"ValveCyclesMsk", L""},
        {L"IDC_GB_CYCTRAV", TextOf(L"IDC_GB_CYCTRAV")},
        {L"ValveCyclesLbl", TextOf(L"IDC_GB_VALCYC")},
    };
    // A field that is not in the print makes at() throw, so it cannot pass for an empty one.
    for (const auto& [field, text] : expected)
        EXPECT_EQ(fields.at(field), text) << testing::PrintToString(std::wstring(field));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    SavePrintedPages(L"AlarmReport");
}

TEST_F(AlarmAnnunciator, ReportOfAFahrenheitDeviceUsesItsLimit)
{
    Device().Set(Param::TEMPERATURE_units, 33); // degrees Fahrenheit
    AllowPrinting();
    Show(ViewId::AlarmAnnunciator);
    Press(IDC_PRINT);
    const auto fields = PrintedFields();
    // 80 °C is 80 * 9 / 5 + 32 = 176 °F, while -40 is the same on both scales.
    EXPECT_EQ(fields.at(L"TemperatureHighSet"), L"176");
    EXPECT_EQ(fields.at(L"TemperatureLowSet"), L"-40");
    EXPECT_EQ(fields.at(L"TemperatureHighUnit"), L"°F");
}

} // namespace

namespace {

class AlarmReportFailure : public Test, public test::CAlarmPagesDriver {};

TEST_F(AlarmReportFailure, PrintsNothingWithoutPermissionOrTemplate)
{
    Show(ViewId::AlarmAnnunciator);
    Press(IDC_PRINT);
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"PRIVATE_DIALOGS_DISABLED")));
    // Without permission the device sees no further reading for the report, just the status polls.
    EXPECT_THAT(Device().Exchanges(), Each(Field(&testbed::Exchange::command, kReadStatusBlock)));

    const std::filesystem::path report = test::InstallFolder() / L"Reports" / L"AlarmMGMTReport2.xml";
    // Has to happen before the page is shown, since the template is already looked for as the page
    // opens.
    std::filesystem::remove(report);
    AllowPrinting();
    // Forgets the dialog about the permission, so the lists below hold the template's messages
    // alone.
    Frame().ClearEvents();
    Show(ViewId::AlarmManagement);
    const std::wstring corrupted = TextOf(L"INSTALLATION_CORRUPTED") + L"\n" + report.wstring();
    EXPECT_THAT(Dialogs(), ElementsAre(corrupted)) << "as the page opens";
    Press(IDC_PRINT);
    // The dialogs add up: one from the opening and one from the press.
    EXPECT_THAT(Dialogs(), ElementsAre(corrupted, corrupted));
    EXPECT_THAT(Printed(), IsEmpty());
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
}

TEST_F(AlarmReportFailure, ATemplateDamagedAfterAnOpeningIsReportedAtTheNext)
{
    Show(ViewId::AlarmManagement);
    EXPECT_THAT(Dialogs(), IsEmpty());
    const std::filesystem::path report = test::InstallFolder() / L"Reports" / L"AlarmMGMTReport2.xml";
    // Opening the stream empties the file, and the temporary closes it at the end of the
    // statement, before the page is shown again. The element is never closed, so the file is no
    // well-formed XML.
    std::ofstream(report) << "<Report>";
    // The page must be left first, so that showing it counts as a new opening with a new look at
    // the template.
    Leave();
    Show(ViewId::AlarmManagement);
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"INSTALLATION_CORRUPTED") + L"\n" + report.wstring()));
}

} // namespace
