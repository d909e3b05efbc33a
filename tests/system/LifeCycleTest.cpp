// The DTM's walk through the FDT states, and what it tells the frame about itself on the way.

#include "common/xml/Document.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/MemoryStream.h"
#include "testbed/positioner/CPositionerChannel.h"
#include "tests/support/CWatchdog.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testbed;
using namespace testing;

namespace {

constexpr char kRejected[] = "Operation rejected by the state machine";

// Brings a DTM from state Up to NewEnabled, the order being InitNew first and then the
// environment. The function returns void because the ASSERT macros need it; a failure in here
// leaves this helper but not the calling test.
void Enable(CFrame& frame)
{
    ASSERT_EQ(frame.As<IPersistStreamInit>()->InitNew(), S_OK);
    ASSERT_TRUE(frame.Ask(&IDtm::Environment, L"FV-101", frame.Site().Get()));
}

// Builds the document for IDtm::InitNew from what the DTM says about itself, so the accepted type
// is not spelled out here. Call it after Enable: in state Up GetInformation is rejected and gives
// an empty text.
std::wstring OfferedDeviceType(const CFrame& frame)
{
    return DeviceTypeDocument(frame.AskText(&IDtmInformation::GetInformation));
}

// The level and message of each entry that the device model wrote.
std::vector<std::string> DeviceModelEntries(const CTraceReader& trace)
{
    // The marker takes in its own line end, so the position just behind it is the start of the
    // location line.
    constexpr std::string_view kContext = ", >>DeviceModel<<\n";
    std::vector<std::string> entries;
    for (const TraceEntry& entry : trace.Entries()) {
        // The opening line, the empty location, the message, the details.
        const std::size_t context = entry.text.find(kContext);
        if (context == std::string::npos)
            continue;
        // With the location empty, the first line end found is the one directly behind the marker,
        // and one further the message begins. If the 18 characters of the marker start at 10, the
        // location's line end is at 28 and the message starts at 29.
        const std::size_t message = entry.text.find('\n', context + kContext.size()) + 1;
        // Gives for example "3 Device Model Logger created."; the details behind the next line end
        // are cut off. An entry without details runs to the end of its text, since substr clamps
        // the length.
        entries.push_back(std::to_string(entry.level) + " " +
                          entry.text.substr(message, entry.text.find('\n', message) - message));
    }
    return entries;
}

} // namespace

TEST(LifeCycle, ANewDataSetGoesThroughEveryStageWithoutAnError)
{
    // An unopened frame has its DTM still in state Up, so the test takes each step itself. A plain
    // CFrame comes already configured.
    CFrame frame(CFrame::Unopened{});
    const CTraceReader trace;
    Enable(frame);
    ASSERT_TRUE(frame.Ask(&IDtm::InitNew, OfferedDeviceType(frame)));
    EXPECT_EQ(frame.Status(L"state"), L"Running");
    ASSERT_TRUE(frame.Ask(&IDtm::Config, UserInformationDocument(UserLevel::Maintenance)));
    // The list is exact in number and order, so a further attribute of DTMInfo fails here. The
    // level "maintenance" matches the user document passed to Config just above.
    EXPECT_THAT(XmlValues(frame.AskText(&IDTMBaseServices::GetDTMInfo), L"/DTMInfo/@*"),
                ElementsAre(L"Configured", L"default", L"Tarno610", L"Tarno610", L"maintenance", L"0", L"0"));

    ASSERT_TRUE(frame.Connect(com::Make<CPositionerChannel>()));
    EXPECT_EQ(frame.Status(L"state"), L"CommunicationSet");
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_EQ(frame.Status(L"state"), L"Configured");

    // Drops the events of connecting and disconnecting, so that the counts below belong to the
    // release alone.
    frame.ClearEvents();
    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToRelease));
    // The data set is saved inside the PrepareToRelease call itself: the request is already
    // counted and the stored data is there when the call returns.
    EXPECT_EQ(frame.Count(EventKind::SaveRequest), 1u);
    EXPECT_THAT(frame.Stored(), Not(IsEmpty()));
    // The DTM must not report itself prepared from within the call. The event comes later, while
    // the frame waits for it.
    EXPECT_EQ(frame.Count(EventKind::PreparedToRelease), 0u);
    EXPECT_TRUE(frame.WaitFor(EventKind::PreparedToRelease));
    EXPECT_THAT(trace.Errors(), IsEmpty());
}

