#include "dtm/core/CDTMCoreImpl.h"

#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "common/DeviceAnswerItem.h"
#include "common/DeviceIdentity.h"
#include "common/ItemName.h"
#include "common/xml/Escape.h"
#include "dtm/base/CDTMStateMachine.h"
#include "dtm/base/CPersistenceManager.h"
#include "dtm/core/CDownloadValues.h"
#include "dtm/core/COfflineRequestHandler.h"
#include "dtm/core/CWrite.h"
#include "dtm/core/DtmDescription.h"
#include "dtm/device_model/commands/ICommunication.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/device_model/services/documentation/IDocumentation.h"
#include "dtm/device_model/services/export/CHARTExportService.h"
#include "dtm/device_model/services/methods/IOperations.h"
#include "dtm/device_model/services/persistence/IDMPersistence.h"
#include "dtm/device_model/services/transfer/IDownloadService.h"
#include "dtm/device_model/services/transfer/IUploadService.h"
#include "dtm/device_model/services/ui/IUIService.h"
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CFunctionActiveX.h"
#include "dtm/documents/CFunctionManagerImpl.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/hart/channel/CChannel.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CLogger.h"
#include "dtm/runtime/CUserDialog.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"
#include "dtm/runtime/Paths.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"

#include <optional>

namespace {

using Kind = CommandRequest::Kind;

constexpr ParameterId kProcessChannels[] = {
    Param::PARAMETER_Loop_Current,
    Param::pv_unit,
    Param::pv_value,
    Param::sv_unit,
    Param::sv_value,
    Param::tv_unit,
    Param::tv_value,
    Param::qv_unit,
    Param::qv_value,
};

/// The title of the DTM's own message of what the positioner has not taken.
constexpr wchar_t kOwedTitleKey[] = L"DTMCOREIMPL_OWED_WRITES_TITLE";

/// How long the DTM's end waits for the worker to do what it had accepted before the end. A commit or an audit event
/// takes the worker milliseconds; it waits longer only for the frame's thread, which may be the very thread that asks
/// for the end.
constexpr DWORD kWorkPatienceMs = 5'000;

/// How long the end waits for the windows to take the news of what it drops; they take it at once unless one is
/// inside a notification.
constexpr DWORD kNoticePatienceMs = 2'000;

std::wstring BesideModule(const wchar_t* file)
{
    return CombinePath(GetModuleDirectory(GetOwnModule()), file);
}

/// A service of the device model, which has none before its start-up.
template <class Service>
Service& Require(Service* service, const Here& where = {})
{
    if (!service)
        throw CBaseException(where, ErrorCode::NotInitialized);
    return *service;
}

int ReadFunctionId(const std::wstring& functionCall)
{
    return CConversions::to_int(CXMLUtilities::GetAttributeValue(GetXMLLoader().LoadFromString(functionCall),
                                                                 L"//FDTFunctionCall", L"func:functionId", true));
}

} // namespace

CDTMCoreImpl::CDTMCoreImpl()
    : m_queue([this](const CommandRequest& request) { HandleCommandRequest(request); }),
      m_connection(*this, m_queue, m_modes, m_owed),
      m_identity(m_model, *this, m_connection.GetHartAccess()),
      m_transfers(*this, m_model, m_queue, m_connection, m_tag),
      m_items(*this, *m_model.GetParameters(), m_queue, m_modes, m_owed, [this] {
          m_restartRequested = true;
          RequestDeviceTag();
      })
{
    m_queue.SetEndCheck([this] { return IsEnding(); });
}

CDTMCoreImpl::~CDTMCoreImpl()
{
    // The worker uses nearly every member, so it has to end before the first of them does.
    TraceFailures(GetTraceContext(), [&] {
        if (IOperations* methods = m_model.GetOperations())
            methods->Interrupt();
        m_retriesEnd.Set();
        m_connection.Abandon();
    });
}

// What the base layer asks.

void CDTMCoreImpl::Callback_ConfigureLogger()
{
    GetLogger().Configure(L"<Configuration outFile='" + xml::Escape(BesideModule(L"log.txt")) +
                          L"' logLevel='LOG_LEVEL_LIBRARY_TRACE' />");
}

void CDTMCoreImpl::Callback_SetLanguage(const std::wstring& language)
{
    const bool changed = GetLanguageSupport().GetLanguage() != language;
    if (changed)
        GetLanguageSupport().SetLanguage(BesideModule(L".\\XML\\Language.xml"), language);
    if (changed || !GetFunctionManager().GetDocument()) {
        GetFunctionManager().LoadTemplate(DtmDescription::FunctionsTemplate());
        SignalFunctionChanged();
    }
}

CLSID CDTMCoreImpl::Callback_GetClassID() const
{
    return CLSID_DTMCore;
}

