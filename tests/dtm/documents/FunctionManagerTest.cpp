/*
 * Checks how the function manager describes, enables and runs the functions of its template. The
 * fixture registers a control function (2) and a command (5), and leaves 12 without a registered
 * function, so that running it ends in the fixture's callback. Calls are built by the manager
 * itself and handed back to it, and the outcome shows up as an exception or as an event in the
 * fake host. The operation phase passed to GetXML stays in force for later executions, so the
 * order of steps within a test matters.
 */
#include "dtm/documents/CFunctionActiveX.h"
#include "dtm/documents/CFunctionManagerImpl.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/documents/IDTMBaseCallback.h"
#include "tests/dtm/documents/DocumentsFixture.h"

namespace {

using namespace test;
using testing::ElementsAre;
using xml::Document;

constexpr int kView = 2;
constexpr int kServiceCommand = 5;
constexpr int kIdentify = 12;

// Belongs to the service phase alone and reports its own end through the sink, before Execute
// returns.
struct ServiceCommand : CFunctionBase, IFunctionCommand {
    ServiceCommand() : CFunctionBase(kServiceCommand, {OperationPhase::Service}) {}
    void Execute(Text invokeId, IDTMNotification& sink) override { sink.SignalFunctionFinished(invokeId, true); }
};

struct FunctionManager : testing::Test, IDTMBaseCallback {
    FunctionManager()
    {
        userInterfaces.Initialize(host, host);
        manager.Initialize(host, *this);
        manager.RegisterFunction(std::make_unique<CFunctionActiveX>(kView, L"Msxml2.DOMDocument.3.0", userInterfaces));
        manager.RegisterFunction(std::make_unique<ServiceCommand>());
        // All three functions get an explicit flag here, but the enabled values read back later
        // also depend on the phase and on open controls: 2 and 5 are written as '0' and can still
        // come out as 1.
        manager.LoadTemplate(
            InFdt(L"<StandardFunction functionId='2' printableStandardFunction='1'><Status enabled='0'/>"
                  L"</StandardFunction><Function functionId='5' help='{HELP}'><Status enabled='0'/></Function>"
                  L"<Function functionId='12' printable='0'><Status enabled='1'/></Function>"));
    }

    // A test that runs function 12 sets invoke first, since calling an empty std::function throws
    // std::bad_function_call.
    bool Callback_InvokeFunction(int, Text, std::wstring&, bool& pending) override { return invoke(pending); }

