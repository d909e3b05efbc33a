// CDTMBase: its start and end, the frame around every handler, and the handlers of IDtm, IPersistStreamInit and
// IFdtEvents.

#include "dtm/base/CDTMBase.h"

#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CFunctionManagerImpl.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/VariantBool.h"
#include "platform/com/Bstr.h"

namespace {

constexpr wchar_t kInitialLanguage[] = L"1033";

/// Marks an end under way from the moment that it begins: until the end's handler leaves, or for good once the end
/// has gone through.
class CEnding {
public:
    explicit CEnding(std::atomic<bool>& ending) : m_ending(ending) { m_ending = true; }
    CEnding(const CEnding&) = delete;
    CEnding& operator=(const CEnding&) = delete;
    ~CEnding()
    {
        if (!m_kept)
            m_ending = false;
    }

    void Keep() { m_kept = true; }

private:
    std::atomic<bool>& m_ending;
    bool m_kept = false;
};

} // namespace

CDTMBase::~CDTMBase()
{
    Trace(LogLevel::LibraryTrace, {});
}

bool CDTMBase::Initialize(HINSTANCE module, IUnknown* owner)
{
    const bool initialized = TraceFailures(GetTag(), [&] {
        m_decoupler.Create(*this);
        Callback_ConfigureLogger();
        CDTMBaseImpl::Initialize(*this, module, m_decoupler);
        Callback_SetLanguage(kInitialLanguage);
        SetLanguageText(kInitialLanguage);
    });
    TraceEntry();
    if (initialized)
        m_self = owner;
    else
        Terminate();
    return initialized;
}

void CDTMBase::Terminate()
{
    TraceEntry();
    TraceFailures(GetTag(), [&] { CDTMBaseImpl::Terminate(); });
    m_decoupler.Destroy();
    // A thread that waits for what it handed to this one learns that it will not be done.
    DropPosted();
}

void CDTMBase::OnDecoupledMessage(UINT message, WPARAM, LPARAM)
{
    // The frame may release the DTM while it handles the request.
    const com::Ptr<IUnknown> keepAlive = m_self;
    if (message == CMessageDecoupler::kDecoupledMessage)
        RunPosted();
}

void CDTMBase::AsynchronousReleaseDTM()
{
    TraceEntry();
    // A frame that pumps messages inside its answer to a lock asked after PrepareToRelease (by a window, say) ends the
    // DTM there: the frame is told only once that work is over, and nothing of the data set is held.
    GetPersistenceManager().WhenIdle([this] { ReleaseDTM(); });
}

void CDTMBase::ReleaseDTM()
{
    // This may be the last reference, so it goes last.
    const com::Ptr<IUnknown> self = std::move(m_self);
    // A lock taken since PrepareToRelease would otherwise stay with the frame for good.
    GetPersistenceManager().GiveBackLocks();
    SignalPreparedToRelease();
    Terminate();
}

// The frame around every handler.

void CDTMBase::TraceEntry(const Here& where) const
{
    Trace(LogLevel::LibraryTrace, GetTag(), {}, {}, where);
}

bool CDTMBase::RunChecked(std::optional<Condition> condition, const std::function<void()>& work, const Here& where)
{
    const auto checked = [&] {
        if (condition)
            VerifyCondition(*condition);
        VerifyInitialized();
        work();
    };
    return TraceFailures(GetTag(), checked, where);
}

HRESULT CDTMBase::HandleFdtCall(std::optional<Condition> condition, VARIANT_BOOL* result,
                                const std::function<bool()>& work, const Here& where)
{
    TraceEntry(where);
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    RunChecked(
        condition, [&] { *result = ToVariantBool(work()); }, where);
    return S_OK;
}

HRESULT CDTMBase::HandleTextCall(std::optional<Condition> condition, BSTR* result,
                                 const std::function<std::wstring()>& work, const Here& where)
{
    TraceEntry(where);
    if (!result)
        return E_POINTER;
    std::wstring text;
    RunChecked(
        condition, [&] { text = work(); }, where);
    return HandOut(text, result);
}

HRESULT CDTMBase::HandleItemCall(const std::function<void()>& work, const Here& where)
{
    try {
        VerifyInitialized();
        work();
        return S_OK;
    } catch (...) {
        const CBaseException failure = CurrentException(where);
        GetLogger().Log(LogLevel::Error, GetTag(), failure.GetLocation(), failure.GetErrorText(),
                        failure.GetDescription());
        return failure.SetErrorInfo(CLSID_NULL, IID_NULL);
    }
}

HRESULT CDTMBase::HandlePersistCall(bool hasArgument, std::optional<Condition> condition,
                                    const std::function<void()>& work, const Here& where)
{
    TraceEntry(where);
    if (!hasArgument)
        return E_POINTER;
    return RunChecked(condition, work, where) ? S_OK : E_FAIL;
}

