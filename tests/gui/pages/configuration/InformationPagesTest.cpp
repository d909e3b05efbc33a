/*
 * Sets values on the test device, opens an information page of the configuration and checks what
 * its fields show, when they can be edited and what Apply writes back. Controls are worked by
 * their identifiers, and the outcome is read from their texts or from the device's values and
 * recorded writes. A page keeps what it has read, so a value changed on the device while the page
 * is open needs Retrieve before it is expected on screen. Expected names are mostly looked up by
 * text key, so the tests do not repeat the wording.
 */
#include "gui/pages/configuration/CHartInfoIds.h"
#include "gui/pages/configuration/CInformationIds.h"
#include "testbed/positioner/Units.h"
#include "tests/support/pages/CPageDriver.h"

#include <charconv>

namespace {

using namespace testing;
using test::Wrote;

constexpr int kSquareCentimetres = 1;
// As an actuator size it shows the text OTHER and opens the area for typing; listed models keep
// the area closed.
constexpr int kOther = 254;

class InformationPage : public Test, public test::CPageDriver {
protected:
    // The key joins prefix, value and suffix: ACT_Size with 131 becomes ACT_Size_131_EnumDescr.
    std::wstring Choice(const std::wstring& prefix, int value) const
    {
        return TextOf(prefix + L"_" + std::to_wstring(value) + L"_EnumDescr");
    }
    std::wstring Actuator(int size) const { return Choice(L"ACT_Size", size); }
    std::wstring ValveModel(int model) const { return Choice(L"VALVE_Model", model); }
    // Gives a number only when the whole text is one. Parsing stops at the first character that
    // does not fit, so "46.3 in" would yield 46.3 but is refused because the end was not reached;
    // an empty text is refused as well.
    std::optional<double> Number(const std::wstring& text) const
    {
        // Narrowing character by character keeps ASCII intact, which is enough for digits, sign
        // and decimal point.
        const std::string narrow(text.begin(), text.end());
        double value = 0;
        const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
        return error == std::errc() && end == narrow.data() + narrow.size() ? std::optional(value) : std::nullopt;
    }
    /// Every write but those of the parameters named, which must match.
    void ExpectWrites(const std::map<ParameterId, double>& changed, const std::vector<ParameterId>& unchanged)
    {
        std::vector<Matcher<const testbed::VariableWrite&>> expected;
        for (const auto& [id, value] : changed)
            expected.push_back(Wrote(id, value));
        // These are matched by identifier alone: the form sends them too, but the test did not
        // choose their values.
        for (const ParameterId id : unchanged)
            expected.push_back(Field("id", &testbed::VariableWrite::id, id));
        // Expectations and writes are paired one to one in any order, so a missing, additional or
        // repeated write fails.
        EXPECT_THAT(Device().Writes(), UnorderedElementsAreArray(expected));
    }
};

// The information pages show only what they read from the positioner, and offline they read nothing: not even a data
// set that an upload has just filled gives them a value, and their header says so.
TEST_F(InformationPage, OfflineAfterAnUploadTheHeaderSaysThatTheFieldsShowOnlyOnline)
{
    Device().Set(Param::VALVE_Body_Mat, 3);
    Device().SetText(Param::VALVE_Sn, L"SN-H4");
    ASSERT_TRUE(Frame().Upload());
    ASSERT_TRUE(Frame().Disconnect());
    AwaitDtm();
    const struct {
        ViewId view;
        std::vector<int> fields;
    } kPages[] = {
        {ViewId::ActuatorInformation, {IDC_MAKER, IDC_MODEL, IDC_AREA, IDC_FAIL_POSITION}},
        {ViewId::BodyInformation, {IDC_TAG, IDC_SERIAL_NUMBER, IDC_MAKER, IDC_BODY_MATERIAL, IDC_LEAK_CLASS}},
        {ViewId::TrimInformation, {IDC_TRIM_MATERIAL, IDC_STROKE_LENGTH, IDC_STEM_DIAMETER, IDC_PACKING}},
        {ViewId::HartInformation, {IDC_MESSAGE, IDC_DESCRIPTOR, IDC_YEAR, IDC_HOURS}},
    };
    for (const auto& [view, fields] : kPages) {
        SCOPED_TRACE(static_cast<int>(view));
        Show(view);
        EXPECT_EQ(Text(IDC_ALARM_DESCRIPTION), L"Offline: the positioner's values appear only online");
        for (const int id : fields)
            EXPECT_EQ(Text(id), L"") << id;
    }
}

// A model chosen before the page has read what it shows offers no Apply: its write names every value of the form, and
// would send to the positioner those that the page has not read yet.
TEST_F(InformationPage, AModelChosenBeforeTheValuesAreReadOffersNoApply)
{
    const struct {
        ViewId view;
        int maker;
        int reads; // that open the page
    } kPages[] = {{ViewId::ActuatorInformation, 7, 1}, {ViewId::BodyInformation, 1, 2}};
    for (const auto& [view, maker, reads] : kPages) {
        SCOPED_TRACE(static_cast<int>(view));
        Leave();
        // Opened this way the page still waits for its values, and the loop below lets the reads
        // be answered one Tick at a time.
        ShowWithoutTicks(view);
        // The body page with its two reads is checked with none and with one answered; the last
        // Tick brings the final answer.
        for (int answered = 0; answered < reads; ++answered) {
            Choose(IDC_MAKER, maker);
            Choose(IDC_MODEL, 0);
            EXPECT_FALSE(IsEnabled(IDC_APPLY)) << answered << " answers";
            Tick();
        }
        Settle();
        EXPECT_THAT(Device().Writes(), IsEmpty());
        // The same two choices as before now enable Apply, which shows that the missing values
        // held it back and not the choice itself.
        Choose(IDC_MAKER, maker);
        Choose(IDC_MODEL, 0);
        EXPECT_TRUE(IsEnabled(IDC_APPLY)) << "once they are shown";
    }
}

// Actuator

TEST_F(InformationPage, ActuatorModelBringsItsAreaAndApplyWritesTheForm)
{
    Device().Set(Param::ACT_Manufact_Id, 3);
    Device().Set(Param::ACT_Size, 131);
    Device().Set(Param::ActuatorAreaIn2, 46.27);
    Show(ViewId::ActuatorInformation);
    EXPECT_EQ(Choices(IDC_MODEL).size(), 80u);
    EXPECT_EQ(Text(IDC_MODEL), Actuator(131));
    // Areas are shown with one decimal, so 46.27 appears as 46.3.
    EXPECT_EQ(Text(IDC_AREA), L"46.3");
    EXPECT_FALSE(IsEnabled(IDC_AREA));
    Tick();
    SavePicture(L"ActuatorInformation");

    // The new maker has its own list, in which the old model does not occur. The model goes blank
    // and Apply stays off until one is chosen.
    Choose(IDC_MAKER, 7);
    EXPECT_EQ(Choices(IDC_MODEL).size(), 14u);
    EXPECT_EQ(Text(IDC_MODEL), L"");
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    Choose(IDC_MODEL, 0);
    // The area of a listed model is itself a text, kept under the model's name with a prefix: two
    // at signs for maker 7, one for the others.
    EXPECT_EQ(Text(IDC_AREA), TextOf(L"@@" + Actuator(178)));
    Choose(IDC_SPRING_TYPE, 2);
    Press(IDC_APPLY);
    ExpectWrites({{Param::ACT_Manufact_Id, 7},
                  {Param::ACT_Size, 178},
                  {Param::ActuatorAreaUser, *Number(TextOf(L"@@" + Actuator(178)))},
                  {Param::ACT_Spring_Type, 2}},
                 {Param::ACT_Type_LR, Param::ValveFailDirection, Param::ValveFlowDirection});

    // Changed behind the open page, so Retrieve has to fetch it.
    Device().Set(Param::ACT_Size, kOther);
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_MODEL), TextOf(L"OTHER"));
    EXPECT_TRUE(IsEnabled(IDC_AREA));
}

