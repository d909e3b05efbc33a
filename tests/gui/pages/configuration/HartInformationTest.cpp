#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/configuration/CHartInfoIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

constexpr unsigned kWriteTag = 18;

class HartInformationPage : public Test, public test::CPageDriver {
protected:
    HartInformationPage()
    {
        Device().SetText(Param::message, L"  SIMULATED POSITIONER");
        Device().SetText(Param::descriptor, L"FEED WATER");
        Device().SetBytes(Param::date, std::vector<std::uint8_t>{7, 3, 2024 - 1900});
        Device().Set(Param::PARAMETER_LifetimeHours, 1234.56);
        Device().Set(Param::PARAMETER_LifetimeTemperatureMax, 71.25);
        Device().Set(Param::PARAMETER_LifetimeTemperatureMin, -5);
        Device().Set(Param::TEMPERATURE_units, 33);
        Device().Set(Param::transmitter_revision, 12);
        Device().Set(Param::software_revision, 5);
        Device().Set(Param::hardware_revision, 128);
    }
    void TypeDate(const wchar_t* year, const wchar_t* month, const wchar_t* day)
    {
        Type(IDC_YEAR, year);
        Type(IDC_MONTH, month);
        Type(IDC_DAY, day);
    }
};

TEST_F(HartInformationPage, ShowsWhatTheFirstReadBrings)
{
    Show(ViewId::HartInformation);
    EXPECT_EQ(Text(IDC_MESSAGE), L"SIMULATED POSITIONER");
    EXPECT_EQ(Text(IDC_DESCRIPTOR), L"FEED WATER");
    EXPECT_EQ(Text(IDC_YEAR) + L"-" + Text(IDC_MONTH) + L"-" + Text(IDC_DAY), L"2024-03-07");
    EXPECT_EQ(Text(IDC_HOURS), L"1234.6");
    EXPECT_EQ(Text(IDC_LIFETIME_HIGH), L"71.3 °F");
    EXPECT_EQ(Text(IDC_LIFETIME_LOW), L"-5 °F");
    EXPECT_EQ(Text(IDC_FIRMWARE), L"2.5");
    EXPECT_EQ(Text(IDC_HARDWARE), L"Pre");
    EXPECT_EQ(Text(IDC_DEVICE_TYPE), L"Tarno610");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
    Tick();
    SavePicture(L"HartInformation");
}

// The analog output page shows the positioner's clock; this date is the computer's, and the label must say so.
TEST_F(HartInformationPage, NamesTheComputersDateAsSuch)
{
    Show(ViewId::HartInformation);
    EXPECT_THAT(ShownTexts(), Contains(StartsWith(L"Computer Date")));
    EXPECT_THAT(ShownTexts(), Not(Contains(StartsWith(L"Today's Date"))));
}

TEST_F(HartInformationPage, WritesUpperCaseTextsCutToTheirLengthAndTheDate)
{
    Show(ViewId::HartInformation);
    Type(IDC_DESCRIPTOR, L"valve 12 north side");
    TypeDate(L"2025", L"2", L"28");
    Press(IDC_APPLY);
    EXPECT_EQ(Text(IDC_DESCRIPTOR), L"VALVE 12 NORTH S");
    EXPECT_EQ(Device().GetText(Param::descriptor), L"VALVE 12 NORTH S");
    EXPECT_EQ(Device().GetBytes(Param::date), (testbed::Bytes{28, 2, 125}));
    EXPECT_EQ(Device().GetText(Param::message), L"  SIMULATED POSITIONER");
    EXPECT_EQ(Text(IDC_MONTH), L"02");

    // The edit keeps at most 32 characters; what is pasted beyond them is cut at Apply.
    Item(IDC_MESSAGE).Send(EM_LIMITTEXT, 0);
    Item(IDC_MESSAGE).SetText(L"open slowly after the pump has started");
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetText(Param::message), L"OPEN SLOWLY AFTER THE PUMP HAS S");
    EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
}

// The message has no label of its own: a text that the DTM refuses as it is put is named by what the page's description
// says of the field, a sentence that the reason follows on a line of its own, and nothing goes out.
TEST_F(HartInformationPage, NamesTheFieldWhoseTextTheDtmRefuses)
{
    Show(ViewId::HartInformation);
    Type(IDC_MESSAGE, L"NO {BRACES} HERE");
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"VALUE_REFUSED") + L"\n\n" + TextOf(L"PARAMETER_messageTip") + L"\n" +
                                       TextOf(L"EDMERROR_INVALID_PACKED_ASCII_STRING")));
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_EQ(Device().GetText(Param::message), L"  SIMULATED POSITIONER");
}