HRESULT CDTMBase::HandOut(const std::wstring& text, BSTR* result)
{
    *result = nullptr;
    return com::Guard([&] {
        *result = com::Bstr(text).Detach();
        return S_OK;
    });
}

void CDTMBase::VerifyNotBusy(const Here& where) const
{
    if (IsBusy())
        throw CBaseException(where, ErrorCode::Busy);
}

void CDTMBase::VerifyNotEnding(const Here& where) const
{
    if (m_ending)
        throw CBaseException(where, ErrorCode::Busy, L"The DTM is being prepared for its release");
}

// IDtm

HRESULT CDTMBase::_Environment(BSTR systemTag, IFdtContainer* container, VARIANT_BOOL* result)
{
    return HandleFdtCall(Condition::Environment, result, [&] {
        SetSystemTag(com::ToString(systemTag));
        SetContainer(container);
        SetState(GetState() == DtmState::NewCreated ? DtmState::NewEnabled : DtmState::Running);
        return true;
    });
}

HRESULT CDTMBase::_InitNew(BSTR deviceType, VARIANT_BOOL* result)
{
    const Here here;
    return HandleFdtCall(Condition::InitNew, result, [&] {
        VerifyNotEnding(here);
        const CDeviceType description(com::ToString(deviceType), this);
        // The frame gets it back in every data set that it stores.
        description.CheckReadsBackAsWritten();
        if (!Callback_AcceptDeviceType(description)) {
            SignalError(CBaseException(here, ErrorCode::DeviceTypeNotSupported).GetErrorText());
            Trace(LogLevel::Error, GetTag(), L"Device type was not accepted!", com::ToString(deviceType), here);
            return false;
        }
        GetPersistenceManager().SetUpOwner(description);
        SetDeviceType(description);
        SetState(DtmState::Running);
        return true;
    });
}

HRESULT CDTMBase::_Config(BSTR userInfo, VARIANT_BOOL* result)
{
    return HandleFdtCall(Condition::Config, result, [&] {
        SetUserInfo(com::ToString(userInfo));
        SetState(DtmState::Configured);
        return true;
    });
}

HRESULT CDTMBase::_SetCommunication(IFdtCommunication* communication, VARIANT_BOOL* result)
{
    return HandleFdtCall(Condition::SetCommunication, result, [&] {
        VerifyNotEnding(Here(L"CDTMBase::SetCommunication"));
        SetCommunicationInterface(communication);
        bool accepted = false;
        TraceFailures(GetTag(), [&] { accepted = Callback_SetCommunication(); });
        // The state changes last: whoever hears of it asks the device at once, even from inside this call.
        if (accepted)
            SetState(DtmState::CommunicationSet);
        else
            SetCommunicationInterface(nullptr);
        return accepted;
    });
}

HRESULT CDTMBase::_PrepareToReleaseCommunication(VARIANT_BOOL* result)
{
    const Here here;
    return HandleFdtCall(Condition::PrepareToReleaseCommunication, result, [&] {
        VerifyNotBusy(here);
        bool signalLater = false;
        if (!Callback_PrepareToReleaseCommunication(signalLater))
            return false;
        if (!signalLater)
            SignalPreparedToReleaseCommunication();
        return true;
    });
}

HRESULT CDTMBase::_ReleaseCommunication(VARIANT_BOOL* result)
{
    return HandleFdtCall(Condition::ReleaseCommunication, result, [&] {
        if (!Callback_ReleaseCommunication())
            return false;
        SetCommunicationInterface(nullptr);
        SetState(DtmState::Configured);
        return true;
    });
}

HRESULT CDTMBase::_PrepareToRelease(VARIANT_BOOL* result)
{
    const Here here;
    return HandleFdtCall(Condition::PrepareToRelease, result, [&] {
        VerifyNotBusy(Here(L"CDTMBase::PrepareToRelease"));
        // Inside the frame's answer to a lock, a save or an unlock of the DTM's: the work that asked could give the
        // lock back only once the DTM is a zombie, which may no longer call the frame.
        if (GetPersistenceManager().IsWorking())
            throw CBaseException(Here(L"CDTMBase::PrepareToRelease"), ErrorCode::Busy,
                                 L"The frame is answering a request on the data set");
        // The frame may call the DTM inside what the end asks of it; from here on nothing that it does there may keep
        // the DTM from becoming a zombie, so that an end that has begun to close the windows goes through.
        if (m_ending)
            throw CBaseException(Here(L"CDTMBase::PrepareToRelease"), ErrorCode::Busy, L"An end is under way");
        CEnding ending(m_ending);
        if (!Callback_PrepareToRelease())
            return false;
        GetUIManager().Terminate();
        if (GetState() == DtmState::Configured)
            GetPersistenceManager().RequestSaveIfDirty();
        // A window's lock that the window did not give back before it closed.
        GetPersistenceManager().GiveBackLocks();
        SetState(DtmState::Zombie);
        Trace(LogLevel::LibraryTrace, GetTag(), L"DTM is in zombie state", {}, here);
        // The frame is told that the DTM is ready only after this call has returned.
        m_decoupler.PostDestroy();
        ending.Keep();
        return true;
    });
}