TEST_F(InformationPage, ActuatorAreaOfAnUnlistedModelInSquareCentimetres)
{
    Device().Set(Param::AreaUnits, kSquareCentimetres);
    Show(ViewId::ActuatorInformation);
    EXPECT_EQ(Text(IDC_AREA_UNIT), L"cm²");
    const auto models = Choices(IDC_MODEL);
    // The second entry from the end is the first of the two that the listed models leave over, and
    // its area can be typed.
    Choose(IDC_MODEL, static_cast<int>(models.size()) - 2);
    EXPECT_EQ(Text(IDC_AREA), L"153.6");
    // A negative area becomes 0, 46.27 is rounded to one decimal, and 46.0 loses its trailing
    // zero.
    for (const auto& [typed, shown] : {std::pair{L"-5", L"0"}, {L"46.27", L"46.3"}, {L"46.0", L"46"}}) {
        Type(IDC_AREA, typed);
        EXPECT_EQ(Text(IDC_AREA), shown);
    }
}

// Size 50 is not in the list of maker 0, so the model stays blank. Apply must then leave the 50 on
// the device and not replace it with something made from the empty choice.
TEST_F(InformationPage, AModelOfAnotherMakerIsNeitherShownNorChanged)
{
    Device().Set(Param::ACT_Manufact_Id, 0);
    Device().Set(Param::ACT_Size, 50);
    Show(ViewId::ActuatorInformation);
    EXPECT_EQ(Text(IDC_MODEL), L"");
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetInt(Param::ACT_Size), 50);
    EXPECT_EQ(Device().GetInt(Param::ACT_Manufact_Id), 0);
}