TEST(LifeCycle, TheDeviceModelTracesEachStepOfItsStartAndOfItsEnd)
{
    {
        // The first DTM of a process sets up the trace file only after its device model exists.
        const CFrame first(CFrame::Unopened{});
    }
    // A reader sees what is written after its construction, which is why one is made anew before
    // each of the DTMs compared below.
    const CTraceReader trace;
    {
        // Enabled but never given a device type, this DTM shows the short trace: logger created,
        // shutdown, logger terminated, with none of the initialization lines.
        CFrame unstarted(CFrame::Unopened{});
        Enable(unstarted);
    }
    // The frame is gone by now; messages still queued from its end are handled before the trace is
    // read.
    PumpMessages();
    EXPECT_THAT(DeviceModelEntries(trace),
                ElementsAre("3 Device Model Logger created.", "3 Shutting down Device Model ...",
                            "3 Device Model Logger terminated."));

    const CTraceReader started;
    {
        const CFrame frame;
    }
    PumpMessages();
    // ElementsAre fixes both the set and the order of the lines, so a start step that is added,
    // renamed or moved has to be changed here too.
    EXPECT_THAT(DeviceModelEntries(started),
                ElementsAre("3 Device Model Logger created.", "3 Initializing Device Model!",
                            "3 Diagnosis Parameters are up and running!",
                            "3 Configuration Parameters are up and running!", "3 Communication is up and running!",
                            "3 Identification Service is up and running!", "3 FDT Services are up and running!",
                            "3 Method Layer is up and ready!", "3 UI Service is up and running!",
                            "3 Device Model is up and running!", "3 Shutting down Device Model ...",
                            "3 Device Model Logger terminated."));
}

TEST(LifeCycle, CallsInAWrongStateAreRejected)
{
    CFrame frame(CFrame::Unopened{});
    CTraceReader trace;
    // The call under test runs while the arguments are evaluated, so its error is in the trace
    // when the body looks. Exactly one error is expected, naming the operation and the state.
    // Callers turn each kind of result into "accepted": a bool as it is, a text if not empty, an
    // HRESULT if it is not E_FAIL.
    const auto expectRejected = [&](bool accepted, const std::string& reason) {
        EXPECT_FALSE(accepted) << reason;
        EXPECT_THAT(trace.Errors(), ElementsAre(AllOf(HasSubstr(kRejected), HasSubstr(reason))));
        // Moves past the error just checked; otherwise the next call would find two and fail.
        trace.Skip();
    };
    const auto persist = frame.As<IPersistStreamInit>();
    const std::wstring user = UserInformationDocument(UserLevel::Operator);

    // From here the test walks through Up, NewEnabled, Running, Configured and CommunicationSet. A
    // rejected call must leave the state alone, or the bracketed state of the next rejection and
    // the next valid step would not match.
    expectRejected(frame.Ask(&IDtm::Environment, L"FV-101", frame.Site().Get()), "IDtm::Environment [State:Up]");
    expectRejected(!frame.AskText(&IDtmInformation::GetInformation).empty(), "IDtmInformation [State:Up]");
    Enable(frame);
    // Comparing with E_FAIL itself means that success or some other error code both count as not
    // rejected.
    expectRejected(persist->InitNew() != E_FAIL, "IPersistXXX::InitNew [State:NewEnabled]");
    expectRejected(frame.Ask(&IDtm::Config, user), "IDtm::Config [State:NewEnabled]");
    ASSERT_TRUE(frame.Ask(&IDtm::InitNew, OfferedDeviceType(frame)));
    expectRejected(persist->Save(MakeMemoryStream().Get(), TRUE) != E_FAIL, "IPersistXXX::Save [State:Running]");
    expectRejected(!frame.Parameters().empty(), "IDtmParameter [State:Running]");
    expectRejected(frame.Ask(&IDtm::PrepareToDelete), "IDtm::PreparedToDelete [State:Running]");
    ASSERT_TRUE(frame.Ask(&IDtm::Config, user));
    expectRejected(frame.Ask(&IDtm::ReleaseCommunication), "IDtm::ReleaseCommunication [State:Configured]");
    expectRejected(frame.Upload(), "IDtmOnlineParameter [State:Configured]");
    ASSERT_TRUE(frame.Connect(com::Make<CPositionerChannel>()));
    expectRejected(frame.Ask(&IDtm::PrepareToRelease), "IDtm::PrepareToRelease [State:CommunicationSet]");

    // PrepareToRelease was just rejected in this same state, yet a null answer pointer is reported
    // as E_POINTER.
    EXPECT_EQ(frame.Dtm()->PrepareToRelease(nullptr), E_POINTER);
    EXPECT_EQ(persist->Load(nullptr), E_POINTER);
}