void CDTMCoreImpl::Callback_FillDTMInformation(CDTMInformationDocumentImpl& document)
{
    DtmDescription::FillInformation(document);
}

bool CDTMCoreImpl::Callback_AcceptDeviceType(const CDeviceType& deviceType)
{
    return deviceType.GetVerInfo_Name() == DeviceIdentity::kDeviceTypeName;
}

bool CDTMCoreImpl::Callback_SetCommunication()
{
    // A channel that is refused leaves the last release's tries as they were.
    m_connection.Open(m_tag.GetValue(), m_slaveAddress.GetSlaveAddress());
    // The worker holds nothing: the release before waited for it to end.
    m_checks = 0;
    m_retriesEnd.Reset();
    m_owed.OnNewChannel();
    m_identity.Forget();
    // Another device may answer on the new channel.
    m_model.GetParameters()->ForgetAnswers();
    Require(m_model.GetOperations()).Resume();
    return true;
}

bool CDTMCoreImpl::Callback_PrepareToReleaseCommunication(bool& signalLater)
{
    Require(m_model.GetOperations()).Interrupt();
    // The release sends again all that is owed once the queue is empty.
    m_retriesEnd.Set();
    // What the release leaves owed is told once the frame has heard that it may take the channel back.
    m_releasing = true;
    try {
        m_connection.BeginRelease([this](const CommandRequest& request) { OnRequestDropped(request); },
                                  [this] {
                                      m_releasing = false;
                                      PostTelling();
                                  });
    } catch (...) {
        m_releasing = false;
        throw;
    }
    signalLater = true;
    return true;
}

// Once the end has begun the queue takes nothing more, and the end waits for what it had taken before: a commit belongs
// in the data set that the frame is asked to store, and nothing of the rest may reach the frame after it has heard that
// the DTM is ready. The worker may need the frame's thread for it, so this wait lets the frame's calls in. An end that
// would have to wait longer is refused, as one of a busy DTM, and loses nothing; so is one that the frame asks inside
// its answer to the worker, which cannot go on before that answer and so before this call has returned.
bool CDTMCoreImpl::Callback_PrepareToRelease()
{
    if (m_queue.IsAnsweringTheWorker())
        throw CBaseException(Here(), ErrorCode::Busy,
                             L"the worker waits for the frame's answer, inside which it is asked");
    // What waits for a time of the DTM's own, a try of what is owed or a check of the device, goes now: nothing would
    // be tried after it.
    m_queue.Hurry();
    if (!WaitUntilWithMessagePump([&] { return m_queue.IsIdle(); }, kWorkPatienceMs))
        throw CBaseException(Here(), ErrorCode::Busy, L"the work accepted before the end has not been done yet");
    // What waits for the device to tell who it is will never reach it, and its windows hear so before they close.
    const std::vector<CommandRequest> parked = m_queue.TakeParked();
    for (const CommandRequest& request : parked)
        OnRequestDropped(request);
    if (!parked.empty() && !GetUIManager().AwaitNotifications(kNoticePatienceMs))
        Trace(LogLevel::Warning, GetTraceContext(),
              L"The windows did not take the failures of the kept writes in time");
    return true;
}

// The window that closed may have been the one to tell of a write whose sending gave up while it closed; one that is
// still being tried is told when its tries end.
void CDTMCoreImpl::Callback_ControlUnregistered()
{
    PostTelling();
}

bool CDTMCoreImpl::Callback_InvokeFunction(int functionId, const std::wstring& invokeId, std::wstring&, bool& pending)
{
    if (functionId != DtmDescription::kIdentifyFunction)
        return false;
    if (!GetStateMachine().IsCommunicationPossible())
        return true;
    pending = m_queue.Push({.kind = Kind::Identification, .text = invokeId});
    return pending;
}

void CDTMCoreImpl::Callback_UpdateFunctionStatus(const xml::Document& functions, OperationPhase)
{
    DtmDescription::UpdateFunctionStatus(*this, functions);
}

void CDTMCoreImpl::Callback_GetParameters(CDTMParameterDocumentImpl& document)
{
    document.SetBusInformation(m_slaveAddress);
    if (IExport* exporter = m_model.GetExportService())
        exporter->ExportVariables(document);
}

bool CDTMCoreImpl::Callback_SetParameters(CDTMParameterDocumentImpl& document)
{
    // Everything that can refuse the document comes before the first change.
    const std::wstring tag = document.GetTag();
    CSlaveAddressInfo address = m_slaveAddress;
    document.GetBusInformation(address);
    const bool changed = address.GetSlaveAddress() != m_slaveAddress.GetSlaveAddress() || tag != m_tag.GetValue();

    m_tag.SetValue(tag);
    // Reading has marked the copy as modified, whatever it read.
    if (address.WriteToXML() != m_slaveAddress.WriteToXML())
        m_slaveAddress = address;
    LinkSlaveAddressWithDeviceModel();
    if (IExport* exporter = m_model.GetExportService())
        exporter->ImportVariables(document);
    return changed;
}