    // Joins the enabled flags in document order, that is for functions 2, 5 and 12: "101" means
    // that only the service command is disabled. The call also switches the manager to the given
    // phase.
    std::wstring EnabledIn(Text phase)
    {
        const Document functions = Document::Parse(
            manager.GetXML(L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='" + phase + L"'/>"));
        std::wstring flags;
        for (const xml::Node& flag : functions.SelectAll(L"//@enabled"))
            flags += flag.Value();
        return flags;
    }

    std::wstring Call(int functionId) { return manager.GetFunctionCall(functionId, false); }
    CBaseException Execute(int functionId)
    {
        // The call document is built inside the lambda too, so an error from building it is caught
        // just like one from running it.
        return Thrown([&] { manager.ExecuteFunction(L"id", Call(functionId)); });
    }

    FakeHost host;
    CUIManager userInterfaces;
    CFunctionManagerImpl manager;
    std::function<bool(bool&)> invoke;
};

TEST_F(FunctionManager, TheDocumentFollowsThePhaseAndTheOpenUserInterfaces)
{
    EXPECT_EQ(EnabledIn(L"runtime"), L"101");
    EXPECT_EQ(EnabledIn(L"service"), L"111");
    // The same ProgID as function 2. A null control is enough to make that user interface count as
    // open, which turns the first flag from 1 to 0.
    userInterfaces.RegisterControl(L"Msxml2.DOMDocument.3.0", L"key", nullptr);
    // The service command keeps its 1 under a phase name that is not recognised.
    EXPECT_EQ(EnabledIn(L"unknown"), L"011");
    // Loading a template turns text in braces into a marked key, here {HELP} into ##HELP.
    EXPECT_EQ(manager.GetDocument().TextAt(L"//@help"), L"##HELP");
}

TEST_F(FunctionManager, RefusedRequestsChangeNothing)
{
    // Id 2 is already taken by the fixture's control function.
    EXPECT_EQ(CodeOf([&] { manager.RegisterFunction(std::make_unique<CFunctionBase>(kView)); }), 523);
    EXPECT_EQ(CodeOf([&] { manager.LoadTemplate(L"<FDT"); }), 526);
    EXPECT_EQ(CodeOf([&] { manager.GetXML(L"<FDT operationPhase='service'/>"); }), 526);
    EXPECT_EQ(CodeOf([&] { manager.ExecuteFunction(L"id", L"<FDT/>"); }), 526);
    EXPECT_EQ(CodeOf([] { CFunctionManagerImpl().GetXML(L""); }), 528);
    // The template loaded by the fixture has survived the refused LoadTemplate above.
    EXPECT_EQ(EnabledIn(L"runtime"), L"101");
}

TEST_F(FunctionManager, OnlyEnabledFunctionsWithoutUserInterfaceRun)
{
    EXPECT_EQ(Execute(99).GetErrorCode(), ErrorCode::FunctionNotFound);
    // No phase has been set yet, so the command is still disabled and the error names its id.
    EXPECT_EQ(Execute(kServiceCommand).GetDescription(), L"5");
    EnabledIn(L"service");
    EXPECT_EQ(Execute(kView).GetDescription(), L"2 (is user interface!)");
    EXPECT_FALSE(Execute(kServiceCommand).HasError());
    // The three refused executions left no event; the single entry comes from the command's own
    // report.
    EXPECT_THAT(host.calls, ElementsAre(L"id done"));
}

TEST_F(FunctionManager, TheFrameHearsOfTheEndUnlessTheDtmWillTellIt)
{
    // With pending set, the DTM announces the end itself later, so this run adds no event. The
    // next run finishes at once and gives "id done"; the one that throws gives "id failed" and
    // still passes its error to the caller.
    invoke = [](bool& pending) { return pending = true; };
    Execute(kIdentify);
    invoke = [](bool&) { return true; };
    Execute(kIdentify);
    invoke = [](bool&) -> bool { throw std::runtime_error("broken"); };
    EXPECT_EQ(Execute(kIdentify).GetDescription(), L"broken");
    EXPECT_THAT(host.calls, ElementsAre(L"id done", L"id failed"));
}

TEST_F(FunctionManager, NamesTheControlOfAUserInterfaceFunction)
{
    // The ProgID is looked up in the registry of the machine, and the class id comes back without
    // braces.
    EXPECT_EQ(manager.FindActiveXClassId(Call(kView)), L"F5078F32-C551-11D3-89B9-0000F81FE221");
    EXPECT_EQ(CodeOf([&] { manager.FindActiveXProgId(Call(kIdentify)); }), 530);
    manager.RegisterFunction(std::make_unique<CFunctionActiveX>(3, L"Not.Registered", userInterfaces));
    EXPECT_EQ(CodeOf([&] { manager.FindActiveXClassId(Call(3)); }), 535);

    // Running a control function directly asks the host to open it. The request is itself a
    // function call document, from which the manager can read the id 3 again.
    CFunctionActiveX(3, L"View", userInterfaces).Execute(L"id", host);
    EXPECT_EQ(manager.GetFunctionId(host.opened), 3);
}

TEST_F(FunctionManager, BuildsCallsOfPrintableFunctions)
{
    const Document call =
        Document::Parse(manager.GetPrintFunctionCall(kView, true, OperationPhase::Runtime, ApplicationId::Observe));
    EXPECT_EQ(call.TextAt(L"//@ops:operationPhase"), L"runtime");
    EXPECT_EQ(call.TextAt(L"//FDTFunctionCall/appId:ApplicationId/@applicationId"), L"fdtObserve");
    // An ordinary call carries no application id; it appears above because the print call was
    // given one.
    EXPECT_FALSE(Document::Parse(Call(kView)).Select(L"//appId:ApplicationId"));
    // The template marks function 12 with printable='0'.
    EXPECT_EQ(CodeOf([&] { manager.GetPrintFunctionCall(kIdentify, true); }), 530);
}

} // namespace