TEST(LifeCycle, AHandlerWithoutRoomForItsAnswerDoesNothing)
{
    const CFrame frame;
    const CTraceReader trace;
    const com::Bstr phase(OperationPhaseDocument());
    const com::Bstr identify(FunctionCallDocument(Function::Identify));
    const com::Bstr configuration(FunctionCallDocument(Function::Configuration));
    const auto dtm = frame.Dtm();
    // The calls go straight to the interfaces, as each has to pass null for its answer.
    const std::function<HRESULT()> calls[] = {
        [&] { return dtm->PrepareToDelete(nullptr); },
        [&] { return dtm->SetLanguage(1031, nullptr); },
        [&] { return dtm->GetFunctions(phase, nullptr); },
        [&] { return dtm->InvokeFunctionRequest(com::Bstr(L"7"), identify, nullptr); },
        [&] { return dtm->PrivateDialogEnabled(VARIANT_TRUE, nullptr); },
        [&] { return frame.As<IDtmChannel>()->GetChannels(nullptr); },
        [&] { return frame.As<IDtmActiveXInformation>()->GetActiveXGuid(configuration, nullptr); },
        [&] { return frame.As<IDtmActiveXInformation>()->GetActiveXProgId(configuration, nullptr); },
        [&] { return frame.As<IDtmInformation>()->GetInformation(nullptr); },
    };
    frame.ClearEvents();
    for (const auto& call : calls)
        EXPECT_EQ(call(), E_POINTER);
    PumpMessages();
    // A refused InvokeFunctionRequest, for instance, must not send a FunctionFinished to the
    // frame.
    EXPECT_THAT(frame.Events(), IsEmpty());
    EXPECT_THAT(trace.Errors(), IsEmpty());
    // Both values would have moved had the work been done before the pointer was checked:
    // PrepareToDelete leads to Destroyed, and the dialog call sets the flag to 1.
    EXPECT_EQ(frame.Status(L"state"), L"Configured");
    EXPECT_EQ(frame.Status(L"isPrivateDialogEnabled"), L"0");
}

TEST(LifeCycle, ChannelsAndControlsAreNamedOnlyToARunningDtm)
{
    CFrame frame(CFrame::Unopened{});
    CTraceReader trace;
    Enable(frame);
    com::Ptr<IFdtChannelCollection> channels;
    // The rejection does not show in the return value: GetChannels answers S_OK and leaves the
    // pointer empty. A caller has to test the pointer, and the reason stands only in the trace.
    EXPECT_EQ(frame.As<IDtmChannel>()->GetChannels(channels.Out()), S_OK);
    EXPECT_FALSE(channels);
    EXPECT_THAT(trace.Errors(), ElementsAre(AllOf(HasSubstr(kRejected), HasSubstr("IDtmChannel [State:NewEnabled]"))));
    // The DTM's information, unlike its channels, is already given in NewEnabled, which is what
    // lets a frame choose the device type for InitNew.
    EXPECT_THAT(frame.AskText(&IDtmInformation::GetInformation), Not(IsEmpty()));
    ASSERT_TRUE(frame.Ask(&IDtm::InitNew, OfferedDeviceType(frame)));
    ASSERT_TRUE(frame.Ask(&IDtm::Config, UserInformationDocument(UserLevel::Operator)));
    // Skips the channel rejection, so that the one error expected below is that of the Identify
    // lookup.
    trace.Skip();

    const auto classId = [&](Function function) {
        return frame.AskText(&IDtmActiveXInformation::GetActiveXGuid, FunctionCallDocument(function));
    };
    EXPECT_EQ(classId(Function::Configuration), L"A124D2EF-8365-4EC4-8958-102F830A8529");
    EXPECT_EQ(classId(Function::OnlineParameterize), L"A124D2EF-8365-4EC4-8958-102F830A8529");
    // Identify has no control: the answer is an empty text and one traced error, while the two
    // functions above share a single control.
    EXPECT_EQ(classId(Function::Identify), L"");
    EXPECT_THAT(trace.Errors(), ElementsAre(HasSubstr("Function not found")));
    EXPECT_EQ(frame.AskText(&IDTMBaseServices::GetVersionInfo), L"");
}

