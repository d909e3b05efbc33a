// A window names each of its requests by a number that the DTM issued to it, and hears of the request's end, done or
// failed, by that number, after everything that the request brought. A write that the positioner refuses leaves the
// positioner's value in the model, for every window that reads it.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "platform/com/Apartment.h"
#include "testbed/frame/CControlHost.h"
#include "testbed/frame/CPageProbe.h"
#include "tests/system/ConnectedDtm.h"

#include <atomic>
#include <thread>

namespace {

using namespace testing;
using testbed::FaultKind;

constexpr unsigned kWriteList = 201;
constexpr double kWindowBefore = 1.25;
constexpr ParameterId kWindow = Param::PARAMETER_PressureControlWindow;

std::wstring ListOf(ParameterId id, const std::wstring& value = {}, bool write = false)
{
    CParameterListBuilder list;
    write ? list.AddParameter(id, value) : list.AddParameter(id);
    return list.GetXml();
}

/// A window of a thread of its own, which hears what the DTM tells it while that thread pumps.
class CThreadWindow : public com::Object<FdtDual<IDtmActiveXControl>, com::Dual<IUpdateUI, kSatellite1Library>> {
public:
    std::vector<testbed::RecordedNotification> received;

    STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Update(long notification, VARIANT data) override
    {
        return com::Guard([&] {
            received.push_back({notification, com::Variant(data).Str()});
            return S_OK;
        });
    }
};

/// Stands between a control and the proxies of its DTM, and returns from each request that the DTM takes only once the
/// DTM has told the windows of every end that came before a mark of its own behind the request. So a request that the
/// DTM carries out at once ends while the control's call is still under way, as it may for any control that calls from
/// another apartment. Everything else passes as it is.
class CLateReturns : public com::Object<com::Dual<IDTMBaseServices, kSatellite1Library>,
                                        com::Dual<IDTMParameterAccess, kSatellite2Library>> {
public:
    explicit CLateReturns(com::Ptr<IUnknown> dtm)
        : m_dtm(std::move(dtm)),
          m_services(m_dtm.Require<IDTMBaseServices>()),
          m_access(m_dtm.Require<IDTMParameterAccess>()),
          m_marks(com::Make<CThreadWindow>())
    {
        VARIANT_BOOL registered = VARIANT_FALSE;
        com::Check(m_services->RegisterActiveXControl(com::Bstr(L"Tests.Marks"), com::Bstr(kMarks),
                                                      static_cast<IDtmActiveXControl*>(m_marks.Get()), VARIANT_FALSE,
                                                      &registered));
    }
    void Unregister()
    {
        VARIANT_BOOL unregistered = VARIANT_FALSE;
        m_services->UnregisterActiveXControl(com::Bstr(kMarks), VARIANT_FALSE, &unregistered);
    }

    STDMETHODIMP RequestTransfer(long memory, long type, BSTR argument, VARIANT_BOOL* accepted) override
    {
        const HRESULT answer = m_access->RequestTransfer(memory, type, argument, accepted);
        if (SUCCEEDED(answer) && *accepted != VARIANT_FALSE)
            AwaitEndsBefore();
        return answer;
    }

    STDMETHODIMP CloseRequest(BSTR invokeId) override { return m_services->CloseRequest(invokeId); }
    STDMETHODIMP GetText(BSTR key, BSTR* text) override { return m_services->GetText(key, text); }
    STDMETHODIMP LockDataSet(VARIANT_BOOL* locked) override { return m_services->LockDataSet(locked); }
    STDMETHODIMP UnlockDataSet(VARIANT_BOOL* unlocked) override { return m_services->UnlockDataSet(unlocked); }
    STDMETHODIMP GetVersionInfo(BSTR* information) override { return m_services->GetVersionInfo(information); }
    STDMETHODIMP GetDTMInfo(BSTR* document) override { return m_services->GetDTMInfo(document); }
    STDMETHODIMP GetItem(BSTR key, VARIANT* value) override { return m_services->GetItem(key, value); }
    STDMETHODIMP SetItem(BSTR key, VARIANT value, VARIANT_BOOL* handled) override
    {
        return m_services->SetItem(key, value, handled);
    }
    STDMETHODIMP RegisterActiveXControl(BSTR progId, BSTR invokeId, IDispatch* control, VARIANT_BOOL lock,
                                        VARIANT_BOOL* result) override
    {
        return m_services->RegisterActiveXControl(progId, invokeId, control, lock, result);
    }
    STDMETHODIMP UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result) override
    {
        return m_services->UnregisterActiveXControl(invokeId, unlock, result);
    }