void CDTMCoreImpl::Callback_GetItem(const std::wstring& key, com::Variant& value)
{
    // The number is the window's: its request's end is told to that window alone.
    if (const std::optional<std::wstring_view> window = ReadNewRequestItem(key)) {
        if (GetUIManager().IsKeyRegistered(std::wstring(*window)))
            value = com::Variant(std::to_wstring(m_queue.Issue(std::wstring(*window))));
        return;
    }
    if (const std::optional<ParameterId> answered = ReadDeviceAnswerItem(key)) {
        auto kind = ParameterDescriptionKind::NotPrimitive;
        const std::wstring description = Require(m_model.GetUIService()).GetAnswerDescription(*answered, kind);
        value = description.empty() ? com::Variant()
                                    : com::Variant(WriteDeviceAnswer(static_cast<long>(kind), description));
        return;
    }
    const std::optional<std::wstring> text = m_items.GetItem(key);
    value = text ? com::Variant(*text) : com::Variant();
}

bool CDTMCoreImpl::Callback_SetItem(const std::wstring& key, const VARIANT& value)
{
    return m_items.SetItem(key, com::Variant(value));
}

com::Ptr<IFdtChannel> CDTMCoreImpl::CreateChannel(unsigned long kind,
                                                  IChannelCommunicationHandler* communicationHandler,
                                                  IChannelHandler* channelHandler, long scanContext)
{
    return CChannel::Create(kind, *this, communicationHandler, channelHandler, scanContext);
}

// The start-up of the device model, and what the DTM observes from then on.

void CDTMCoreImpl::InitializeDeviceModel()
{
    for (const int function : {DtmDescription::kConfigurationFunction, DtmDescription::kOnlineParameterizeFunction})
        GetFunctionManager().RegisterFunction(
            std::make_unique<CFunctionActiveX>(function, DtmDescription::kControlProgId, GetUIManager()));
    RegisterLibraryNotification(LibraryNotification::StateChanged, true);

    m_model.Initialize(*this, m_connection.GetHartAccess());
    m_onlineRequests.emplace(*this, m_model, m_identity, m_puts);

    m_tag.SetValue(DeviceIdentity::kDeviceTypeName);
    m_slaveAddress.SetSlaveAddress(0);
    LinkSlaveAddressWithDeviceModel();
    RegisterPersistentItems();
    m_restartRequested = false;
    RegisterObservers();
    for (const ParameterId id : kProcessChannels)
        m_model.GetHartExportService()->AddChannel(id);
    m_modelStarted = true;
}

void CDTMCoreImpl::RegisterPersistentItems()
{
    // This order is part of the stored format.
    CPersistenceManager& persistence = GetPersistenceManager();
    persistence.AddItem(m_tag);
    persistence.AddItem(m_slaveAddress);
    if (IPersistence* model = m_model.GetPersistenceService()->GetPersistence())
        persistence.AddItem(*model);
}

void CDTMCoreImpl::RegisterObservers()
{
    DeviceTag().AddObserver(this);

    CStateTracker& tracker = GetStateMachine().GetStateTracker();
    tracker.RegisterTransitionObserver(DtmState::CommunicationSet, DtmState::Configured, *this);
    tracker.RegisterTransitionObserver(DtmState::Configured, DtmState::CommunicationSet, *this);
    tracker.RegisterTransitionObserver(DtmState::GoingOnline, DtmState::Online, *this);
}

void CDTMCoreImpl::LinkSlaveAddressWithDeviceModel()
{
    TraceFailures(GetTraceContext(), [&] {
        const std::uint8_t address[] = {m_slaveAddress.GetSlaveAddress()};
        // The frame's address is committed, as a value from the device is: an edit of it in the data set stays
        // waiting for its commit or its end, like the edits of every other value.
        for (const MemoryId set : {Memory::Configuration, Memory::Diagnosis})
            m_model.GetParameters()->GetMemory(set).GetCheckedPrimitive(Param::polling_address).SetRawValue(address);
    });
}

CPrimitiveParameter& CDTMCoreImpl::DeviceTag()
{
    return m_model.GetParameters()->GetMemory(Memory::Diagnosis).GetPrimitiveParameter(Param::tag);
}