TEST_F(HartInformationPage, RefusesADateThatTheCalendarDoesNotHave)
{
    Show(ViewId::HartInformation);
    for (const auto& [year, month, day] :
         {std::tuple{L"2023", L"2", L"29"}, {L"2024", L"13", L"1"}, {L"2024", L"", L"1"}, {L"1899", L"12", L"31"}}) {
        Frame().ClearEvents();
        TypeDate(year, month, day);
        Press(IDC_APPLY);
        EXPECT_THAT(Dialogs(), ElementsAre(StartsWith(TextOf(L"HARTDATE_REFUSED")))) << year << month << day;
        EXPECT_TRUE(IsEnabled(IDC_APPLY));
    }
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(HartInformationPage, SynchronisingFillsTheDateAndLeavesTheReadRunning)
{
    ShowWithoutTicks(ViewId::HartInformation);
    Tick(2);
    Click(IDC_SYNC_DATE);
    const std::wstring today = Text(IDC_TODAY);
    EXPECT_EQ(Text(IDC_YEAR) + L"-" + Text(IDC_MONTH) + L"-" + Text(IDC_DAY), today);
    Settle();
    EXPECT_EQ(Text(IDC_HARDWARE), L"Pre");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
    EXPECT_EQ(Text(IDC_YEAR) + L"-" + Text(IDC_MONTH) + L"-" + Text(IDC_DAY), L"2024-03-07");
}

/// What comes between the page's puts and the end of its writes: from the second window, from the frame, or from the
/// positioner.
struct Between {
    const char* name;
    void (*act)(test::CPageDriver&);
    void (*prepare)(test::CPageDriver&) = nullptr; ///< before the page is shown
};

bool AskTheDtm(test::CPageDriver& driver, RequestType type, const std::wstring& argument)
{
    return driver.Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                              static_cast<long>(type), argument);
}

const Between kBetween[] = {
    {"SecondWindowRetrieves",
     [](test::CPageDriver& driver) {
         driver.SwitchWindow();
         driver.Press(IDC_RETRIEVE);
         driver.SwitchWindow();
     },
     [](test::CPageDriver& driver) {
         driver.OpenSecondWindow();
         driver.SwitchWindow();
         // A window goes to its online pages, the dashboard first, as it hears of the device's tag.
         ASSERT_TRUE(AskTheDtm(driver, RequestType::ReadParameter, std::to_wstring(Param::tag)));
         driver.AwaitDtm();
         driver.Await([&driver] { return driver.CurrentView() == ViewId::Dashboard; }, "The window went online");
         driver.Show(ViewId::HartInformation);
         driver.SwitchWindow();
     }},
    {"FrameReadsTheTag",
     [](test::CPageDriver& driver) {
         ASSERT_TRUE(AskTheDtm(driver, RequestType::ReadParameter, std::to_wstring(Param::tag)));
         driver.AwaitDtm();
     }},
    {"FramesTagWriteIsRefused",
     [](test::CPageDriver& driver) {
         driver.Device().Inject(
             {.kind = testbed::FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteTag});
         ASSERT_TRUE(AskTheDtm(driver, RequestType::WriteParameter, std::to_wstring(Param::tag)));
         driver.AwaitDtm();
     }},
    {"FrameWritesTheTagBySeveralValues",
     [](test::CPageDriver& driver) {
         ASSERT_TRUE(AskTheDtm(driver, RequestType::KeptWriteSeveralValues,
                               L"<WriteSeveralParameterValues><Parameter id='" + std::to_wstring(Param::tag) +
                                   L"' engineeringValue='FV-101'/></WriteSeveralParameterValues>"));
         driver.AwaitDtm();
     }},
};

class HartInformationApply : public HartInformationPage, public WithParamInterface<Between> {};

// The page asks for the message's command and the tag's, which carries descriptor and date, as it puts them: what
// comes before they have ended takes nothing of what the user applied, and the page then shows what the positioner
// holds.
TEST_P(HartInformationApply, WhatComesBeforeItsWritesHaveEndedTakesNothingOfThem)
{
    if (GetParam().prepare)
        GetParam().prepare(*this);
    Show(ViewId::HartInformation);
    Type(IDC_MESSAGE, L"open slowly");
    Type(IDC_DESCRIPTOR, L"feed pump 2");
    TypeDate(L"2025", L"2", L"28");
    Click(IDC_APPLY);
    Tick();
    GetParam().act(*this);
    Settle();
    AwaitDtm();

    EXPECT_EQ(Device().GetText(Param::message), L"OPEN SLOWLY");
    EXPECT_EQ(Device().GetText(Param::descriptor), L"FEED PUMP 2");
    EXPECT_EQ(Device().GetBytes(Param::date), (testbed::Bytes{28, 2, 125}));
    EXPECT_EQ(Text(IDC_MESSAGE), L"OPEN SLOWLY");
    EXPECT_EQ(Text(IDC_DESCRIPTOR), L"FEED PUMP 2");
    EXPECT_EQ(Text(IDC_YEAR) + L"-" + Text(IDC_MONTH) + L"-" + Text(IDC_DAY), L"2025-02-28");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
}

INSTANTIATE_TEST_SUITE_P(Cases, HartInformationApply, ValuesIn(kBetween),
                         [](const TestParamInfo<Between>& info) { return std::string(info.param.name); });

// The positioner refuses the tag's command: it keeps its descriptor, the page says that the write failed, and the
// model, which every window shows, holds the positioner's descriptor, not the one that the page put.
TEST_F(HartInformationPage, SaysSoWhenThePositionerRefusesTheTagsCommand)
{
    Show(ViewId::HartInformation);
    Type(IDC_DESCRIPTOR, L"feed pump 2");
    Device().Inject(
        {.kind = testbed::FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteTag});
    Answer(testbed::Button::Yes);
    Click(IDC_APPLY);
    Settle();
    AwaitDtm();
    EXPECT_EQ(Device().GetText(Param::descriptor), L"FEED WATER");
    // The tag's command has no meaning for that code, so the question names the code alone.
    EXPECT_THAT(Dialogs(), Contains(RefusalQuestion(testbed::ResponseCode::kBusy)));
    // The retry reads the page again.
    EXPECT_EQ(Text(IDC_DESCRIPTOR), L"FEED WATER");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
}

} // namespace
