// CDTMBaseImpl as IDTMStatus.

#include "dtm/base/CDTMBaseImplMembers.h"

#include "common/CConversions.h"
#include "dtm/base/DtmInfo.h"
#include "dtm/documents/CFdtVersionExtenderBase.h"

namespace {

[[noreturn]] void Reject(const std::wstring& condition, DtmState state, const Here& where)
{
    throw CBaseException(where, ErrorCode::RejectedByStateMachine,
                         condition + L" [State:" + CDTMStateMachine::GetStateName(state) + L"]");
}

} // namespace

void CDTMBaseImpl::SetState(DtmState state, bool force, const std::wstring& argument)
{
    WithLocation([&] {
        if (GetState() == state)
            return;
        m_members->stateMachine.SetState(state, force, argument);
        NotifyLibrary(LibraryNotification::StateChanged);
    });
}

DtmState CDTMBaseImpl::GetState() const
{
    return m_members->stateMachine.GetState();
}

void CDTMBaseImpl::VerifyCondition(Condition condition) const
{
    if (!m_members->stateMachine.IsConditionAllowed(condition))
        Reject(CDTMStateMachine::GetConditionName(condition), GetState(), Here());
}

void CDTMBaseImpl::VerifyCondition(OutgoingCondition condition) const
{
    const auto extender = GetVersionExtender();
    if (extender && !extender->IsConditionAllowed(condition))
        Reject(extender->GetConditionName(condition), GetState(), Here(L"CDTMBaseImpl::VerifyCondition (outgoing)"));
}

void CDTMBaseImpl::SetDataSetState(DataSetState state)
{
    if (m_members->dataSetState.exchange(state) == state)
        return;
    m_members->persistence.SetDirty();
    WithLocation([&] { BroadcastStatus(DtmInfo::kDataSetState, DataSetStateToText(state)); });
}

DataSetState CDTMBaseImpl::GetDataSetState() const
{
    return m_members->dataSetState;
}

void CDTMBaseImpl::SetIsModifiedInDevice(bool modified)
{
    if (m_members->modifiedInDevice.exchange(modified) == modified)
        return;
    m_members->persistence.SetDirty();
    WithLocation([&] { BroadcastStatus(DtmInfo::kModifiedInDevice, CConversions::to_string(modified)); });
}

bool CDTMBaseImpl::IsModifiedInDevice() const
{
    return m_members->modifiedInDevice;
}

void CDTMBaseImpl::SetIsCommunicating(bool communicating)
{
    if (m_members->communicating.exchange(communicating) != communicating)
        WithLocation([&] { BroadcastStatus(DtmInfo::kIsCommunicating, CConversions::to_string(communicating)); });
}

void CDTMBaseImpl::CanOpenPrivateDialog(bool enabled)
{
    if (m_members->privateDialogEnabled.exchange(enabled) == enabled)
        return;
    WithLocation([&] { BroadcastStatus(DtmInfo::kIsPrivateDialogEnabled, CConversions::to_string(enabled)); });
    SignalFunctionChanged();
}

bool CDTMBaseImpl::IsPrivateDialogEnabled() const
{
    return m_members->privateDialogEnabled;
}

void CDTMBaseImpl::BroadcastStatus(const wchar_t* attribute, const std::wstring& value)
{
    m_members->userInterfaces.NotifyAll(Notification::DtmInfoChanged, DtmInfo::Change(attribute, value));
}

void CDTMBaseImpl::SetBusy(bool busy)
{
    m_members->busy = busy;
}

bool CDTMBaseImpl::IsBusy() const
{
    return m_members->busy;
}

void CDTMBaseImpl::SetStatusText(const std::wstring& text)
{
    CAutoLock lock(m_members->lock);
    m_members->statusText = text;
    lock.Unlock();
    NotifyLibrary(LibraryNotification::StatusTextSet);
}

std::wstring CDTMBaseImpl::GetStatusText() const
{
    CAutoLock lock(m_members->lock);
    return m_members->statusText;
}

void CDTMBaseImpl::SetSystemTag(const std::wstring& systemTag)
{
    CAutoLock lock(m_members->lock);
    m_members->systemTag = systemTag;
}

std::wstring CDTMBaseImpl::GetSystemTag() const
{
    CAutoLock lock(m_members->lock);
    return m_members->systemTag;
}

void CDTMBaseImpl::SetLanguageText(const std::wstring& language)
{
    CAutoLock lock(m_members->lock);
    m_members->language = language;
}

std::wstring CDTMBaseImpl::GetLanguageText() const
{
    CAutoLock lock(m_members->lock);
    return m_members->language;
}

void CDTMBaseImpl::RegisterLibraryNotification(LibraryNotification kind, bool wanted)
{
    WithLocation([&] { VerifyInitialized(); });
    CAutoLock lock(m_members->lock);
    if (wanted)
        m_members->libraryNotifications.insert(kind);
    else
        m_members->libraryNotifications.erase(kind);
}

void CDTMBaseImpl::NotifyLibrary(LibraryNotification kind)
{
    CAutoLock lock(m_members->lock);
    const bool wanted = m_members->libraryNotifications.contains(kind);
    lock.Unlock();
    if (wanted)
        m_members->owner->Callback_LibraryNotification(kind);
}