void CDTMCoreImpl::OnStateChanged(DtmState, DtmState current, const std::wstring&)
{
    const auto notify = [&](OnlineChange change) {
        GetUIManager().NotifyAll(Notification::OnlineStateChanged, std::to_wstring(static_cast<int>(change)));
    };
    if (current == DtmState::Online) {
        // What is owed goes out on every new connection, until the positioner has taken it.
        m_owed.Queue(m_queue, m_owed.SendOnNewConnection());
        RequestDeviceTag();
        if (m_restartRequested)
            notify(OnlineChange::OnlineAfterRestart);
    } else {
        // Offline nothing shows what a device answered last.
        if (current == DtmState::Configured)
            m_model.GetParameters()->ForgetAnswers();
        notify(current == DtmState::Configured ? OnlineChange::CommunicationReleased : OnlineChange::CommunicationSet);
        // On the frame's next channel what the DTM owes goes by itself, and what waits for the device asks it who it
        // is: a frame that makes no request would otherwise leave the positioner as the last channel did.
        if (current == DtmState::CommunicationSet) {
            m_owed.Queue(m_queue, m_owed.SendAgain());
            if (m_queue.HasParked())
                m_queue.PushCheck(std::chrono::milliseconds::zero());
        }
    }
    SignalFunctionChanged();
}

void CDTMCoreImpl::OnParameterChanged(ParameterId, const std::wstring&)
{
    m_tag.SetValue(DeviceTag().GetValueText());
    // The tag changes on whichever thread writes the model, which may hold what the frame's thread waits for, and the
    // frame answers a request from another thread only between the calls of its own thread. So the frame's thread asks.
    if (m_tag.IsDirty())
        GetPersistenceManager().PostSaveRequest();
}

// IDTMParameterAccess

HRESULT CDTMCoreImpl::Answer(BSTR* result, const std::function<std::wstring()>& work, const Here& where)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return TraceFailures(
               GetTraceContext(), [&] { *result = com::Bstr(work()).Detach(); }, where)
               ? S_OK
               : E_FAIL;
}

HRESULT CDTMCoreImpl::Answer(VARIANT_BOOL* result, const std::function<bool()>& work, const Here& where)
{
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    return TraceFailures(
               GetTraceContext(), [&] { *result = com::ToVariantBool(work()); }, where)
               ? S_OK
               : E_FAIL;
}

HRESULT CDTMCoreImpl::GetLayoutDescription(long memory, BSTR* layout)
{
    return Answer(layout, [&] { return Require(m_model.GetUIService()).GetLayoutDescription(memory); });
}

HRESULT CDTMCoreImpl::GetViewData(long memory, long viewId, BSTR* viewData)
{
    return Answer(viewData, [&] { return Require(m_model.GetUIService()).GetViewData(memory, viewId); });
}

HRESULT CDTMCoreImpl::GetViewDataForControls(long memory, BSTR controls, BSTR* viewData)
{
    return Answer(viewData,
                  [&] { return Require(m_model.GetUIService()).GetViewData(memory, com::ToString(controls)); });
}

HRESULT CDTMCoreImpl::SetEngineeringValue(long memory, long parameterId, BSTR value, BSTR* answer)
{
    com::Bstr unwanted;
    return Answer(answer ? answer : unwanted.Out(), [&] {
        // No commit could take it into the data set that the end has the frame store.
        VerifyNotEnding(Here(L"CDTMCoreImpl::SetEngineeringValue"));
        const auto set = [&] {
            return Require(m_model.GetUIService()).SetEngineeringValue(memory, parameterId, com::ToString(value));
        };
        const auto id = static_cast<ParameterId>(parameterId);
        auto* parameter = memory == Memory::Diagnosis && m_modelStarted
                              ? dynamic_cast<CPrimitiveParameter*>(
                                    m_model.GetParameters()->GetMemory(Memory::Diagnosis).GetParameter(id))
                              : nullptr;
        if (!parameter)
            return set();
        // The positioner's value stays known until a write has carried this one to it. Nothing is held while the
        // value goes in: its observers may have the worker call the frame, on this very thread.
        std::wstring answered;
        m_puts.Put(CPutValues::Of(m_model.GetParameters()->GetMemory(Memory::Diagnosis), id),
                   [&] { answered = set(); });
        return answered;
    });
}

HRESULT CDTMCoreImpl::RequestTransfer(long memory, long requestType, BSTR argument, VARIANT_BOOL* accepted)
{
    // A refusal is an answer, whatever its reason: the user interfaces have heard of a release before it refuses.
    return Answer(accepted, [&] {
        // A window names its request by a number that it has from the DTM, so that it knows the request's end as its
        // own whoever calls in between. Any other argument is the caller's own, whatever it looks like, and its
        // request has a number that nobody holds.
        const std::wstring text = com::ToString(argument);
        const auto [number, rest] = SplitNumberedArgument(text);
        std::optional<std::wstring> window = number ? m_queue.Redeem(*number) : std::nullopt;
        return Submit({.text = window ? std::wstring(rest) : text,
                       .memory = memory,
                       .type = static_cast<RequestType>(requestType),
                       .id = window ? *number : m_queue.NewId(),
                       .ofUserInterface = true,
                       .window = std::move(window).value_or(std::wstring())});
    });
}