TEST_F(InformationPage, EveryListedActuatorHasANumberForItsArea)
{
    Show(ViewId::ActuatorInformation);
    for (int maker = 0; maker <= 7; ++maker) {
        Choose(IDC_MAKER, maker);
        const auto models = Choices(IDC_MODEL);
        // The last two entries of each list are left out. Adding 2 on the left avoids an unsigned
        // subtraction, which would wrap to a huge count for a list shorter than two.
        for (std::size_t model = 0; model + 2 < models.size(); ++model)
            EXPECT_TRUE(Number(TextOf((maker == 7 ? L"@@" : L"@") + models[model]))) << models[model];
    }
}

// Body

TEST_F(InformationPage, BodyWritesItsTextsAndTheLongTagOnlyWhereThereIsOne)
{
    // Revision 5 stands for a device without a long tag; the second half of the test raises it to
    // 7, where the tag can be edited.
    Device().Set(Param::universal_revision, 5);
    Device().Set(Param::VALVE_Manufact, 0);
    Device().Set(Param::VALVE_Model, 43);
    ShowWithoutTicks(ViewId::BodyInformation);
    Tick();
    ASSERT_THAT(Device().Exchanges(), Not(IsEmpty()));
    // HART command 0 identifies the device and its answer carries the universal revision, on which
    // the long tag depends, so it has to be the first exchange.
    EXPECT_EQ(Device().Exchanges().front().command, 0u);
    Settle();
    EXPECT_EQ(Text(IDC_MODEL), ValveModel(43));
    EXPECT_EQ(Choices(IDC_MODEL).size(), 20u);
    EXPECT_FALSE(IsEnabled(IDC_LONG_TAG));
    Tick();
    SavePicture(L"BodyInformation");

    // Entries are stored in capitals and without leading blanks: "  ab-3" arrives as "AB-3".
    Type(IDC_TAG, L"valve 12");
    Type(IDC_SERIAL_NUMBER, L"  ab-3");
    Choose(IDC_MAKER, 1);
    // A position in the list is not the parameter's value: entry 5 of this maker is model 25.
    Choose(IDC_MODEL, 5);
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetText(Param::tag), L"VALVE 12");
    EXPECT_EQ(Device().GetText(Param::VALVE_Sn), L"AB-3");
    EXPECT_EQ(Device().GetInt(Param::VALVE_Model), 25);
    EXPECT_THAT(Device().Writes(), Not(Contains(Field("id", &testbed::VariableWrite::id, Param::HartLongTag))));

    Device().Set(Param::universal_revision, 7);
    Device().SetText(Param::HartLongTag, L"Boiler feed");
    Press(IDC_RETRIEVE);
    EXPECT_TRUE(IsEnabled(IDC_LONG_TAG));
    // A tag read from the device keeps its small letters on screen; the one typed below is stored
    // in capitals.
    EXPECT_EQ(Text(IDC_LONG_TAG), L"Boiler feed");
    Type(IDC_LONG_TAG, L"boiler 2 feed");
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetText(Param::HartLongTag), L"BOILER 2 FEED");
}