TEST(LifeCycle, ARefusedStepCanBeRepeated)
{
    CFrame frame(CFrame::Unopened{});
    const CTraceReader trace;
    frame.As<IPersistStreamInit>()->InitNew();
    // Takes the path out of the frame's script and leaves an empty one, so the next Environment
    // call fails for want of a schema path. The old value is put back before the retry, which
    // needs no second InitNew.
    const std::wstring schemaPath = std::exchange(frame.Script().schemaPath, L"");
    EXPECT_FALSE(frame.Ask(&IDtm::Environment, L"FV-101", frame.Site().Get()));
    EXPECT_TRUE(trace.HasError("FDT schema path is not available"));
    frame.Script().schemaPath = schemaPath;
    ASSERT_TRUE(frame.Ask(&IDtm::Environment, L"FV-101", frame.Site().Get()));

    const std::wstring deviceType = OfferedDeviceType(frame);
    EXPECT_FALSE(frame.Ask(&IDtm::InitNew, L"<FDT"));
    // The name differs from the offered one in the case of its first letter only, so the
    // comparison has to tell "tarno610" from "Tarno610".
    EXPECT_FALSE(frame.Ask(&IDtm::InitNew, WithXmlValue(deviceType, L"//fdt:VersionInformation/@name", L"tarno610")));
    // Two calls failed, but one message reaches the frame: the unsupported type is shown to the
    // user, the malformed document is not.
    EXPECT_THAT(frame.Events(EventKind::ErrorMessage),
                ElementsAre(Field(&FrameEvent::text, L"Device type not supported")));
    EXPECT_TRUE(trace.HasError("Device type was not accepted!"));
    ASSERT_TRUE(frame.Ask(&IDtm::InitNew, deviceType));

    // A well-formed document of the wrong kind is refused, and the state stays such that Config
    // can be asked again.
    EXPECT_FALSE(frame.Ask(&IDtm::Config, OperationPhaseDocument()));
    EXPECT_TRUE(frame.Ask(&IDtm::Config, UserInformationDocument(UserLevel::Operator)));
}

TEST(LifeCycle, AReleasedDtmFailsEveryCallCleanly)
{
    CFrame frame;
    // Saved while the DTM is still alive, so that the failing Load below is due to the release and
    // not to the data.
    const DataSet dataSet = frame.Save();
    ASSERT_TRUE(frame.Close());
    frame.ClearEvents();

    const auto persist = frame.As<IPersistStreamInit>();
    ULARGE_INTEGER size{};
    EXPECT_EQ(persist->InitNew(), E_FAIL);
    EXPECT_EQ(frame.Load(dataSet), E_FAIL);
    EXPECT_EQ(persist->GetSizeMax(&size), E_FAIL);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    EXPECT_FALSE(frame.SetParameters(L"<FDT/>"));
    EXPECT_FALSE(frame.Ask(&IDTMBaseServices::LockDataSet));
    EXPECT_FALSE(frame.Ask(&IDTMBaseServices::RegisterActiveXControl, L"Some.Control", L"1", nullptr, VARIANT_FALSE));
    // CloseRequest and OnLockDataSet answer S_OK even now, in contrast to the calls above.
    EXPECT_EQ(frame.As<IDTMBaseServices>()->CloseRequest(com::Bstr(L"1")), S_OK);
    EXPECT_EQ(frame.As<IFdtEvents>()->OnLockDataSet(nullptr, nullptr), S_OK);
    com::Bstr info;
    // A failing call that still fills its answer, with an empty element. The cast is needed
    // because the literal is unsigned and HRESULT is signed.
    EXPECT_EQ(frame.As<IDTMBaseServices>()->GetDTMInfo(info.Out()), static_cast<HRESULT>(0x80040210));
    EXPECT_EQ(info.Str(), L"<DTMInfo/>");

    CLSID classId{};
    // The class does not depend on the DTM's state, so this call still succeeds.
    EXPECT_EQ(persist->GetClassID(&classId), S_OK);
    EXPECT_EQ(classId, CLSID_DTMCore);
    PumpMessages();
    EXPECT_THAT(frame.Events(), IsEmpty());
}