HRESULT CDTMCoreImpl::GetUserInterfaceMode(BSTR functionCall, long* mode)
{
    if (!mode)
        return E_POINTER;
    const bool read = TraceFailures(GetTraceContext(), [&] {
        switch (ReadFunctionId(com::ToString(functionCall))) {
        case DtmDescription::kConfigurationFunction: *mode = Memory::Configuration; break;
        case DtmDescription::kOnlineParameterizeFunction: *mode = Memory::Diagnosis; break;
        }
    });
    return read ? S_OK : E_FAIL;
}

HRESULT CDTMCoreImpl::GetParameterDescription(long memory, long parameterId, long* kind, BSTR* description)
{
    if (!kind)
        return E_POINTER;
    auto found = ParameterDescriptionKind::NotPrimitive;
    const HRESULT result = Answer(description, [&] {
        return Require(m_model.GetUIService()).GetParameterDescription(memory, parameterId, found);
    });
    *kind = static_cast<long>(found);
    return result;
}

HRESULT CDTMCoreImpl::CancelMethod(BSTR, VARIANT_BOOL* done)
{
    return Answer(done, [&] {
        Require(m_model.GetOperations()).Cancel();
        return true;
    });
}

HRESULT CDTMCoreImpl::SetMethodResponse(BSTR response, VARIANT_BOOL* done)
{
    return Answer(done, [&] {
        Require(m_model.GetOperations()).Response(com::ToString(response));
        return true;
    });
}

bool CDTMCoreImpl::Submit(const CommandRequest& request)
{
    if (!m_queue.IsAdmitting(request.memory))
        return false;

    const bool dropsReads = request.Is(RequestType::DropQueuedReads);
    if (IsDeviceMemory(request.memory) && (dropsReads || request.Is(RequestType::DropQueuedWrites))) {
        // A window names its own reads: another window's page waits for its own.
        for (const CommandRequest& dropped :
             m_queue.Drop(dropsReads ? RequestType::ReadParameter : RequestType::WriteParameter,
                          ReadOwnRequestsArgument(request.text))) {
            CloseWrite(dropped);
            EndUserWrite(dropped.serial, false);
            TellEnd(dropped, true);
        }
        TellEnd(request, false);
        return true;
    }

    // A value that was just entered goes before the reads and lists that wait, as far as they share none of its values.
    const bool isWrite = request.Is(RequestType::WriteParameter);
    if (isWrite || request.Is(RequestType::ReadParameter)) {
        const auto id = static_cast<ParameterId>(CConversions::to_ulong(request.text));
        Require(m_model.GetCommunication()).GetOptimizer().UnmarkCommandOf(id);
    }

    // The user's write is a newer choice than what is owed, once the positioner has taken it.
    CommandRequest queued = request;
    if (IsDeviceMemory(request.memory) && request.kind == Kind::Parameter && m_modelStarted) {
        if (CWrite::Writes(request.type)) {
            // The write's record names it from its ask to its end.
            if (queued.id == 0)
                queued.id = m_queue.NewId();
            queued.write = std::make_shared<CWrite>(m_puts, m_model.GetParameters()->GetMemory(Memory::Diagnosis),
                                                    request.type, request.text);
        }
        TraceFailures(GetTraceContext(), [&] {
            // What the write chose is fixed now, so that nothing that is put or put back while it waits changes it; the
            // rest of its commands goes out as the positioner holds it when its turn comes.
            const WriteDocument* document = queued.write ? queued.write->Document() : nullptr;
            CWrittenValues::HeldValues held;
            const std::vector<OwedWrite::Value> gives =
                WrittenValues().OfRequest(request.type, request.text, document, &held);
            if (!gives.empty())
                queued.values = RequestValues::Of(CWrittenValues::Parameters(gives));
            if (queued.write)
                Claim(request, *queued.write, held);
            queued.serial =
                m_owed.OnUserWrite(gives, CWrittenValues::Chosen(request.type, request.text, gives, document));
        });
    }
    bool pushed = false;
    try {
        pushed = m_queue.Push(queued, isWrite ? CRequestQueue::Position::Ahead : CRequestQueue::Position::Tail);
    } catch (...) {
        CloseWrite(queued);
        EndUserWrite(queued.serial, false);
        throw;
    }
    if (!pushed) {
        CloseWrite(queued);
        EndUserWrite(queued.serial, false);
    }
    return pushed;
}

void CDTMCoreImpl::Claim(const CommandRequest& request, CWrite& write, const CWrittenValues::HeldValues& held)
{
    const std::vector<OwedWrite::Value> named = CWrittenValues::Named(request.type, request.text, write.Document());
    for (const auto& [id, bytes] : held)
        write.Claim(id, bytes, std::ranges::find(named, id, &OwedWrite::Value::id) != named.end());
}

