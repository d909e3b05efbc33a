// The base layer under a device class of the test's own, for the paths that the positioner's DTM never takes.

#include "dtm/base/CDTMBase.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CStringObject.h"
#include "dtm/runtime/CXMLLoaderImpl.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/CommunicationError.h"
#include "platform/com/Apartment.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/MemoryStream.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace testing;
using com::Bstr;
using testbed::EventKind;
using testbed::FrameEvent;
using testbed::XmlValue;

namespace {

// Two details matter to the filter test: the attribute dtmDevTypeID, which filtering takes out,
// and the name Plain, which filtering leaves in.
constexpr wchar_t kInformation[] =
    L"<FDT xmlns='x-schema:DTMInformationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><DtmInfo>"
    L"<FDTVersion major='1' minor='2' release='1' build='0'/><DtmDeviceTypes>"
    L"<fdt:DtmDeviceType dtmDevTypeID='only known to 1.2.1'><fdt:VersionInformation name='Plain'/></fdt:DtmDeviceType>"
    L"</DtmDeviceTypes></DtmInfo></FDT>";

struct FailingItem : CStringObject {
    bool fails = false;

    // A throw expression may stand in one branch of the conditional; the other branch then decides
    // the type, so the result still converts to a wide string.
    std::wstring WriteToXML() const override { return fails ? throw std::runtime_error("no") : L""; }
};

// Knows a single language, 1033, which is the one the tests expect to be current after Configure.
constexpr wchar_t kTexts[] = L"<texts><languages><language lcid='1033' code='en'/></languages></texts>";

struct PlainDtm : CDTMBase {
    CStringObject first;
    FailingItem second;
    bool takesChannel = true;
    bool deletable = true;
    std::vector<LibraryNotification> heard;

    using CDTMBaseImpl::SetContainer;

    void Callback_SetLanguage(const std::wstring& language) override
    {
        GetLanguageSupport().SetLanguageFromString(kTexts, language);
    }
    bool Callback_PrepareToDelete() override { return deletable; }
    void Callback_LibraryNotification(LibraryNotification kind) override { heard.push_back(kind); }

    std::wstring Callback_GetDTMInformation() override { return kInformation; }
    bool Callback_AcceptDeviceType(const CDeviceType&) override { return true; }
    // The items join the manager here, once the device type is chosen, and the one that can fail
    // is added second. Saving fails on request through it, while changes are made to the first.
    void Callback_InitDeviceType(const CDeviceType&) override
    {
        GetPersistenceManager().AddItem(first);
        GetPersistenceManager().AddItem(second);
    }
    // Refuses by throwing instead of returning false, so that the base class has to turn an
    // exception from the callback into a refusal for the frame.
    bool Callback_SetCommunication() override { return takesChannel ? true : throw std::runtime_error("no"); }
    com::Ptr<IFdtChannel> CreateChannel(unsigned long, IChannelCommunicationHandler*, IChannelHandler*, long) override
    {
        return nullptr;
    }
};

/// A user interface that keeps what its DTM tells it.
struct StatusView : com::Object<FdtDual<IDtmActiveXControl>, com::Dual<IUpdateUI, kSatellite1Library>> {
    // The one notification that is kept. Updates with another id are answered with S_OK but leave
    // no trace, so a test about another notification has to change this before it signals.
    NotificationId wanted = Notification::DtmInfoChanged;
    std::vector<std::wstring> received;

    STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Update(long id, VARIANT text) override
    {
        if (id == wanted)
            received.push_back(com::Variant(text).Str());
        return S_OK;
    }
};

/// Stands for a frame whose schemas do not know a word.
struct StrictLoader : CXMLLoaderImpl {
    std::wstring unknown;