HRESULT CDTMBase::_PrepareToDelete(VARIANT_BOOL* result)
{
    const Here here(L"CDTMBase::PrepareToDelete");
    return HandleFdtCall(Condition::PrepareToDelete, result, [&] {
        VerifyNotBusy(here);
        if (!Callback_PrepareToDelete())
            return false;
        if (GetUIManager().HasOpenControls())
            throw CBaseException(here, ErrorCode::OpenViews);
        SetState(DtmState::Destroyed);
        return true;
    });
}

HRESULT CDTMBase::_SetLanguage(long languageId, VARIANT_BOOL* result)
{
    return HandleFdtCall(Condition::SetLanguage, result, [&] {
        const std::wstring language = std::to_wstring(languageId);
        // The texts belong to the process: another DTM may have loaded its own since this one was last told.
        if (language != GetLanguageText() || language != GetLanguageSupport().GetLanguage()) {
            Callback_SetLanguage(language);
            SetLanguageText(language);
            SignalFunctionChanged();
        }
        return true;
    });
}

HRESULT CDTMBase::_InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result)
{
    return HandleFdtCall(Condition::InvokeFunctionRequest, result, [&] {
        GetFunctionManager().ExecuteFunction(com::ToString(invokeId), com::ToString(functionCall));
        return true;
    });
}

HRESULT CDTMBase::_PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result)
{
    return HandleFdtCall(Condition::PrivateDialogEnabled, result, [&] {
        CanOpenPrivateDialog(IsVariantTrue(enabled));
        return true;
    });
}

// IPersistStreamInit

HRESULT CDTMBase::_InitNew()
{
    return HandlePersistCall(
        true, Condition::PersistInitNew,
        [&] {
            ForgetUntoldErrors();
            SetState(DtmState::NewCreated);
        },
        Here(L"CDTMBase::_InitNew (IPersistInit)"));
}

HRESULT CDTMBase::_Load(IStream* stream)
{
    return HandlePersistCall(stream != nullptr, Condition::PersistLoad, [&] {
        ForgetUntoldErrors();
        GetPersistenceManager().Load(*stream);
        SetState(DtmState::ExistingCreated);
    });
}

HRESULT CDTMBase::_Save(IStream* stream, BOOL clearDirty)
{
    return HandlePersistCall(stream != nullptr, Condition::PersistSave,
                             [&] { GetPersistenceManager().Save(*stream, clearDirty != FALSE); });
}

HRESULT CDTMBase::_GetClassID(CLSID* classId)
{
    TraceEntry();
    if (!classId)
        return E_POINTER;
    return TraceFailures(GetTag(), [&] { *classId = Callback_GetClassID(); }) ? S_OK : E_FAIL;
}

HRESULT CDTMBase::_GetSizeMax(ULARGE_INTEGER* size)
{
    if (size)
        *size = {};
    return HandlePersistCall(size != nullptr, std::nullopt,
                             [&] { size->QuadPart = GetPersistenceManager().CalculatePersistSize(); });
}

HRESULT CDTMBase::_IsDirty()
{
    bool dirty = false;
    HandlePersistCall(true, std::nullopt, [&] { dirty = GetPersistenceManager().IsDirty(); });
    return dirty ? S_OK : S_FALSE;
}

// IFdtEvents

HRESULT CDTMBase::_OnChildParameterChanged(BSTR systemTag)
{
    TraceEntry();
    RunChecked(std::nullopt, [&] { Callback_OnChildParameterChanged(com::ToString(systemTag)); });
    return S_OK;
}

HRESULT CDTMBase::_OnParameterChanged(BSTR, BSTR)
{
    TraceEntry();
    return S_OK;
}

HRESULT CDTMBase::_OnLockDataSet(BSTR, BSTR)
{
    TraceEntry();
    RunChecked(std::nullopt, [&] { GetPersistenceManager().SetReadOnly(true); });
    return S_OK;
}

HRESULT CDTMBase::_OnUnlockDataSet(BSTR, BSTR, VARIANT_BOOL* result)
{
    return HandleFdtCall(std::nullopt, result, [&] {
        GetPersistenceManager().SetReadOnly(false);
        return false; // TRUE would claim that this DTM has kept up with the changes of whoever held the lock
    });
}
