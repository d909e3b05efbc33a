/*
 * Works the units page: a choice for all units at once, the single unit lists, and the link to the
 * trim page. The fixture gives the device known units before the page opens, so the tests do not
 * depend on its defaults. Choices stay on the page until Apply sends them; Retrieve or leaving by
 * the link writes nothing.
 */
#include "testbed/positioner/Units.h"
#include "gui/pages/configuration/CUnitsIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;
namespace Unit = testbed::Unit;

constexpr int kSquareInches = 0;
constexpr int kSquareCentimetres = 1;
constexpr int kMonthFirst = 0;
constexpr int kDayFirst = 1;

class UnitsPage : public Test, public test::CPageDriver {
protected:
    UnitsPage()
    {
        Device().Set(Param::TEMPERATURE_units, Unit::kFahrenheit);
        Device().Set(Param::AreaUnits, kSquareInches);
        Device().Set(Param::DateFormat, kMonthFirst);
        Device().Set(Param::PARAMETER_TRAVEL_units, Unit::kInch);
        Device().Set(Param::UNITS_Press, Unit::kBar);
        Show(ViewId::Units);
    }
};

TEST_F(UnitsPage, AppliesASystemOfUnitsAndRewritesTheOthersAsTheyWere)
{
    EXPECT_EQ(Text(IDC_TEMPERATURE_UNITS), L"°F");
    EXPECT_EQ(Text(IDC_AREA_UNITS), L"in²");
    EXPECT_EQ(Text(IDC_DATE_FORMAT), L"mm/dd/yyyy");
    EXPECT_EQ(Text(IDC_TRAVEL_UNITS), TextOf(L"TRAVEL_units_47_EnumDescr"));
    Tick();
    SavePicture(L"Units");
    // Opening the page has already exchanged data with the device; without this the check for no
    // exchanges after the choice would fail.
    Device().ClearRecords();

    // This system changes temperature, area and date format, but leaves travel in inches and
    // pressure in bar, as the writes below show.
    Choose(IDC_ALL_UNITS, 1);
    EXPECT_EQ(Text(IDC_TEMPERATURE_UNITS), L"°C");
    EXPECT_EQ(Text(IDC_AREA_UNITS), L"cm²");
    EXPECT_EQ(Text(IDC_DATE_FORMAT), L"dd.mm.yyyy");
    EXPECT_THAT(Device().Exchanges(), IsEmpty());

    Press(IDC_APPLY);
    // Apply sends all seven parameters, including those that the choice left alone, in any order.
    EXPECT_THAT(Device().Writes(),
                UnorderedElementsAre(Wrote(Param::DateFormat, kDayFirst),
                                     Wrote(Param::PARAMETER_TRAVEL_units, Unit::kInch),
                                     Wrote(Param::UNITS_Press, Unit::kBar),
                                     Wrote(Param::HartForceUnits, Device().Get(Param::HartForceUnits)),
                                     Wrote(Param::TEMPERATURE_units, Unit::kCelsius),
                                     Wrote(Param::HartFlowUnits, Device().Get(Param::HartFlowUnits)),
                                     Wrote(Param::AreaUnits, kSquareCentimetres)));
    // The choice of a system is a shortcut and not a value of the device, so it is blank again
    // after Apply.
    EXPECT_EQ(Text(IDC_ALL_UNITS), L"");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
}

TEST_F(UnitsPage, RetrieveDiscardsAChoiceAndShowsTheDevice)
{
    Choose(IDC_TEMPERATURE_UNITS, 0);
    // Changed on the device while the page is open: Retrieve has to drop the pending choice and
    // also pick up this new format.
    Device().Set(Param::DateFormat, kDayFirst);
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_TEMPERATURE_UNITS), L"°F");
    EXPECT_EQ(Text(IDC_DATE_FORMAT), L"dd.mm.yyyy");
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(UnitsPage, LinkOpensTheTrimPageWithoutWriting)
{
    // Leaves a change pending, so that following the link has something it could wrongly write.
    Choose(IDC_ALL_UNITS, 1);
    Click(IDC_TRIM_LINK);
    Settle();
    EXPECT_EQ(CurrentView(), ViewId::TrimInformation);
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

} // namespace