    STDMETHODIMP GetLayoutDescription(long memory, BSTR* layout) override
    {
        return m_access->GetLayoutDescription(memory, layout);
    }
    STDMETHODIMP GetViewData(long memory, long view, BSTR* data) override
    {
        return m_access->GetViewData(memory, view, data);
    }
    STDMETHODIMP GetViewDataForControls(long memory, BSTR controls, BSTR* data) override
    {
        return m_access->GetViewDataForControls(memory, controls, data);
    }
    STDMETHODIMP SetEngineeringValue(long memory, long id, BSTR value, BSTR* answer) override
    {
        return m_access->SetEngineeringValue(memory, id, value, answer);
    }
    STDMETHODIMP GetUserInterfaceMode(BSTR call, long* mode) override
    {
        return m_access->GetUserInterfaceMode(call, mode);
    }
    STDMETHODIMP GetParameterDescription(long memory, long id, long* kind, BSTR* description) override
    {
        return m_access->GetParameterDescription(memory, id, kind, description);
    }
    STDMETHODIMP Reserved(long a, long b, long c) override { return m_access->Reserved(a, b, c); }
    STDMETHODIMP CancelMethod(BSTR unused, VARIANT_BOOL* done) override { return m_access->CancelMethod(unused, done); }
    STDMETHODIMP SetMethodResponse(BSTR response, VARIANT_BOOL* done) override
    {
        return m_access->SetMethodResponse(response, done);
    }

protected:
    // Any other interface is the DTM's own, as its proxy gives it.
    IUnknown* FindInterface(REFIID iid) override
    {
        if (IUnknown* own = Object::FindInterface(iid))
            return own;
        const auto kept = std::ranges::find(m_others, iid, &std::pair<IID, com::Ptr<IUnknown>>::first);
        if (kept != m_others.end())
            return kept->second.Get();
        com::Ptr<IUnknown> other;
        if (FAILED(m_dtm->QueryInterface(iid, other.OutVoid())))
            return nullptr;
        return m_others.emplace_back(iid, std::move(other)).second.Get();
    }

private:
    static constexpr wchar_t kMarks[] = L"{marks of the late returns}";

    void AwaitEndsBefore()
    {
        const RequestNumber mark = NewNumber(*m_services, kMarks);
        VARIANT_BOOL queued = VARIANT_FALSE;
        com::Check(m_access->RequestTransfer(Memory::Diagnosis, static_cast<long>(RequestType::Nothing),
                                             com::Bstr(NumberedArgument(mark, {})), &queued));
        const testbed::RecordedNotification ended{Notification::RequestEnded, std::to_wstring(mark)};
        if (queued == VARIANT_FALSE ||
            !testbed::PumpUntil([&] { return std::ranges::count(m_marks->received, ended) > 0; }))
            throw std::runtime_error("The mark behind a request did not end");
    }

    com::Ptr<IUnknown> m_dtm;
    com::Ptr<IDTMBaseServices> m_services;
    com::Ptr<IDTMParameterAccess> m_access;
    com::Ptr<CThreadWindow> m_marks;
    std::vector<std::pair<IID, com::Ptr<IUnknown>>> m_others;
};