// Trim

TEST_F(InformationPage, TrimInPercentStrokesAHundredAndConvertsNothing)
{
    // With travel in percent the stroke is shown as 100 and closed, whatever length the device
    // holds, and Apply replaces the 2.5 with 100.
    Device().Set(Param::PARAMETER_TRAVEL_units, testbed::Unit::kPercent);
    Device().Set(Param::StrokeLength, 2.5);
    Device().Set(Param::VALVE_Stem_Diam, 0.76);
    Show(ViewId::TrimInformation);
    EXPECT_EQ(Text(IDC_STROKE_LENGTH), L"100");
    EXPECT_FALSE(IsEnabled(IDC_STROKE_LENGTH));
    EXPECT_EQ(Text(IDC_STEM_DIAMETER), L"0.8");
    EXPECT_EQ(Text(IDC_STEM_UNIT), L"in.");
    Press(IDC_APPLY);
    EXPECT_EQ(Device().Get(Param::StrokeLength), 100);
    // The field shows 0.8, yet Apply sends back 0.76: an entry that was not edited keeps the value
    // read, not its rounded text.
    EXPECT_NEAR(Device().Get(Param::VALVE_Stem_Diam), 0.76, 1e-6);

    Device().Set(Param::PARAMETER_TRAVEL_units, testbed::Unit::kInch);
    Device().Set(Param::StrokeLength, 1.25);
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_STROKE_LENGTH), L"1.3");
    EXPECT_EQ(Text(IDC_STROKE_UNIT), TextOf(L"TRAVEL_units_47_EnumDescr"));
    Tick();
    SavePicture(L"TrimInformation");
    // Drops the writes of the first Apply, so the check below sees those of the second.
    Device().ClearRecords();
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::StrokeLength, 1.25)));
}

TEST_F(InformationPage, TrimChoosingPercentFixesTheStrokeUntilApplied)
{
    Device().Set(Param::PARAMETER_TRAVEL_units, testbed::Unit::kInch);
    Device().Set(Param::StrokeLength, 3);
    Show(ViewId::TrimInformation);
    const auto units = Choices(IDC_STROKE_UNITS);
    const auto percent = std::ranges::find(units, TextOf(L"TRAVEL_units_57_EnumDescr"));
    // Without a match the subtraction below would give a position past the end of the list.
    ASSERT_NE(percent, units.end());
    Choose(IDC_STROKE_UNITS, static_cast<int>(percent - units.begin()));
    EXPECT_EQ(Text(IDC_STROKE_LENGTH), L"100");
    EXPECT_FALSE(IsEnabled(IDC_STROKE_LENGTH));
    // Leaving percent opens the field again but does not bring back the 3 read from the device;
    // the 100 stays until it is edited or retrieved.
    Choose(IDC_STROKE_UNITS, 0);
    EXPECT_TRUE(IsEnabled(IDC_STROKE_LENGTH));
    EXPECT_EQ(Text(IDC_STROKE_LENGTH), L"100");
    Type(IDC_STEM_DIAMETER, L"-3");
    EXPECT_EQ(Text(IDC_STEM_DIAMETER), L"0");
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

} // namespace
