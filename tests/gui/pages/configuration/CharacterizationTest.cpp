/*
 * Shows the page that selects a characterization curve, sets the test device's parameters
 * beforehand, and checks the list, the plot and the writes that Apply makes. The selection is
 * spread over two parameters: a bit of the saved switches stands for the first entry, and a
 * separate number tells the other entries apart. Writes are checked in order, the switches first
 * and the number second.
 */
#include "gui/pages/configuration/CConfig_Cust_Char_IntroIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

// Set in the saved switches, this bit selects entry 0 whatever the curve number is. Clear, the
// entry is the number plus one: 2 is entry 3, and 6 is entry 7.
constexpr std::uint8_t kLinearBit = 0x08;

class CharacterizationPage : public test::CPageDriver, public Test {
protected:
    explicit CharacterizationPage(const test::DriverOptions& options = {}) : CPageDriver(options) {}

    // Gives -1 while no entry is selected.
    int Selected() const { return static_cast<int>(Item(IDC_CURVE_LIST).Send(CB_GETCURSEL)); }
    bool DiffersChecked() const { return Item(IDC_SWITCH_DIFFERS).Send(BM_GETCHECK) == BST_CHECKED; }
    std::vector<double> Outputs() const
    {
        std::vector<double> outputs;
        for (const auto& point : Points(IDC_CURVE_PLOT, L"Custom"))
            outputs.push_back(point.y);
        return outputs;
    }
};

TEST_F(CharacterizationPage, ShowsTheSelectionAndDrawsItsCurve)
{
    // The bit 0x08 is set in 0x7F, so entry 0 is expected although the curve number is 3. The two
    // switch values differ in that bit, which ticks the box.
    Device().Set(Param::DipSwSaved, 0x7F);
    Device().Set(Param::DipSwInstant, 0x77);
    Device().Set(Param::CharacterizationCurveSelect, 3);
    ShowWithoutTicks(ViewId::Characterization);
    EXPECT_FALSE(IsEnabled(IDC_SWITCH_DIFFERS)) << "grey until the switches have been read";
    Settle();
    // Drops the records of the opening reads, so that the check of the exchanges covers what
    // follows the choice of a curve.
    Device().ClearRecords();
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(DiffersChecked());
    EXPECT_TRUE(IsEnabled(IDC_SWITCH_DIFFERS));
    EXPECT_THAT(Outputs(),
                ElementsAre(0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100));

    Choose(IDC_CURVE_LIST, 3);
    Settle();
    EXPECT_THAT(Outputs(), AllOf(SizeIs(21), Contains(37.5), Contains(92.1)));
    EXPECT_THAT(Device().Exchanges(), Each(Field(&testbed::Exchange::command, 200u)));
    SavePicture(L"Characterization");
}

TEST_F(CharacterizationPage, AppliesOnlyAfterYesAndKeepsTheOtherSwitches)
{
    Device().Set(Param::DipSwSaved, 0x7F);
    Device().Set(Param::DipSwInstant, 0x7F);
    Show(ViewId::Characterization);
    Choose(IDC_CURVE_LIST, 3);
    // Refused, Apply must write nothing and stay enabled, so that it can be pressed again below.
    Answer(Button::No);
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"STATUSMAYCLOSE") + L"\n" + TextOf(L"CONTINUE")));
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_TRUE(IsEnabled(IDC_APPLY));

    Answer(Button::Yes);
    Press(IDC_APPLY);
    // 0x7F without 0x08 is 0x77: the other switches keep their state. Entry 3 is written as 2.
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::DipSwSaved, 0x7F & ~kLinearBit),
                                               Wrote(Param::CharacterizationCurveSelect, 2)));
    EXPECT_EQ(Selected(), 3);
    // The saved switches are now 0x77 and the instant ones still 0x7F, so the box becomes ticked.
    EXPECT_TRUE(DiffersChecked());
    Device().ClearRecords();

    // Back to entry 0: the bit returns, 0x77 becomes 0x7F again, and the number written is 0.
    Choose(IDC_CURVE_LIST, 0);
    Answer(Button::Yes);
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::DipSwSaved, 0x7F), Wrote(Param::CharacterizationCurveSelect, 0)));
}

TEST_F(CharacterizationPage, ReadsTheCustomCurveFromTheDevice)
{
    Device().Set(Param::DipSwSaved, 0x00);
    Device().Set(Param::CharacterizationCurveSelect, 6);
    // The eleventh of the 21 points, given a value that is easy to find among the outputs.
    Device().Set(Param::CurveCstY_0 + 10, 33.25);
    Show(ViewId::Characterization);
    EXPECT_EQ(Selected(), 7);
    EXPECT_THAT(Outputs(), AllOf(SizeIs(21), Contains(33.25)));

    // Retrieve reads it all again; an untouched Apply writes back what was read.
    Device().Set(Param::CurveCstY_0 + 10, 40);
    Press(IDC_RETRIEVE);
    EXPECT_THAT(Outputs(), Contains(40));
    Answer(Button::Yes);
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::DipSwSaved, 0), Wrote(Param::CharacterizationCurveSelect, 6)));
}

// With the bit clear, 9 belongs to no entry. Apply must then write the 9 back and not put a known
// curve in its place.
TEST_F(CharacterizationPage, ACurveItDoesNotKnowSelectsAndDrawsNothing)
{
    Device().Set(Param::DipSwSaved, 0x00);
    Device().Set(Param::CharacterizationCurveSelect, 9);
    Show(ViewId::Characterization);
    EXPECT_EQ(Selected(), -1);
    EXPECT_THAT(Outputs(), IsEmpty());
    Answer(Button::Yes);
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::CharacterizationCurveSelect, 9)));
}

TEST_F(CharacterizationPage, LeadsToTheCustomCurve)
{
    Show(ViewId::Characterization);
    // Click starts the change of view and Settle lets it finish before the view is asked for.
    Click(IDC_CUSTOMIZE);
    Settle();
    EXPECT_EQ(CurrentView(), ViewId::CustomCharacterization);
}

class OfflineCharacterizationPage : public CharacterizationPage {
protected:
    OfflineCharacterizationPage() : CharacterizationPage({.online = false}) {}
};

// The ticks give the page a chance to talk to the device, and the empty list of exchanges shows
// that it did not. The fixed curve is drawn all the same.
TEST_F(OfflineCharacterizationPage, DrawsAFixedCurveWithoutTheDevice)
{
    ShowWithoutTicks(ViewId::Characterization);
    Tick(3);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    Choose(IDC_CURVE_LIST, 1);
    Tick();
    EXPECT_THAT(Outputs(), Contains(85.0));
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

} // namespace