class RequestEnds : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.Set(kWindow, kWindowBefore);
        GoOnline();
    }

    /// Where in what the window was told that comes first.
    std::ptrdiff_t PlaceOf(NotificationId id, const std::wstring& text) const
    {
        const auto& all = ui.All();
        return std::ranges::find(all, testbed::RecordedNotification{id, text}) - all.begin();
    }
};

// The read ends after the values that it brought; the write that the positioner refuses fails first and then ends, and
// the value that it was to carry is not kept in the model as the positioner's.
TEST_F(RequestEnds, EachRequestEndsOnceAfterWhatItBroughtAndARefusedWriteLeavesThePositionersValue)
{
    const RequestNumber read = Numbered(RequestType::ReadList, ListOf(kWindow));
    Settle();
    EXPECT_LT(PlaceOf(Notification::ParameterChanged, std::to_wstring(kWindow)),
              PlaceOf(Notification::RequestEnded, std::to_wstring(read)));

    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    ASSERT_TRUE(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, kWindow, com::Bstr(L"2.5"),
                                                                     nullptr) == S_OK);
    const RequestNumber write = Numbered(RequestType::WriteList, ListOf(kWindow, {}, true));
    Settle();
    EXPECT_THAT(Ends({read, write}),
                ElementsAre(Told(Notification::RequestEnded, read), Told(Notification::RequestFailed, write),
                            Told(Notification::RequestEnded, write)));
    EXPECT_EQ(device.Get(kWindow), kWindowBefore);
    EXPECT_DOUBLE_EQ(ModelNumber(kWindow), kWindowBefore) << "the model keeps the refused value";

    // What a window reads next is the positioner's value too.
    Numbered(RequestType::ReadList, ListOf(kWindow));
    Settle();
    EXPECT_DOUBLE_EQ(ModelNumber(kWindow), kWindowBefore);
}

// A single write carries from the model what windows put there; what the positioner refuses goes back there too.
TEST_F(RequestEnds, ARefusedSingleWriteLeavesThePositionersValue)
{
    constexpr unsigned kWriteTag = 18;
    const std::wstring tag = ModelValue(Param::tag);
    const std::wstring devicesTag = device.GetText(Param::tag);
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteTag});
    ASSERT_TRUE(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, Param::tag,
                                                                     com::Bstr(L"REFUSED"), nullptr) == S_OK);
    const RequestNumber write = Numbered(RequestType::WriteParameter, std::to_wstring(Param::tag));
    Settle();
    EXPECT_THAT(Ends({write}),
                ElementsAre(Told(Notification::RequestFailed, write), Told(Notification::RequestEnded, write)));
    EXPECT_EQ(device.GetText(Param::tag), devicesTag);
    EXPECT_EQ(ModelValue(Param::tag), tag) << "the model keeps the refused value";
}

// A window's number is good for the one request that it names. An argument that carries no number issued by the DTM
// is the caller's own, whatever it looks like, and is read as it stands: for every request type, as for one that the
// interface ignores, and for a number that was used already.
TEST_F(RequestEnds, AnArgumentThatCarriesNoIssuedNumberIsReadAsItStands)
{
    const RequestNumber used = Numbered(RequestType::ReadList, ListOf(kWindow));
    Settle();
    device.ClearRecords();
    ui.Clear();

    constexpr long kTypes = 20; // 0 to 18, and one beyond them, which does nothing
    const std::wstring arguments[] = {L"#77 first window", L"#3 x", NumberedArgument(used, ListOf(kWindow))};
    const com::Ptr<IDTMParameterAccess> access = frame.As<IDTMParameterAccess>();
    for (long type = 0; type < kTypes; ++type) {
        for (const std::wstring& argument : arguments) {
            VARIANT_BOOL accepted = VARIANT_FALSE;
            const HRESULT answer = access->RequestTransfer(Memory::Diagnosis, type, com::Bstr(argument), &accepted);
            // A single read or write names its parameter by its identifier, and none of these texts is one.
            const bool namesAParameter = type == static_cast<long>(RequestType::ReadParameter) ||
                                         type == static_cast<long>(RequestType::WriteParameter);
            EXPECT_EQ(answer, namesAParameter ? E_FAIL : S_OK) << type << " " << testing::PrintToString(argument);
            EXPECT_EQ(accepted, namesAParameter ? VARIANT_FALSE : VARIANT_TRUE)
                << type << " " << testing::PrintToString(argument);
        }
        // The queue takes at most 20 requests.
        Settle();
    }
    // Read as it stands, the used number's list is no list: nothing is read, and nobody is told of an end again.
    EXPECT_THAT(device.Exchanges(), IsEmpty());
    EXPECT_THAT(Ends({used, 77, 3}), IsEmpty());
}

