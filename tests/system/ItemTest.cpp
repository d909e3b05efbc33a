// The named requests of the user interface, and the functions that the DTM offers in each situation.
#include "common/ItemName.h"
#include "tests/support/Sandbox.h"
#include "tests/system/ConnectedDtm.h"

using testbed::Button;
using ::testing::ElementsAre;

namespace {

class Items : public ConnectedDtm {
protected:
    com::Variant GetItem(const wchar_t* key)
    {
        com::Variant value;
        com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(key), value.Out()));
        return value;
    }
};

TEST_F(Items, AreReadByTheirExactKey)
{
    EXPECT_EQ(GetItem(L"DeviceImagePath").Str(), test::InstallFolder().wstring() + L"\\.\\Image\\Device.bmp");
    EXPECT_EQ(GetItem(L"Manufacturer").Str(), L"Quellmark");
    EXPECT_EQ(GetItem(L"LangId").Str(), L"1033");
    EXPECT_TRUE(GetItem(L"langid").IsEmpty());

    EXPECT_TRUE(frame.SetItem(L"SetLanguage", L"1031"));
    EXPECT_EQ(GetItem(L"LangId").Str(), L"1031");
}

TEST_F(Items, AnUnknownKeyFailsWithItemNotFound)
{
    VARIANT_BOOL handled = VARIANT_TRUE;
    EXPECT_EQ(frame.As<IDTMBaseServices>()->SetItem(com::Bstr(L"addtech"), com::Variant(), &handled),
              MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 524));
    EXPECT_EQ(handled, VARIANT_FALSE);
}

TEST_F(Items, RelaysReachEveryUserInterface)
{
    const struct {
        const wchar_t* key;
        NotificationId id;
        const wchar_t* text;
        bool handled;
    } cases[] = {
        {L"ADDTECH", 111, L"", false},    {L"REMOVEDO2", 119, L"", false},   {L"RESETCOMM", 120, L"", false},
        {L"RegisterDTM", 60, L"1", true}, {L"RequestClose", 75, L"1", true}, {L"FREEWINDOW", 2222, L"7", true},
    };
    const testbed::CNotificationRecorder other(frame, false);
    for (const auto& [key, id, text, handled] : cases) {
        EXPECT_EQ(frame.SetItem(key, L"7"), handled) << key;
        EXPECT_TRUE(ui.WaitFor(id, text) && other.WaitFor(id, text)) << key;
    }
}

TEST_F(Items, MessagesAreShownByTheFrameAndItsAnswerIsNotified)
{
    const struct {
        const wchar_t* key;
        const wchar_t* type;
        const wchar_t* title;
        const wchar_t* buttons;
        NotificationId id;
        const wchar_t* answer; // of a user who takes the default button
    } cases[] = {
        {L"UserDialog", L"messageQuestion", L"Gains  DTM", L"buttonsYesNo", 50, L"7"},
        {L"CommunicationErrorDialog", L"messageQuestion", L"", L"buttonsYesNo", 70, L"7"},
        {L"ConfirmDialog", L"messageQuestion", L"", L"buttonsOk", 50, L"4"},
        {L"ErrorDialog", L"messageExclamation", L"", L"buttonsOk", 55, L"4"},
        {L"ConfirmCalDialog", L"messageQuestion", L"", L"buttonsYesNo", 52, L"7"},
    };
    frame.SetItem(L"SetTitle", L"Gains");
    for (const auto& [key, type, title, buttons, id, answer] : cases) {
        ClearRecords();
        frame.SetItem(key, L"x < y?");
        const testbed::UserMessage shown = frame.Dialogs().at(0);
        EXPECT_THAT((std::vector{shown.type, shown.title, shown.buttons, shown.text}),
                    ElementsAre(type, title, buttons, L"x < y?"));
        EXPECT_TRUE(ui.WaitFor(id, answer)) << key;
    }

    frame.Script().dialogAnswers = {Button::Yes};
    frame.SetItem(L"UserDialog", L"Go on?");
    EXPECT_TRUE(ui.WaitFor(Notification::DialogAnswered, L"6"));
}

TEST_F(Items, HelpThatCannotBeOpenedIsNoFailure)
{
    for (const auto& entry : std::filesystem::directory_iterator(test::InstallFolder()))
        if (entry.path().extension() == L".chm")
            std::filesystem::remove(entry);
    EXPECT_FALSE(frame.Ask(&IDTMBaseServices::SetItem, ItemName::kShowHelp, com::Variant(31)));
}

TEST(OfferedFunctions, DependOnTheChannelTheUserAndTheOpenControl)
{
    const auto enabled = [](const testbed::CFrame& frame) {
        return testbed::XmlValues(frame.AskText(&IDtm::GetFunctions, testbed::OperationPhaseDocument()),
                                  L"//Status/@enabled");
    };
    testbed::CFrame frame;
    EXPECT_THAT(enabled(frame), ElementsAre(L"1", L"0", L"1"));
    ASSERT_TRUE(frame.Connect(com::Make<testbed::CPositionerChannel>()));
    EXPECT_THAT(enabled(frame), ElementsAre(L"1", L"1", L"1"));
    const testbed::CNotificationRecorder control(frame);
    EXPECT_THAT(enabled(frame), ElementsAre(L"0", L"0", L"1"));

    const testbed::CFrame observed(
        {.channel = com::Make<testbed::CPositionerChannel>(), .userLevel = testbed::UserLevel::Observer});
    EXPECT_THAT(enabled(observed), ElementsAre(L"0", L"1", L"1"));
}

TEST_F(Items, ThePollingAddressFromTheFrameReachesBothMemoriesAndTheNextConnect)
{
    ASSERT_TRUE(frame.Disconnect());
    ASSERT_TRUE(frame.SetParameters(testbed::WithXmlValue(frame.Parameters(), L"//@slaveAddress", L"5")));
    EXPECT_EQ(ModelNumber(Param::polling_address, Memory::Configuration), 5);
    EXPECT_EQ(ModelNumber(Param::polling_address, Memory::Diagnosis), 5);

    ASSERT_TRUE(frame.Connect(channel));
    GoOnline();
    EXPECT_EQ(testbed::XmlValue(channel->ConnectDocuments().at(0), L"//@shortAddress"), L"5");
}

} // namespace