void CDTMCoreImpl::CloseWrite(const CommandRequest& request)
{
    if (!request.write)
        return;
    TraceFailures(GetTraceContext(), [&] { request.write->Close(); });
    // A mode whose end relied on this write is over only if the positioner took it.
    m_modes.OnWriteEnded(request);
}

CWrittenValues CDTMCoreImpl::WrittenValues()
{
    return {Require(m_model.GetHartCommunication()).GetSelector(), *m_model.GetParameters()};
}

// A read that still waits serves every connection and window that asks before it runs: it reads on the connection that
// is made by then. So does the one that runs: its own connection asks for it. A channel that breaks again and again
// would otherwise pile up reads until the queue refused the user's, or have each read connect again for the next.
void CDTMCoreImpl::RequestDeviceTag()
{
    const CommandRequest read{.text = CParameterListBuilder().AddParameter(Param::tag).GetXml(),
                              .memory = Memory::Diagnosis,
                              .type = RequestType::ReadList};
    TraceFailures(GetTraceContext(), [&] {
        if (!m_queue.IsWaiting(read))
            Submit(read);
    });
}

// IDtmOnlineParameter and IDtmDocumentation

HRESULT CDTMCoreImpl::CancelAction(BSTR invokeId, VARIANT_BOOL* result)
{
    return HandleFdtCall(std::nullopt, result, [&] {
        m_transfers.Cancel(com::ToString(invokeId));
        return true;
    });
}

HRESULT CDTMCoreImpl::DownloadRequest(BSTR invokeId, BSTR, VARIANT_BOOL* result)
{
    return HandleFdtCall(std::nullopt, result, [&] {
        // The data set that the user writes to the device is a newer choice than what is owed, once it has arrived.
        const std::vector<OwedWrite::Value> gives =
            WrittenValues().OfOwnCommands(Require(m_model.GetDownloadService()).GetParameters(), Memory::Configuration);
        const std::uint64_t serial = m_owed.OnUserWrite(gives, CWrittenValues::Chosen(gives));
        bool queued = false;
        try {
            // It goes before what waits, as far as what waits shares none of its values or the data set.
            queued = m_transfers.Request(
                {.kind = Kind::Download,
                 .text = com::ToString(invokeId),
                 .serial = serial,
                 .write = std::make_shared<CWrite>(m_puts, m_model.GetParameters()->GetMemory(Memory::Diagnosis),
                                                   CWrittenValues::Parameters(gives)),
                 .values = RequestValues::Of(CWrittenValues::Parameters(gives))});
        } catch (...) {
            EndUserWrite(serial, false);
            throw;
        }
        if (!queued)
            EndUserWrite(serial, false);
        return queued;
    });
}

HRESULT CDTMCoreImpl::UploadRequest(BSTR invokeId, BSTR, VARIANT_BOOL* result)
{
    return HandleFdtCall(std::nullopt, result, [&] {
        return m_transfers.Request(
            {.kind = Kind::Upload,
             .text = com::ToString(invokeId),
             .values = RequestValues::Of(
                 {}, WrittenValues().StoredByOwnReads(Require(m_model.GetUploadService()).GetParameters()))});
    });
}

HRESULT CDTMCoreImpl::GetDocumentation(BSTR functionCall, BSTR* documentation)
{
    return HandleTextCall(Condition::DtmDocumentation, documentation, [&] {
        const std::wstring call = com::ToString(functionCall);
        GetFunctionManager().CheckFunctionAvailable(ReadFunctionId(call), true);
        return Require(m_model.GetDocumentationService()).GetDocumentation(call);
    });
}

// The worker thread.

void CDTMCoreImpl::HandleCommandRequest(const CommandRequest& request)
{
    if (WentBehindParked(request))
        return;
    // A download that stops on the way counts for the commands that the positioner carried out.
    std::vector<ParameterId> downloaded;
    TraceFailures(GetTraceContext(), [&] {
        switch (request.kind) {
        case Kind::Upload: m_transfers.Run(request); break;
        case Kind::Download: {
            std::optional<CDownloadValues> values;
            std::optional<CHARTCommunicationService::Packing> packing;
            if (request.write) {
                IParameters& parameters = *m_model.GetParameters();
                values.emplace(m_puts, parameters, parameters.GetMemory(Memory::Diagnosis), *request.write);
                packing.emplace(Require(m_model.GetHartCommunication()), *values);
            }
            downloaded = CWrittenValues::Parameters(
                WrittenValues().OfOwnCommands(m_transfers.Run(request), Memory::Configuration));
            break;
        }
        case Kind::Identification:
            // The function has done its job whatever it found; the user has been shown the result.
            m_identity.CheckDeviceIdentity(true);
            SignalFunctionFinished(request.text, true);
            break;
        case Kind::Parameter: HandleParameterRequest(request); break;
        case Kind::OwedWrite: WriteOwed(request); break;
        case Kind::Check:
            if (m_queue.HasParked() && m_modelStarted && GetStateMachine().IsCommunicationPossible())
                m_identity.Judge(false);
            break;
        }
    });
    if (request.kind == Kind::Download)
        EndUserWrite(request.serial, downloaded);
    TraceFailures(GetTraceContext(), [&] { ServeParked(); });
    // What rests after its connections broke goes once more as soon as a new one holds.
    if (m_connection.GetHartAccess().HasAnswered())
        TraceFailures(GetTraceContext(), [&] { m_owed.Queue(m_queue, m_owed.OnAnswered()); });
}