TEST(LifeCycle, AnOpenUserInterfacePreventsDeletion)
{
    CFrame frame;
    const CTraceReader trace;
    // The recorder registers as a user interface of the DTM, which is the open view that blocks
    // the deletion.
    CNotificationRecorder ui(frame);
    EXPECT_FALSE(frame.Ask(&IDtm::PrepareToDelete));
    EXPECT_TRUE(trace.HasError("DTM has open view(s)"));

    // Plays the frame's part in closing the control: the view is unregistered, and the returned
    // flag tells whether the DTM named the right one. That flag is checked in the CloseControl
    // event below.
    frame.Script().onCloseControl = [&](const std::wstring& invokeId) {
        ui.Unregister();
        return invokeId == ui.InvokeId();
    };
    // The request only starts the closing. CloseControl reaches the frame later, once messages are
    // pumped.
    frame.As<IDTMBaseServices>()->CloseRequest(com::Bstr(ui.InvokeId()));
    EXPECT_EQ(frame.Count(EventKind::CloseControl), 0u) << "the control is still inside its own call";
    EXPECT_THAT(frame.WaitFor(EventKind::CloseControl), Optional(Field(&FrameEvent::flag, true)));
    EXPECT_THAT(frame.Events(EventKind::ApplicationClosed), ElementsAre(Field(&FrameEvent::subject, ui.InvokeId())));

    EXPECT_TRUE(frame.Ask(&IDtm::PrepareToDelete));
    EXPECT_EQ(frame.Status(L"state"), L"Destroyed");
    EXPECT_TRUE(frame.Close());
}

TEST(LifeCycle, ReleaseClosesAUserInterfaceThatIsStillBeingNotified)
{
    CFrame frame;
    CNotificationRecorder ui(frame);
    frame.Script().onCloseControl = [&](const std::wstring&) {
        ui.Unregister();
        return true;
    };
    // Nobody pumps, so the notification thread is stuck in its first delivery when the release begins.
    for (int i = 0; i < 20; ++i)
        frame.SetItem(L"ADDTECH");

    // The release has to finish although the notification thread waits for a delivery to this very
    // thread, and it has to get the view closed on the way.
    EXPECT_TRUE(frame.Close());
    EXPECT_EQ(frame.Count(EventKind::ApplicationClosed), 1u);
    // How many locks were taken is left open; what counts is that each was given back, even with
    // the view closed in the middle of the notifications.
    EXPECT_EQ(frame.Count(EventKind::LockDataSet), frame.Count(EventKind::UnlockDataSet));
}

TEST(LifeCycle, UserInterfacesHearOfAStatusOnlyWhenItChanges)
{
    CFrame frame;
    CNotificationRecorder ui(frame);
    // VARIANT_TRUE is -1, so 1 is a different number with the same meaning. All three calls
    // together must make one change, from off to on.
    for (const VARIANT_BOOL enabled : std::initializer_list<VARIANT_BOOL>{1, VARIANT_TRUE, VARIANT_TRUE})
        EXPECT_TRUE(frame.Ask(&IDtm::PrivateDialogEnabled, enabled));
    frame.Connect(com::Make<CPositionerChannel>());

    const std::wstring connected = L"<DTMInfo state='CommunicationSet' />";
    // Waits for the last expected notification first; the exact list below then also shows that no
    // repeated one came before it.
    ASSERT_TRUE(ui.WaitFor(Notification::DtmInfoChanged, connected));
    EXPECT_THAT(ui.Texts(Notification::DtmInfoChanged),
                ElementsAre(L"<DTMInfo isPrivateDialogEnabled='1' />", connected));
}