// A control on a thread of its own registers and calls the DTM through proxies, and this thread's window makes a
// request between the other's taking of a number and its request: each hears of its own request alone, by its own
// number, and the other hears of it in its own apartment.
TEST_F(RequestEnds, AControlOnASecondThreadHearsOfItsOwnRefusedWriteAlone)
{
    constexpr wchar_t kTheirWindow[] = L"{control of the second thread}";
    IStream* servicesStream = nullptr;
    IStream* accessStream = nullptr;
    com::Check(::CoMarshalInterThreadInterfaceInStream(__uuidof(IDTMBaseServices), frame.As<IDTMBaseServices>().Get(),
                                                       &servicesStream));
    com::Check(::CoMarshalInterThreadInterfaceInStream(__uuidof(IDTMParameterAccess),
                                                       frame.As<IDTMParameterAccess>().Get(), &accessStream));
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});

    std::atomic<RequestNumber> theirs = 0;
    std::atomic<bool> go = false;
    std::atomic<bool> done = false;
    HRESULT requested = E_FAIL;
    VARIANT_BOOL accepted = VARIANT_FALSE;
    bool heard = false;
    std::vector<testbed::RecordedNotification> theyWereTold;
    // Done once the proxies are gone: letting them go is a call into this thread too.
    std::thread control([&] {
        const com::Apartment apartment;
        com::Ptr<IDTMBaseServices> services;
        com::Ptr<IDTMParameterAccess> access;
        if (SUCCEEDED(
                ::CoGetInterfaceAndReleaseStream(servicesStream, __uuidof(IDTMBaseServices), services.OutVoid())) &&
            SUCCEEDED(
                ::CoGetInterfaceAndReleaseStream(accessStream, __uuidof(IDTMParameterAccess), access.OutVoid()))) {
            const auto window = com::Make<CThreadWindow>();
            VARIANT_BOOL registered = VARIANT_FALSE;
            services->RegisterActiveXControl(com::Bstr(L"Trn610GUI.DiagnosticView"), com::Bstr(kTheirWindow),
                                             static_cast<IDtmActiveXControl*>(window.Get()), VARIANT_FALSE,
                                             &registered);
            theirs = NewNumber(*services, kTheirWindow);
            // Its window hears what it is told only while this thread pumps.
            static_cast<void>(testbed::PumpUntil([&] { return go.load(); }));
            requested =
                access->RequestTransfer(Memory::Diagnosis, static_cast<long>(RequestType::WriteList),
                                        com::Bstr(NumberedArgument(theirs, ListOf(kWindow, L"2.5", true))), &accepted);
            heard = testbed::PumpUntil([&] {
                return std::ranges::count(window->received,
                                          testbed::RecordedNotification{Notification::RequestEnded,
                                                                        std::to_wstring(theirs.load())}) > 0;
            });
            theyWereTold = window->received;
            services->UnregisterActiveXControl(com::Bstr(kTheirWindow), VARIANT_FALSE, &registered);
        }
        access.Reset();
        services.Reset();
        done = true;
    });
    const bool numbered = testbed::PumpUntil([&] { return theirs != 0 || done; });
    const RequestNumber mine = Numbered(RequestType::ReadList, ListOf(kWindow));
    go = true;
    const bool finished = testbed::PumpUntil([&] { return done.load(); });
    control.join();
    ASSERT_TRUE(numbered && finished);
    ASSERT_EQ(requested, S_OK);
    ASSERT_EQ(accepted, VARIANT_TRUE);
    EXPECT_TRUE(heard);
    Settle();

    EXPECT_NE(mine, theirs.load());
    EXPECT_THAT(Ends({mine, theirs}), ElementsAre(Told(Notification::RequestEnded, mine)));
    EXPECT_THAT(EndsIn(theyWereTold, {mine, theirs}),
                ElementsAre(Told(Notification::RequestFailed, theirs), Told(Notification::RequestEnded, theirs)));
    EXPECT_EQ(device.Get(kWindow), kWindowBefore);
}

} // namespace

