/*
 * Checks the XML documents that the runtime exchanges about users: dialog messages and their
 * answers, user information, audit trail events and communication errors. The dialog tests play
 * the host themselves, keeping the message sent and returning a prepared answer. The others build
 * or load a document directly and read single attributes back through XPath. Many values hold
 * quotes or angle brackets, so that a missing escape would break the parse or change the value.
 */
#include "dtm/runtime/CAuditTrailEvent.h"
#include "dtm/runtime/CUserDialog.h"
#include "dtm/runtime/CUserInfo.h"
#include "dtm/runtime/CXMLLoaderImpl.h"
#include "dtm/runtime/CommunicationError.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

namespace {

using namespace test;
using xml::Document;

// The fixture is its own dialog host: a test sets answer, calls Ask, and then reads sent, which
// stays empty as long as no message reaches UserDialog.
struct UserDialogs : testing::Test, IUserDialogHost {
    std::wstring UserDialog(const std::wstring& message) override
    {
        sent = Document::Parse(message);
        return answer;
    }

    MessageResult Ask()
    {
        // The default button is No, so a Yes can come only from the host's answer, not from a
        // fallback.
        return CUserDialog(*this).ShowDialog(MessageType::Question, L"<Title>", L"'a' & \"b\"", MessageButtons::YesNo,
                                             MessageButton::No);
    }

    const TraceLog log;
    Document sent;
    std::wstring answer;
};

TEST_F(UserDialogs, AQuestionGoesOutAndItsButtonComesBack)
{
    answer = L"<FDT><FDTUserMessage resultMessage='buttonYes'/></FDT>";
    EXPECT_EQ(Ask(), MessageResult::Yes);
    EXPECT_EQ(sent.TextAt(L"//@title"), L"<Title>");
    EXPECT_EQ(sent.TextAt(L"//TextLine/@fdt:string"), L"'a' & \"b\"");
    EXPECT_EQ(sent.TextAt(L"//@messageType"), L"messageQuestion");
    EXPECT_EQ(sent.TextAt(L"//@messageButtons"), L"buttonsYesNo");
    EXPECT_EQ(sent.TextAt(L"//@messageDefault"), L"buttonNo");
}

TEST_F(UserDialogs, AnAnswerThatCannotBeReadIsNoButton)
{
    // The last answer differs from a valid one by its capital B alone: button names are
    // case-sensitive.
    for (const wchar_t* text : {L"", L"<FDT/>", L"<FDT resultMessage='ButtonYes'/>"}) {
        answer = text;
        EXPECT_EQ(Ask(), MessageResult::NoButton);
    }
    // Three answers give only two error entries, so one of them is taken as no button without
    // being logged as an error.
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(UserDialogs, AMessageThatTheSchemasRejectIsNotSent)
{
    // Refuses every document whatever its content, so the outcome does not depend on the schemas.
    struct Rejecting : CXMLLoaderImpl {
        void Validate(const std::wstring& name, const std::wstring&, bool) override
        {
            throw CBaseException(name, ErrorCode::InvalidXmlFormat);
        }
    } loader;
    SubstituteXMLLoader(&loader);
    EXPECT_EQ(Ask(), MessageResult::NoButton);
    // Unlike the question before it, which quietly yields NoButton, this message passes the
    // failure on to its caller.
    EXPECT_EQ(CodeOf([&] { CUserDialog(*this).ShowDialog(MessageType::Stop, L"", L""); }), 526);
    EXPECT_FALSE(sent);
    // The loader is a local object, so the substitution has to end before it goes out of scope;
    // otherwise later tests would use a dangling pointer.
    SubstituteXMLLoader(nullptr);
}

TEST(UserInfo, ARefusedDocumentGrantsNoLevel)
{
    const auto document = [](const std::wstring& schema, const std::wstring& level) {
        return L"<FDT xmlns='x-schema:" + schema + L".xml'><FDTUserInformation userLevel='" + level + L"'/></FDT>";
    };
    CUserInfo user;
    EXPECT_EQ(user.GetUserLevel(), UserLevel::Observer);
    // Operator is loaded first so that the refusal can be told apart from a reset: the level must
    // neither rise to planningEngineer nor drop back to Observer.
    user.LoadFromXML(document(L"FDTUserInformationSchema", L"operator"));
    EXPECT_EQ(CodeOf([&] { user.LoadFromXML(document(L"Other", L"planningEngineer")); }), 526);
    EXPECT_EQ(user.GetUserLevel(), UserLevel::Operator);
}

TEST(AuditTrailEvent, CarriesWhatChanged)
{
    CAuditTrailEvent event;
    // An event has no document until one of the Init methods has run. Later the same object is
    // filled a second time, and its document then describes the function.
    EXPECT_EQ(CodeOf([&] { event.GetXML(); }), 528);
    event.InitVariableEvent(L"gain", L"<1", L">2");
    const Document change = Document::Parse(event.GetXML());
    EXPECT_EQ(change.TextAt(L"/FDT/AuditTrailEvent/AuditTrailVariableEvent/@fdt:name"), L"gain");
    EXPECT_EQ(change.TextAt(L"//ChangedFrom/AuditTrailVariable/@fdt:display"), L"<1");
    EXPECT_EQ(change.TextAt(L"//ChangedTo/AuditTrailVariable/@fdt:display"), L">2");
    event.InitFunctionEvent(L"Upload");
    EXPECT_EQ(Document::Parse(event.GetXML()).TextAt(L"//AuditTrailFunctionEvent/@fdt:display"), L"Upload");
}

TEST(CommunicationErrorDocument, LeavesOutWhatIsEmpty)
{
    const std::wstring text = MakeCommunicationErrorXML(CommunicationError::Timeout, L"FV'1", L"", L"late");
    const xml::Node error = Document::Parse(text).Select(L"//fdt:CommunicationError");
    EXPECT_EQ(error.Attribute(L"communicationError"), L"timeout");
    EXPECT_EQ(error.Attribute(L"tag"), L"FV'1");
    EXPECT_EQ(error.Attribute(L"descriptor"), L"late");
    // The third argument was empty, so its attribute is absent altogether, not present with an
    // empty value.
    EXPECT_FALSE(error.FindAttribute(L"errorCode"));
    EXPECT_TRUE(HasCommunicationError(text));
    EXPECT_FALSE(HasCommunicationError(L"<FDT/>"));
    // A document without the error element is a plain no, but text that is not XML throws.
    EXPECT_EQ(CodeOf([] { HasCommunicationError(L"text"); }), 526);
}

TEST(FdtTypes, ValuesOutsideAnEnumerationFallBack)
{
    // The casts make values that the enumeration lacks. The fallback differs by function: a named
    // default for message types and data set states, an empty text for data types.
    EXPECT_EQ(MessageTypeToText(MessageType(7)), L"messageInformation");
    EXPECT_EQ(DataSetStateToText(DataSetState(-1)), L"default");
    EXPECT_EQ(ApplicationIdToText(ApplicationId::NetworkManagement), L"fdtNetworkManagement");
    EXPECT_EQ(DataTypeToText(FdtDataType::DtmSpecific), L"dtmSpecific");
    EXPECT_EQ(DataTypeToText(FdtDataType(21)), L"");
    // Level names are case-sensitive too; one that is not recognised gives Observer, the level a
    // new CUserInfo starts with.
    EXPECT_EQ(UserLevelFromText(L"Operator"), UserLevel::Observer);
}

} // namespace