// The check goes at the tail after its pause, so that what is queued meanwhile goes first, and a request that shares a
// value with a kept write still meets it in its place. A release, which ends the tries, checks once itself. Whether a
// check waits the queue itself answers, whoever queued it and whatever took it out; the count of the DTM's own checks
// is the worker's.
void CDTMCoreImpl::ServeParked()
{
    if (m_identity.IsKnown()) {
        m_checks = 0;
        m_queue.Unpark();
        return;
    }
    if (m_checks >= COwedWrites::kMostOwnTries || !m_queue.HasParked() || m_retriesEnd.Wait(0) ||
        !GetStateMachine().IsCommunicationPossible())
        return;
    if (m_queue.PushCheck(COwedWrites::OwnWait(m_checks + 1)))
        ++m_checks;
}

// A request that shares a value with a kept write that waits for the device to tell who it is takes effect only after
// it, whoever asked it: the device is asked now. Once it has answered, both go in the order asked. Without an answer, a
// kept write waits as well, behind it, and so does what the DTM owes the positioner; anything else fails as it would on
// its own turn, with nothing sent. A sending of what is owed that cannot go, offline or to another kind of device, is
// a try as on its own turn, which sends nothing either.
bool CDTMCoreImpl::WentBehindParked(const CommandRequest& request)
{
    const bool owed = request.kind == Kind::OwedWrite;
    if ((owed && !m_owed.Carries(request)) || !m_queue.IsBehindParked(request))
        return false;
    using Verdict = CIdentityCheck::Verdict;
    auto verdict = Verdict::None;
    const bool online = m_modelStarted && GetStateMachine().IsCommunicationPossible();
    if (online)
        TraceFailures(GetTraceContext(), [&] { verdict = m_identity.Judge(request.ofUserInterface); });
    if (verdict == Verdict::Expected) {
        m_queue.Unpark(request);
        return true;
    }
    const bool kept = owed || (request.kind == Kind::Parameter && IsKeptWrite(request.type));
    if (online && verdict == Verdict::None && kept && m_queue.Park(request)) {
        if (owed) {
            m_owed.OnParked(request);
            PostTelling();
        }
        return true;
    }
    if (owed)
        return false;
    OnRequestDropped(request, TransferOutcome::Failed);
    return true;
}

void CDTMCoreImpl::HandleParameterRequest(const CommandRequest& request)
{
    using Outcome = COnlineRequestHandler::Outcome;
    auto outcome = Outcome::NotWhole;
    std::vector<ParameterId> taken;
    std::optional<CHARTCommunicationService::Serving> serving;
    const bool handled = TraceFailures(GetTraceContext(), [&] {
        if (!m_modelStarted)
            return;
        if (CHARTCommunicationService* communication = m_model.GetHartCommunication())
            serving.emplace(
                *communication, request.window.empty() ? std::function<void()>() : [&] { TellFailure(request); });
        if (request.Is(RequestType::RunMethod)) {
            m_model.GetOperations()->InvokeMethodByName(request.text);
        } else if (IsDeviceMemory(request.memory) && GetStateMachine().IsCommunicationPossible()) {
            try {
                outcome =
                    m_onlineRequests->HandleOnlineRequest(request.type, request.text, request.ofUserInterface,
                                                          request.write.get(), [&] { return m_queue.Park(request); });
            } catch (...) {
                // A list that stopped on the way counts for the commands that the positioner carried out.
                if (request.write && (request.Is(RequestType::WriteList) || request.Is(RequestType::KeptWriteList)))
                    taken = request.write->Taken();
                throw;
            }
        } else {
            // Without a channel a write cannot go: it fails as a write whose exchange failed, its values out of the
            // model before anyone is told.
            if (request.write) {
                request.write->Close();
                Require(m_model.GetHartCommunication()).ReportFailedExchange();
            }
            COfflineRequestHandler(*this, m_model).HandleOfflineRequest(request);
        }
    });
    // Nothing of it went out: it has not ended, and goes once the device is known.
    if (outcome == Outcome::Unsent)
        return;
    // Whichever way it went, a write that cannot go, or has gone, owns nothing in the model any more.
    CloseWrite(request);
    // Whoever waits for its values must not wait for ever, whatever stopped it.
    if (!handled && serving)
        serving->Fail();
    serving.reset();
    TellEnd(request, false);
    if (outcome == Outcome::Whole)
        EndUserWrite(request.serial, true);
    else
        EndUserWrite(request.serial, taken);
}