// A window that changes its page drops its own single reads that still wait; another window's read goes on, and its
// page hears that it ended, not that it failed. A drop that names no window's reads drops them all.
TEST_F(RequestEnds, AWindowDropsItsOwnWaitingReadsAndLeavesAnothersToEnd)
{
    HoldWorker();
    const RequestNumber mine = Numbered(RequestType::ReadParameter, L"13");
    const RequestNumber others = Numbered(RequestType::ReadParameter, std::to_wstring(kWindow));
    ASSERT_TRUE(Request(RequestType::DropQueuedReads, OwnRequestsArgument({mine})));
    ReleaseWorker();
    Settle();
    EXPECT_THAT(Ends({mine, others}),
                ElementsAre(Told(Notification::RequestFailed, mine), Told(Notification::RequestEnded, mine),
                            Told(Notification::RequestEnded, others)));

    HoldWorker();
    const RequestNumber anyones = Numbered(RequestType::ReadParameter, std::to_wstring(kWindow));
    ASSERT_TRUE(Request(RequestType::DropQueuedReads));
    ReleaseWorker();
    Settle();
    EXPECT_THAT(Ends({anyones}),
                ElementsAre(Told(Notification::RequestFailed, anyones), Told(Notification::RequestEnded, anyones)));
}

// The real control on a thread of its own, against a DTM without a channel, whose requests end at once: the end of the
// page's first request comes while the page's call to the DTM is still under way. The page takes it, and goes on.
TEST(RequestEndsInAnotherApartment, APageTakesTheEndOfItsRequestThatComesBeforeItsCallReturns)
{
    testbed::CFrame frame;
    IStream* dtmStream = nullptr;
    com::Check(::CoMarshalInterThreadInterfaceInStream(IID_IUnknown, frame.Dtm().Get(), &dtmStream));
    std::atomic<bool> done = false;
    bool opened = false;
    bool shown = false;
    bool answered = false;
    std::string failure;
    std::thread window([&] {
        try {
            const com::Apartment apartment(com::Apartment::Kind::Ole);
            com::Ptr<IUnknown> dtm;
            com::Check(::CoGetInterfaceAndReleaseStream(dtmStream, IID_IUnknown, dtm.OutVoid()));
            const auto relay = com::Make<CLateReturns>(dtm);
            {
                testbed::CControlHost host;
                host.Embed();
                host.Activate();
                // The control only ever asks its DTM for interfaces.
                opened = host.Init(reinterpret_cast<IDtm*>(relay->Unknown()), L"{window of the second apartment}",
                                   testbed::FunctionCallDocument(testbed::Function::OnlineParameterize));
                const testbed::CPageProbe probe(host.Control().Handle());
                shown = host.ShowView(ViewId::Gains);
                answered = shown && probe.Tick();
                host.Close();
            }
            relay->Unregister();
        } catch (const std::exception& exception) {
            failure = exception.what();
        }
        done = true;
    });
    const bool finished = testbed::PumpUntil([&] { return done.load(); }, 2 * testbed::kWaitLimit);
    window.join();
    ASSERT_TRUE(finished);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(answered) << "the page waits for an end that it was told of before it knew its number";
}
