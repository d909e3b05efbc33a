// The user interface's requests for device methods and documentation. The positioner has no device methods and none
// of the DTM's functions is printable, so each of them is answered, traced, and changes nothing else.
#include "tests/system/ConnectedDtm.h"

using testbed::EventKind;
using testbed::Function;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MethodAndDocumentationRequests : public ConnectedDtm {};

TEST_F(MethodAndDocumentationRequests, AMethodThatDoesNotExistIsTracedAndTheDeviceWorkGoesOn)
{
    GoOnline();
    trace.Skip();

    EXPECT_TRUE(Request(RequestType::RunMethod, L"tag")); // a name that the lookup knows, as parameter 1
    EXPECT_TRUE(Request(RequestType::RunMethod, L"NoSuchMethod", Memory::Configuration));
    // Nothing runs, yet the user interface is told that its answer and its cancel were taken.
    EXPECT_TRUE(frame.Ask(&IDTMParameterAccess::CancelMethod, L""));
    EXPECT_TRUE(
        frame.Ask(&IDTMParameterAccess::SetMethodResponse, L"<MethodPage><Response clicked='ok'/></MethodPage>"));
    RequestRead({Param::ControlEnable});
    Settle();

    EXPECT_THAT(Commands(), ElementsAre(200));
    EXPECT_THAT(Changed(), ElementsAre(Param::ControlEnable));
    EXPECT_THAT(ui.Texts(Notification::MethodPage), IsEmpty());
    EXPECT_THAT(ui.Texts(Notification::MethodEnded), IsEmpty());
    EXPECT_TRUE(trace.HasError("Method with id 1 does not exist"));
    EXPECT_TRUE(trace.HasError("no id for name found"));
    EXPECT_TRUE(trace.Has("There is a cancel but no method is running."));
    EXPECT_TRUE(trace.HasError("There was a response for a method which is not running"));
}

TEST_F(MethodAndDocumentationRequests, AFunctionThatIsNotPrintableIsNeitherPrintedNorDocumented)
{
    trace.Skip();
    const std::wstring configuration = std::to_wstring(static_cast<int>(Function::Configuration));

    EXPECT_TRUE(Request(RequestType::PrintDocumentation, configuration, Memory::Configuration));
    EXPECT_TRUE(Request(RequestType::RegisterDocumentation,
                        L"<UserDocumentation functionId='" + configuration +
                            L"'><DocumentationData>Valve 7</DocumentationData></UserDocumentation>",
                        Memory::Configuration));
    Settle();

    EXPECT_EQ(frame.Count(EventKind::Print), 0u);
    EXPECT_THAT(frame.Events(EventKind::ErrorMessage), IsEmpty());
    EXPECT_TRUE(trace.HasError("Error requesting printing."));
    EXPECT_TRUE(trace.HasError("Function does not exist for this DTM."));
    EXPECT_EQ(frame.AskText(&IDtmDocumentation::GetDocumentation, FunctionCallDocument(Function::Configuration)), L"");
}

} // namespace