// Only the window that numbered the request knows its number; the others have no use for it.
void CDTMCoreImpl::TellEnd(const CommandRequest& request, bool failed)
{
    if (failed)
        TellFailure(request);
    if (!request.window.empty())
        GetUIManager().NotifyKey(request.window, Notification::RequestEnded, std::to_wstring(request.id));
}

void CDTMCoreImpl::TellFailure(const CommandRequest& request)
{
    if (!request.window.empty())
        GetUIManager().NotifyKey(request.window, Notification::RequestFailed, std::to_wstring(request.id));
}

void CDTMCoreImpl::OnRequestDropped(const CommandRequest& request, TransferOutcome outcome)
{
    // A sending of what is owed leaves its write owed, to be told of once nothing of it is on its way.
    if (request.kind == Kind::OwedWrite) {
        m_owed.OnDropped(request);
        PostTelling();
        return;
    }
    // What it chose will not reach the positioner, and its values will not come.
    CloseWrite(request);
    TellEnd(request, true);
    // The frame waits for the end of everything that it was told had been accepted.
    if (request.kind == Kind::Identification)
        SignalFunctionFinished(request.text, false);
    else if (request.kind == Kind::Upload || request.kind == Kind::Download)
        m_transfers.Abandon(request, outcome);
    EndUserWrite(request.serial, false);
}

// The user interfaces tell the user of what the positioner has not taken, and answer their pages from it.
void CDTMCoreImpl::OnOwedWritesChanged()
{
    GetUIManager().NotifyAll(Notification::OwedWritesChanged, {});
}

// Taken only when the positioner has answered the whole list; whatever else happens, it stays owed. What it refuses
// waits in the queue for its next try while the line is up, and everything else is carried out meanwhile.
void CDTMCoreImpl::WriteOwed(const CommandRequest& request)
{
    using Outcome = COwedWrites::Outcome;
    using ConnectionState = CCommunicationProvider::ConnectionState;
    const auto write = [&](const std::wstring& list) {
        if (!m_modelStarted || !GetStateMachine().IsCommunicationPossible())
            return Outcome::Refused;
        if (m_onlineRequests->WriteOwedToDevice(list))
            return Outcome::Taken;
        // How the line stands after the failure tells a connection that broke under the write, and one that could
        // not be made, from a positioner that refused.
        switch (m_connection.GetConnectionState()) {
        case ConnectionState::Aborted: return Outcome::Broken;
        case ConnectionState::Online: return Outcome::Refused;
        default: return Outcome::Unreached;
        }
    };
    const auto again = [&](const CommandRequest& sending, std::chrono::milliseconds pause) {
        if (m_retriesEnd.Wait(0) || !GetStateMachine().IsCommunicationPossible())
            return false;
        return m_queue.PushAgain(sending, pause);
    };
    auto delivery = COwedWrites::Delivery::Left;
    TraceFailures(GetTraceContext(), [&] { delivery = m_owed.Deliver(request, write, again); });
    if (delivery != COwedWrites::Delivery::Again)
        PostTelling();
}

bool CDTMCoreImpl::HasWindow() const
{
    return GetUIManager().IsControlRegistered(DtmDescription::kControlProgId);
}

void CDTMCoreImpl::PostTelling()
{
    if (!m_tellingPosted.exchange(true) && !RunOnOwnThread([this] { TellWithoutWindow(); }))
        m_tellingPosted = false;
}

// On the DTM's own thread, so that neither the worker nor a release waits for the user to answer.
void CDTMCoreImpl::TellWithoutWindow()
{
    m_tellingPosted = false;
    // The frame's message lets messages in while it waits for the user: a telling that comes meanwhile follows it.
    if (m_telling) {
        m_tellAgain = true;
        return;
    }
    m_telling = true;
    TraceFailures(GetTraceContext(), [&] {
        do {
            m_tellAgain = false;
            if (m_releasing || HasWindow())
                break;
            const std::vector<OwedWrite> writes = m_owed.TellAll();
            if (writes.empty())
                break;
            std::wstring message;
            for (const OwedWrite& write : writes)
                message += (message.empty() ? L"" : L"\n\n") + GetLanguageSupport().GetText(write.stillOnKey);
            const MessageResult pressed =
                CUserDialog(*this).ShowDialog(MessageType::Exclamation, GetLanguageSupport().GetText(kOwedTitleKey),
                                              message, MessageButtons::Ok, MessageButton::Ok);
            // A message that the frame could not show has told nobody.
            if (pressed == MessageResult::NoButton) {
                m_owed.Untell(writes);
                break;
            }
        } while (m_tellAgain);
    });
    m_telling = false;
}