    // Installs itself for the whole process while it lives, and the destructor passes null
    // whichever loader is installed by then. Two of these must therefore not overlap, as the end
    // of one would also displace the other.
    explicit StrictLoader(std::wstring word) : unknown(std::move(word)) { SubstituteXMLLoader(this); }
    ~StrictLoader() override { SubstituteXMLLoader(nullptr); }
    void Validate(const std::wstring&, const std::wstring& text, bool) override
    {
        // A plain search through the whole text, so an element name, an attribute name and a value
        // all count as the unknown word.
        if (text.find(unknown) != text.npos)
            throw CBaseException(Here(), ErrorCode::InvalidXmlFormat);
    }
};

// Detach gives up ownership of the new string, since by the COM rules the caller frees an out
// parameter. Without it the string would be freed on return and the caller left with a dangling
// pointer.
HRESULT Answer(const wchar_t* text, BSTR* result)
{
    *result = Bstr(text).Detach();
    return S_OK;
}

/// A frame that has a topology with one child, and little else.
struct TopologySite : com::Object<FdtDual<IFdtContainer>, FdtDual<IFdtTopology>> {
    com::Ptr<IDtm> child;
    // Goes up when a DTM is handed out and down when it is returned, so zero at the end of a test
    // means that nothing is still borrowed.
    int lent = 0;

    STDMETHODIMP GetXmlSchemaPath(BSTR* path) override { return Answer(L"C:\\None", path); }
    STDMETHODIMP GetChildNodes(BSTR, BSTR, BSTR* nodes) override
    {
        // Gives the same single child whatever node or channel is asked about.
        return Answer(L"<FDT><DtmSystemTag systemTag='child'/></FDT>", nodes);
    }
    STDMETHODIMP GetDtmForSystemTag(BSTR tag, IDtm** dtm) override
    {
        // Turns strangers away before the count goes up: a failed request lends nothing, so there
        // is nothing to release for it.
        if (com::ToString(tag) != L"child")
            return E_INVALIDARG;
        ++lent;
        return child.CopyTo(dtm);
    }
    STDMETHODIMP ReleaseDtmForSystemTag(BSTR, VARIANT_BOOL* released) override
    {
        --lent;
        *released = VARIANT_TRUE;
        return S_OK;
    }