TEST(LifeCycle, TheDeviceCanBeReachedAsSoonAsAnyoneHearsOfTheChannel)
{
    CFrame frame;
    // Empty means that no FunctionChanged came, false that the upload was begun but did not
    // succeed, true that it worked.
    std::optional<bool> uploaded;
    frame.Script().onEvent = [&](const FrameEvent& event) {
        if (event.kind != EventKind::FunctionChanged || uploaded.has_value())
            return;
        // Set before the upload, so that a FunctionChanged raised while it runs finds a value and
        // does not start a second one.
        uploaded = false;
        uploaded = frame.Upload();
    };
    ASSERT_TRUE(frame.Connect(com::Make<CPositionerChannel>()));
    EXPECT_EQ(uploaded, true);
}

TEST(LifeCycle, AFrameCanConnectDtmAfterDtmAllDayLong)
{
    // Well beyond the few dozen apartments that a process can listen on where COM keeps an endpoint for every
    // apartment that has ever offered an interface.
    constexpr int kDtms = 80;
    // The 32-bit programs run in an emulator, several times slower.
    const CWatchdog watchdog(std::chrono::seconds(sizeof(void*) == 8 ? 100 : 200), "Connecting and releasing DTMs");
    for (int dtm = 0; dtm < kDtms; ++dtm) {
        // Channel and frame are new in each round and gone at its end, so one DTM lives at a time;
        // what could add up over the rounds is what a release leaves behind.
        const auto channel = com::Make<CPositionerChannel>();
        CFrame frame({.channel = channel});
        ASSERT_TRUE(frame.Close()) << "DTM " << dtm;
    }
}

TEST(LifeCycle, ASecondDtmDoesNotRobTheFirstOfItsLanguage)
{
    // The stream is a temporary, destroyed at the end of the statement, so the file is written and
    // closed before the first DTM starts.
    std::ofstream(test::InstallFolder() / L"XML" / L"Language.xml")
        << "<texts><languages><language lcid='1033' code='en'/><language lcid='1031' code='de'/></languages>"
           "<text key='VALVE'><locale code='en'>Valve</locale><locale code='de'>Ventil</locale></text></texts>";
    CFrame first;
    const auto valve = [&] { return first.AskText(&IDTMBaseServices::GetText, L"VALVE"); };
    first.ClearEvents();
    EXPECT_TRUE(first.Ask(&IDtm::SetLanguage, 1033));
    // 1049 is not among the languages of the file above, so it is refused.
    EXPECT_FALSE(first.Ask(&IDtm::SetLanguage, 1049));
    EXPECT_THAT(first.Events(), IsEmpty());
    EXPECT_TRUE(first.Ask(&IDtm::SetLanguage, 1031));
    EXPECT_EQ(valve(), L"Ventil");

    EXPECT_TRUE(CFrame().Close());
    // The coming and going of the second DTM turns the first one's texts from German back to
    // English. What the first must keep is the ability to choose 1031 again, as the next lines
    // check.
    EXPECT_EQ(valve(), L"Valve");
    EXPECT_TRUE(first.Ask(&IDtm::SetLanguage, 1031));
    EXPECT_EQ(valve(), L"Ventil");
}

TEST(LifeCycle, TheDtmDescribesItselfAndItsFunctions)
{
    const CFrame frame;
    const std::wstring information = frame.AskText(&IDtmInformation::GetInformation);
    EXPECT_THAT(XmlValues(information, L"//fdt:VersionInformation/@name"),
                ElementsAre(L"Corvistane DTM for Tarno 610", L"Tarno610"));
    EXPECT_EQ(XmlValue(information, L"//fdt:BusCategory/@busCategory"), L"036D1498-387B-11D4-86E1-00E0987270B9");
    // Only the file name is compared, because the folder depends on the installation.
    EXPECT_THAT(XmlValue(information, L"//fdt:DeviceIcon/@path"), EndsWith(L"\\Device.ico"));

    const std::wstring functions = frame.AskText(&IDtm::GetFunctions, OperationPhaseDocument());
    EXPECT_THAT(XmlValues(functions, L"//@functionId"), ElementsAre(L"2", L"3", L"12"));
    const auto progId = [&](Function function) {
        return frame.AskText(&IDtmActiveXInformation::GetActiveXProgId, FunctionCallDocument(function));
    };
    EXPECT_EQ(progId(Function::Configuration), L"Trn610GUI.DiagnosticView");
    EXPECT_EQ(progId(Function::Identify), L"");
    // The frame creates the control by this text.
    const auto classId = [&](Function function) {
        return frame.AskText(&IDtmActiveXInformation::GetActiveXGuid, FunctionCallDocument(function));
    };
    EXPECT_EQ(classId(Function::OnlineParameterize), L"A124D2EF-8365-4EC4-8958-102F830A8529");
    EXPECT_EQ(classId(Function::Identify), L"");
    // Configuration cannot be invoked this way and is refused without a FunctionFinished: the list
    // below holds the one event of request 2.
    EXPECT_FALSE(frame.Ask(&IDtm::InvokeFunctionRequest, L"1", FunctionCallDocument(Function::Configuration)));
    EXPECT_TRUE(frame.Ask(&IDtm::InvokeFunctionRequest, L"2", FunctionCallDocument(Function::Identify)));
    EXPECT_THAT(frame.Events(EventKind::FunctionFinished),
                ElementsAre(AllOf(Field(&FrameEvent::subject, L"2"), Field(&FrameEvent::flag, true))));
}

TEST(LifeCycle, TheChannelCollectionHoldsTheChannelsThatTheParametersName)
{
    const CFrame frame;
    const std::vector<std::wstring> ids = XmlValues(frame.Parameters(), L"//fdt:ChannelReference/@idref");
    ASSERT_THAT(ids, Not(IsEmpty()));
    // Filled anew for every request, in the order of the schema.
    std::vector<std::wstring> parts;
    for (const xml::Node& part : xml::Document::Parse(frame.Parameters()).Select(L"//DtmDevice").ChildElements())
        parts.push_back(part.Name());
    EXPECT_THAT(parts, ElementsAre(L"fdt:ChannelReferences", L"BusInformation"));
    // A second request must give the same references, not the old ones with a further set
    // appended.
    EXPECT_EQ(XmlValues(frame.Parameters(), L"//fdt:ChannelReference/@idref"), ids);
    EXPECT_THAT(XmlValues(frame.Parameters(), L"//fdt:ChannelMode/@channelMode"), Each(L"processValue"));
    com::Ptr<IFdtChannelCollection> channels;
    frame.As<IDtmChannel>()->GetChannels(channels.Out());
    // Looks a channel up by its id or by its number, depending on the type in the variant; a
    // failed lookup gives an empty pointer.
    const auto item = [&](com::Variant index) {
        com::Ptr<IFdtChannel> channel;
        channels->Item(&index, channel.Out());
        return channel;
    };
    com::Ptr<IUnknown> enumerator;
    ASSERT_EQ(channels->NewEnum(enumerator.Out()), S_OK);

    long position = 0;
    // Fetches one channel per turn. Next answers S_OK as long as it delivers the one asked for, so
    // the loop ends behind the last.
    for (com::Variant next; enumerator.Require<IEnumVARIANT>()->Next(1, next.Out(), nullptr) == S_OK;) {
        const auto channel = com::Query<IFdtChannel>(next.pdispVal);
        EXPECT_EQ(channel, item(com::Variant(ids.at(position))));
        // Ids are indexed from 0 but the collection from 1, so the increment sits between the two
        // lookups: the first turn compares ids.at(0) with item 1. After the loop, position is the
        // number of channels.
        EXPECT_EQ(channel, item(com::Variant(++position)));
    }
    EXPECT_EQ(position, std::ssize(ids));
    // The numbers just outside the range, 0 and one past the last, give no channel; with two
    // channels these are 0 and 3.
    EXPECT_FALSE(item(com::Variant(0)));
    EXPECT_FALSE(item(com::Variant(position + 1)));
}