    STDMETHODIMP SaveRequest(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP LockDataSet(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockDataSet(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetParentNodes(BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP CreateChild(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP DeleteChild(BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetDtmInfoList(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP MoveChild(BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
};

/// A frame with the private interface of its explorer.
struct ExplorerSite : com::Object<FdtDual<IFdtContainer>, FdtDual<IDtmSingleDeviceDataAccessEvents>> {
    std::vector<std::wstring> calls;

    STDMETHODIMP GetXmlSchemaPath(BSTR* path) override { return Answer(L"C:\\None", path); }
    STDMETHODIMP OnItemListResponse(BSTR invokeId, BSTR response) override { return Heard(L"1", invokeId, response); }
    STDMETHODIMP OnDeviceItemListChanged(BSTR tag) override { return Heard(L"2", tag, nullptr); }
    STDMETHODIMP OnReadResponse(BSTR invokeId, BSTR response) override { return Heard(L"3", invokeId, response); }
    STDMETHODIMP OnWriteResponse(BSTR invokeId, BSTR response) override { return Heard(L"4", invokeId, response); }
    // Puts the number of the operation and its two texts into one line, so that one list shows
    // both order and content: a response to invoke id 11 with the text items becomes "1 11 items".
    HRESULT Heard(const wchar_t* operation, BSTR first, BSTR second)
    {
        calls.push_back(std::wstring(operation) + L" " + com::ToString(first) + L" " + com::ToString(second));
        return E_FAIL; // which the DTM does not look at
    }

    STDMETHODIMP SaveRequest(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP LockDataSet(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockDataSet(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
};

class BaseLayer : public Test {
protected:
    // Start and end come in pairs, because the schemas and texts are shared by the DTMs of the
    // process. A test that ends the DTM itself makes the call in the destructor a surplus one,
    // which is logged but takes nothing from other DTMs.
    BaseLayer() { EXPECT_TRUE(dtm.Initialize(com::Module::Instance(), nullptr)); }
    ~BaseLayer() override { dtm.Terminate(); }

    // Takes the DTM through the start sequence of a frame: new storage, environment, device type,
    // then user. Each step overwrites accepted, so the check of the state at the end stands for
    // all of them. A failing ASSERT leaves this helper only; the calling test goes on.
    void Configure(IFdtContainer* container = nullptr)
    {
        dtm._InitNew();
        // A test that needs other frame interfaces passes its own container; the recording site
        // then hears nothing, and TakeEvents stays empty.
        dtm._Environment(Bstr(L"FV-1"), container ? container : site.Get(), &accepted);
        dtm._InitNew(Bstr(kInformation), &accepted);
        dtm._Config(Bstr(testbed::UserInformationDocument(testbed::UserLevel::Operator)), &accepted);
        ASSERT_EQ(dtm.GetState(), DtmState::Configured);
    }

    // Empties the list while reading it, so each expectation sees just what happened since the
    // previous call.
    std::vector<FrameEvent> TakeEvents() { return std::exchange(site->events, {}); }

    // Ends in Configured, where it began, so it can run twice in one test. The five changes let a
    // test see which of them the frame is told about.
    void GoOnlineAndLoseTheConnection()
    {
        for (const DtmState state : {DtmState::CommunicationSet, DtmState::GoingOnline, DtmState::Online})
            dtm.SetState(state);
        // The error document travels with the change that leaves Online, as it would when the
        // connection breaks off instead of being closed in order.
        dtm.SetState(DtmState::CommunicationSet, false,
                     MakeCommunicationErrorXML(CommunicationError::Abort, L"FV-1", {}, {}));
        dtm.SetState(DtmState::Configured);
    }

    // Declared before the DTM and so destroyed after it, which keeps the frame alive while the DTM
    // goes away.
    const com::Ptr<testbed::CFrameSite> site = com::Make<testbed::CFrameSite>();
    PlainDtm dtm;
    VARIANT_BOOL accepted = VARIANT_FALSE;
};

// Compares kind and flag and leaves the text of the event out, so a mismatch in the text does not
// show up here.
auto Event(EventKind kind, bool flag)
{
    return AllOf(Field(&FrameEvent::kind, kind), Field(&FrameEvent::flag, flag));
}

} // namespace

TEST_F(BaseLayer, ADocumentIsFilteredOnlyWhenTheFramesSchemasRejectIt)
{
    Configure();
    const auto identifiersWhenUnknown = [&](const wchar_t* word) {
        // Lives for one call of the lambda, so the loader made further down does not overlap with
        // it.
        const StrictLoader loader(word);
        Bstr information, parameters;
        dtm._GetInformation(information.Out());
        // Both documents are fetched because each contains the device type, and each has to be
        // filtered for itself.
        dtm._GetParameters(nullptr, parameters.Out());
        std::vector<std::wstring> identifiers;
        for (const std::wstring& document : {information.Str(), parameters.Str()}) {
            EXPECT_EQ(XmlValue(document, L"//fdt:VersionInformation/@name"), L"Plain") << word;
            // A missing attribute reads as empty text, which is how the expectations below
            // recognise a filtered document.
            identifiers.push_back(XmlValue(document, L"//@dtmDevTypeID"));
        }
        return identifiers;
    };
    // The loader accepts everything here, so the identifier must come through untouched.
    EXPECT_THAT(identifiersWhenUnknown(L"nothing of ours"), Each(L"only known to 1.2.1"));
    // The first validation fails on the attribute name; the filtered document no longer has it and
    // passes.
    EXPECT_THAT(identifiersWhenUnknown(L"dtmDevTypeID"), Each(L""));
    // Plain stands in a part that filtering keeps, so the second validation fails as well. The
    // filtered document is still returned, without the identifier.
    EXPECT_THAT(identifiersWhenUnknown(L"Plain"), Each(L"")) << "rejected twice, yet handed out";

    const StrictLoader loader(L"unknown");
    dtm.SignalAuditTrailEvent(L"<unknown/>");
    // The first event contains the unknown word and is dropped; this one shows that the way to the
    // frame is still open, so the single recorded event must be the second.
    dtm.SignalAuditTrailEvent(L"<FDT/>");
    EXPECT_THAT(TakeEvents(), ElementsAre(Field(&FrameEvent::text, L"<FDT/>")));
}

TEST_F(BaseLayer, AFailedSaveClearsNothing)
{
    Configure();
    // TRUE asks for the dirty marks to be cleared, which may happen only after the whole save has
    // succeeded.
    const auto save = [&] { return dtm._Save(testbed::MakeMemoryStream().Get(), TRUE); };
    CPersistenceManager& persistence = dtm.GetPersistenceManager();
    // The manager can be dirty for three separate reasons: an item changed, a repository entry
    // changed, or it was marked directly. Each is tried alone, since one that is cleared too early
    // would be hidden by the others.
    const std::function<void()> changes[] = {
        [&] { dtm.first.SetValue(L"changed"); },
        [&] { persistence.GetRepository().Set(L"name", com::Variant(1)); },
        [&] { persistence.SetDirty(); },
    };
    for (const auto& change : changes) {
        // Every round starts with a good save and a clean state, so what _IsDirty reports after
        // the failure comes from this round's change.
        dtm.second.fails = false;
        ASSERT_EQ(save(), S_OK);
        ASSERT_EQ(dtm._IsDirty(), S_FALSE);
        TakeEvents();
        change();

        dtm.second.fails = true;
        EXPECT_EQ(save(), E_FAIL);
        // Still dirty after the failure, so the frame will ask for the data to be saved again. The
        // empty event list shows that it was not told of a save either.
        EXPECT_EQ(dtm._IsDirty(), S_OK);
        EXPECT_THAT(TakeEvents(), IsEmpty());
    }
}

TEST_F(BaseLayer, ThreadsShareTheLockWithoutLosingCount)
{
    Configure();
    dtm._Save(testbed::MakeMemoryStream().Get(), TRUE);
    CPersistenceManager& persistence = dtm.GetPersistenceManager();
    // Counts the worker threads that are still in their loop. Both numbers are atomic because
    // three threads change them while this one reads.
    std::atomic<int> refused = 0, running = 3;
    const auto lockAndUnlock = [&] {
        // COM must be initialised on every thread that uses it, and the frame's interfaces are
        // reached from here.
        const com::Apartment apartment;
        // Three threads make 60 pairs of lock and unlock in all, which overlap at random; a lost
        // count would leave the data set locked or the frame with a lock too many.
        for (int i = 0; i < 20; ++i)
            refused += !(persistence.LockDataSet() && persistence.UnlockDataSet());
        --running;
    };
    // The frame's thread uses the manager while it answers, which a guard held by the asking thread would block.
    site->script.onEvent = [&](const FrameEvent&) { persistence.IsLocked(); };
    // These threads join when the array is destroyed. It is declared after the counters and the
    // lambda, so the threads are finished before the things they refer to disappear.
    const std::jthread threads[] = {std::jthread(lockAndUnlock), std::jthread(lockAndUnlock),
                                    std::jthread(lockAndUnlock)};
    // A last unlock is only handed to this thread, which takes it when it next looks at its messages.
    ASSERT_TRUE(testbed::PumpUntil([&] { return running == 0 && !persistence.IsLocked(); }));

    // Adds up over all threads: one lock or unlock that returned false would make it non-zero.
    EXPECT_EQ(refused, 0);
    EXPECT_FALSE(persistence.IsLocked());
    EXPECT_EQ(site->locksHeld, 0) << "the frame has every lock that it granted back";
}

TEST_F(BaseLayer, ABusyDtmIsNotReleasedAndAFailedChannelIsGivenBack)
{
    Configure();
    dtm.SetBusy(true);
    // A busy DTM says no through the out parameter. The same call on an idle one is not made here,
    // as the channel cases below still need the DTM.
    dtm._PrepareToRelease(&accepted);
    EXPECT_EQ(accepted, VARIANT_FALSE);
    dtm.SetBusy(false);

    dtm.takesChannel = false;
    // The callback throws, so the change to a state with a channel has to be undone: the frame
    // gets a refusal and the DTM is back in Configured, ready for the second attempt.
    dtm._SetCommunication(nullptr, &accepted);
    EXPECT_EQ(accepted, VARIANT_FALSE);
    EXPECT_EQ(dtm.GetState(), DtmState::Configured);

    dtm.takesChannel = true;
    dtm._SetCommunication(nullptr, &accepted);
    dtm._PrepareToReleaseCommunication(&accepted);
    // The list covers everything since Configure, so this also shows that neither the refused
    // release nor the failed channel sent the frame an event.
    EXPECT_THAT(TakeEvents(), ElementsAre(Field(&FrameEvent::kind, EventKind::PreparedToReleaseCommunication)));
}

TEST_F(BaseLayer, TheOnlineStateIsReportedInTheFormOfTheFdtVersion)
{
    Configure();
    // Of the five changes, the frame hears of two in this form: Online reached and Online left.
    // The steps in between stay silent.
    GoOnlineAndLoseTheConnection();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Event(EventKind::OnlineStateChanged, true), Event(EventKind::OnlineStateChanged, false)));

    // With 1.2.1 the same walk gives three reports, each a document naming the previous and the
    // current state. Setting the channel and going back to Configured are still not reported.
    dtm.SetFdtVersion(FdtVersion::V1_2_1);
    GoOnlineAndLoseTheConnection();
    std::vector<std::wstring> reports;
    // Boils a document down to "previous>current error". Without a communication error the last
    // part is empty, which is why the first two expected texts end in a space.
    for (const FrameEvent& event : TakeEvents())
        reports.push_back(XmlValue(event.text, L"//PreviousState/@fdt:dtmStateMachine") + L">" +
                          XmlValue(event.text, L"//CurrentState/@fdt:dtmStateMachine") + L" " +
                          XmlValue(event.text, L"//DtmStateTransition/fdt:CommunicationError/@communicationError"));
    EXPECT_THAT(reports, ElementsAre(L"communicationSet>goingOnline ", L"goingOnline>online ",
                                     L"online>communicationSet abort"));

    // This version also says when the frame may be asked.
    dtm._PrepareToDelete(&accepted);
    // After the DTM has agreed to be deleted, the lock is refused by the DTM itself: the empty
    // list shows that the frame was not asked.
    EXPECT_FALSE(dtm.LockDataSet());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(BaseLayer, EventsCarryWhatTheFrameCanUse)
{
    // There is no container yet, so the error has nowhere to go and must pass without harm; the
    // request that returns a value answers false.
    dtm.SignalError(L"before there is a frame");
    EXPECT_FALSE(dtm.SignalSaveRequest());
    Configure();
    const std::wstring scan = L"<TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml'><Found/></TopologyScan>";
    dtm.SignalScanResponse(L"1", scan);
    // A response that is not XML still reaches the frame, in a form that ends with a TopologyScan
    // element, so the request with this id does not stay unanswered.
    dtm.SignalScanResponse(L"2", L"no document");
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Field(&FrameEvent::text, scan), Field(&FrameEvent::text, EndsWith(L"\t</TopologyScan>"))));

    dtm.SetIsModifiedInDevice(true);
    // A failed upload leaves the device's changes unread, so the mark stays. The successful
    // download below clears it and sets the data set to AllDataLoaded.
    dtm.SignalUploadFinished(L"3", false);
    EXPECT_TRUE(dtm.IsModifiedInDevice());
    dtm.SignalDownloadFinished(L"4", true);
    EXPECT_FALSE(dtm.IsModifiedInDevice());
    EXPECT_EQ(dtm.GetDataSetState(), DataSetState::AllDataLoaded);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Event(EventKind::UploadFinished, false), Event(EventKind::DownloadFinished, true)));

    site->script.refuseAuditTransaction = true;
    // The frame's refusal is passed on when a transaction is opened. Closing one succeeds even
    // with the refusal still switched on.
    EXPECT_FALSE(dtm.SignalAuditTrailTransaction(true));
    EXPECT_TRUE(dtm.SignalAuditTrailTransaction(false));
}

TEST_F(BaseLayer, AsksTheTopologyAboutItsChildren)
{
    const testbed::CFrame child;
    // Offers the topology but not the interface for dialogs, so one site serves both the questions
    // about children and the unanswered dialog at the end.
    const auto topology = com::Make<TopologySite>();
    topology->child = child.Dtm();
    Configure(topology.Get());

    std::vector<std::wstring> children = {L"known"};
    // Appends to the list and keeps what it already holds, so a caller can gather several channels
    // in one vector.
    dtm.GetLinkedDTMs(L"FV-1", L"channel", children);
    EXPECT_THAT(children, ElementsAre(L"known", L"child"));
    EXPECT_TRUE(dtm.IsProtocolRequired(L"child", L"036d1498-387b-11d4-86e1-00e0987270b9"));
    EXPECT_FALSE(dtm.IsProtocolRequired(L"child", L"another bus"));
    // The topology fails for this tag; the DTM turns that into a plain no instead of an exception.
    EXPECT_FALSE(dtm.IsProtocolRequired(L"stranger", L"another bus"));
    // Two of the three questions borrowed the child, and both gave it back, including the one
    // whose answer was no.
    EXPECT_EQ(topology->lent, 0);
    EXPECT_EQ(dtm.UserDialog(L"<FDT/>"), L"") << "this frame shows no dialogs";
}

TEST_F(BaseLayer, ADtmIsDeletedOnlyWhenIdleAndItsClassAgrees)
{
    Configure();
    const test::TraceLog log;
    dtm.SetBusy(true);
    dtm._PrepareToDelete(&accepted);
    EXPECT_EQ(accepted, VARIANT_FALSE);
    EXPECT_EQ(log.Count("DTM is busy"), 1);
    dtm.SetBusy(false);

    dtm.deletable = false;
    dtm._PrepareToDelete(&accepted);
    EXPECT_EQ(accepted, VARIANT_FALSE);
    EXPECT_EQ(dtm.GetState(), DtmState::Configured);
    // The single error is the one from the busy attempt above. The refusal by the class has added
    // none.
    EXPECT_EQ(log.Errors(), 1) << "a class that says no is no failure";

    dtm.deletable = true;
    // The class would agree now, so the unchanged state shows that the missing out parameter is
    // caught before anything is done.
    EXPECT_EQ(dtm._PrepareToDelete(nullptr), E_POINTER);
    EXPECT_EQ(dtm.GetState(), DtmState::Configured);
    dtm._PrepareToDelete(&accepted);
    EXPECT_EQ(accepted, VARIANT_TRUE);
    EXPECT_EQ(dtm.GetState(), DtmState::Destroyed);
}

TEST_F(BaseLayer, FunctionsAreAnsweredEmptyWhileTheClassHasLoadedNone)
{
    Configure();
    const test::TraceLog log;
    // Filled beforehand, so that an empty result cannot be taken for one that was simply not
    // looked at.
    Bstr functions(L"left over");
    // The frame gets S_OK and an empty text, while the reason goes to the trace alone.
    EXPECT_EQ(dtm._GetFunctions(Bstr(testbed::OperationPhaseDocument()), functions.Out()), S_OK);
    EXPECT_EQ(functions.Str(), L"");
    EXPECT_EQ(log.Count("Class is not initialized"), 1);
}

TEST_F(BaseLayer, AStatusIsAnnouncedAndMarkedOnlyWhenItChanges)
{
    Configure();
    const auto view = com::Make<StatusView>();
    dtm.GetUIManager().RegisterControl(L"Status.View", L"1", view->Unknown());
    // One row per change: the texts the view must receive in order, whether the data must be saved
    // afterwards, and how many events the frame gets. Rows build on each other, as the last one
    // takes back the marks that two earlier ones set.
    struct Case {
        std::function<void()> change;
        std::vector<std::wstring> announced;
        bool dirty;
        std::size_t functionChanges = 0;
    };
    const Case cases[] = {
        {[&] { dtm.SetDataSetState(DataSetState::ValidModified); },
         {L"<DTMInfo dataSetState='validModified' />"},
         true},
        // A value that no text names is kept as it is, and shown as the default.
        {[&] { dtm.SetDataSetState(static_cast<DataSetState>(7)); }, {L"<DTMInfo dataSetState='default' />"}, true},
        {[&] { dtm.SetIsModifiedInDevice(true); }, {L"<DTMInfo modifiedInDevice='1' />"}, true},
        {[&] { dtm.SetIsCommunicating(true); }, {L"<DTMInfo isCommunicating='1' />"}, false},
        {[&] { dtm.CanOpenPrivateDialog(true); }, {L"<DTMInfo isPrivateDialogEnabled='1' />"}, false, 1},
        {[&] {
             // Two changes in one row. Only the first affects stored data, yet that is enough to
             // make the whole row dirty.
             dtm.SetIsModifiedInDevice(false);
             dtm.SetIsCommunicating(false);
         },
         {L"<DTMInfo modifiedInDevice='0' />", L"<DTMInfo isCommunicating='0' />"},
         true},
    };
    for (const Case& c : cases) {
        // Clears the dirty mark left by the previous row, so the check below sees the effect of
        // this row alone.
        dtm._Save(testbed::MakeMemoryStream().Get(), TRUE);
        TakeEvents();
        view->received.clear();
        c.change();
        // Repeats the change with the same value, which must add neither a text nor an event.
        c.change();
        ASSERT_TRUE(testbed::PumpUntil([&] { return view->received.size() >= c.announced.size(); }));
        // The wait above ends as soon as enough texts have arrived. Pumping once more lets a
        // surplus one arrive too, which the exact comparison would then catch.
        testbed::PumpMessages();
        EXPECT_EQ(view->received, c.announced);
        EXPECT_EQ(dtm._IsDirty(), c.dirty ? S_OK : S_FALSE) << c.announced.front();
        EXPECT_EQ(TakeEvents().size(), c.functionChanges) << c.announced.front();
    }
    // The later rows do not touch the data set state, so the unnamed value must still be there
    // although the view was shown the default.
    EXPECT_EQ(static_cast<int>(dtm.GetDataSetState()), 7);
    dtm.GetUIManager().UnregisterControl(L"1");
}

TEST_F(BaseLayer, TheClassHearsOfEachStatusTextButOnlyOfStatesThatChange)
{
    Configure();
    dtm.RegisterLibraryNotification(LibraryNotification::StateChanged, true);
    dtm.RegisterLibraryNotification(LibraryNotification::StatusTextSet, true);
    // The DTM already is in Configured, so even this forced call is no change, and the class must
    // not hear of it.
    dtm.SetState(DtmState::Configured, true);
    // There is no direct way from Configured to Online. The refusal carries the method's name,
    // leaves the state alone and is not announced to the class.
    const CBaseException refused = test::Thrown([&] { dtm.SetState(DtmState::Online); });
    EXPECT_EQ(refused.GetErrorCode(), ErrorCode::InvalidStateTransition);
    EXPECT_THAT(refused.GetLocation(), HasSubstr(L"CDTMBaseImpl::SetState"));
    EXPECT_EQ(dtm.GetState(), DtmState::Configured);
    EXPECT_THAT(dtm.heard, IsEmpty());

    dtm.SetStatusText(L"ready");
    // The same text a second time is announced again, unlike a repeated state: two calls give two
    // StatusTextSet entries.
    dtm.SetStatusText(L"ready");
    dtm.SetState(DtmState::CommunicationSet);
    EXPECT_EQ(dtm.GetStatusText(), L"ready");
    EXPECT_THAT(dtm.heard, ElementsAre(LibraryNotification::StatusTextSet, LibraryNotification::StatusTextSet,
                                       LibraryNotification::StateChanged));
}

TEST_F(BaseLayer, TheLastDtmOfTheProcessToEndTakesTheSharedSchemasAndTextsWithIt)
{
    Configure();
    ASSERT_TRUE(GetXMLLoader().GetSchemaCache());
    ASSERT_EQ(GetLanguageSupport().GetLanguage(), L"1033");
    // With a second DTM started, the shared parts have two users, and ending the first one must
    // leave them in place.
    PlainDtm second;
    ASSERT_TRUE(second.Initialize(com::Module::Instance(), nullptr));

    dtm.Terminate();
    EXPECT_TRUE(GetXMLLoader().GetSchemaCache());
    EXPECT_EQ(GetLanguageSupport().GetLanguage(), L"1033");
    const test::TraceLog log;
    // This DTM has already given up its share. If the call counted again, the second DTM would
    // lose its schemas and texts while still running.
    dtm.Terminate();
    EXPECT_EQ(log.Count("Imbalance between Initialize and Terminate detected!"), 1);
    EXPECT_EQ(GetLanguageSupport().GetLanguage(), L"1033") << "a second end counts for no other DTM";

    // Now the last share goes: the schema cache is dropped and the language is empty again.
    second.Terminate();
    EXPECT_FALSE(GetXMLLoader().GetSchemaCache());
    EXPECT_EQ(GetLanguageSupport().GetLanguage(), L"");
}

TEST_F(BaseLayer, ExplorerEventsReachOnlyAFrameAndAViewThatKnowThem)
{
    // Two views that listen to the same notification and differ in the name under which they are
    // registered, so the name alone decides who receives the texts.
    const auto explorer = com::Make<StatusView>(), other = com::Make<StatusView>();
    for (StatusView* view : {explorer.Get(), other.Get()})
        view->wanted = Notification::FrameMessage;
    const auto tell = [&] {
        dtm.SignalExplorerEvent1(L"11", L"items");
        dtm.SignalExplorerEvent3(L"13", L"read");
        dtm.SignalExplorerEvent4(L"14", L"written");
    };
    const test::TraceLog log;
    Configure();
    dtm.GetUIManager().RegisterControl(L"DTMExplorerUI.ExplorerView", L"1", explorer->Unknown());
    dtm.GetUIManager().RegisterControl(L"Status.View", L"2", other->Unknown());
    // The fixture's site lacks the explorer interface. That is an ordinary case, so the events
    // disappear without an error and the view gets nothing either.
    tell();
    testbed::PumpMessages();
    EXPECT_THAT(explorer->received, IsEmpty()) << "a frame without an explorer";
    EXPECT_EQ(log.Errors(), 0);

    const auto site = com::Make<ExplorerSite>();
    // Exchanges the frame directly, without a new start sequence, so both views stay registered
    // for the second round.
    dtm.SetContainer(site.Get());
    tell();
    // The frame is called directly and can be checked at once, while the view gets its texts
    // through messages and has to be waited for.
    EXPECT_THAT(site->calls, ElementsAre(L"1 11 items", L"3 13 read", L"4 14 written"));
    ASSERT_TRUE(testbed::PumpUntil([&] { return explorer->received.size() == 3; }));
    EXPECT_THAT(explorer->received, ElementsAre(L"items", L"read", L"written"));
    EXPECT_THAT(other->received, IsEmpty());
    // The site answers each call with E_FAIL, and this shows that the result is not even logged.
    EXPECT_EQ(log.Errors(), 0);
    dtm.GetUIManager().UnregisterControl(L"1");
    dtm.GetUIManager().UnregisterControl(L"2");
}
