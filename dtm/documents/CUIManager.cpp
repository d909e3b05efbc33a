/*
 * Keeps a list of registered controls and hands their notifications to a dispatcher, which
 * delivers them on its own thread. The list holds the controls that can still be notified, while
 * the open count also covers those being torn down, and closing waits on that count. One lock
 * guards the list, the count and the closing flag. It is released before the host or the owner is
 * called, since they may call back in.
 */
#include "dtm/documents/CUIManager.h"

#include "dtm/documents/IContainerServices.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/documents/IFunction.h"
#include "dtm/runtime/CGITCookieHolder.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"
#include "idl/Interfaces.h"

#include <algorithm>

namespace {

// The longest that the frame's thread waits for the controls to close.
constexpr DWORD kPatienceMilliseconds = 100;

constexpr wchar_t kOpenCallTemplate[] =
    L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMFunctionCallSchema.xml' "
    L"xmlns:func='x-schema:DTMFunctionsSchema.xml' xmlns:appId='x-schema:FDTApplicationIdSchema.xml' "
    L"xmlns:ops='xschema:FDTOperationPhaseSchema.xml' ><FDTFunctionCall func:functionId='0' /></FDT>";

// The frame names a control by its invoke identifier, whatever the case.
auto KeyIs(const std::wstring& key)
{
    // The lambda refers to the caller's string, so it must not outlive it.
    return [&key](const auto& entry) { return CStringUtilities::IsEqual(entry->key, key, true); };
}

} // namespace

// One open control; the cookie in its holder is the name under which the dispatcher knows it.
struct CUIManager::RegisteredUserControl {
    std::wstring progId;
    std::wstring key;
    CGITCookieHolder control;
};

// Constructor and destructor are defined here because the list's unique_ptr needs the complete
// RegisteredUserControl to delete it.
CUIManager::CUIManager() = default;

CUIManager::~CUIManager() = default;

void CUIManager::Initialize(IContainerServices& host, IDTMNotification& owner)
{
    m_host = &host;
    m_owner = &owner;
}

// The first call sets the flag and does the work; later calls return at once. The flag comes
// before stopping the dispatcher, so that nothing is posted and no registration starts the thread
// again afterwards.
void CUIManager::Terminate()
{
    {
        CAutoLock lock(m_lock);
        if (std::exchange(m_closing, true))
            return;
    }
    m_dispatcher.Stop();
    CloseAll();
}

void CUIManager::RegisterControl(const std::wstring& progId, const std::wstring& key, IUnknown* control)
{
    auto entry = std::make_unique<RegisteredUserControl>();
    entry->progId = progId;
    entry->key = key;
    // Done before the entry is listed or counted, so a failure throws and leaves the manager as it
    // was.
    WithLocation([&] { entry->control.Register(control, __uuidof(IDtmActiveXControl)); },
                 L"_RegisteredUserControl::Initialize");
    {
        CAutoLock lock(m_lock);
        // Most DTMs of a plant are never opened, and need no thread.
        if (!m_closing)
            m_dispatcher.Start();
        // A control that arrives during closing is still listed and counted, so it can be asked to
        // close and be waited for.
        m_controls.push_back(std::move(entry));
        ++m_openCount;
    }
    if (m_owner)
        m_owner->SignalFunctionChanged();
}

void CUIManager::UnregisterControl(const std::wstring& key)
{
    CAutoLock lock(m_lock);
    const auto found = std::ranges::find_if(m_controls, KeyIs(key));
    if (found == m_controls.end())
        return;
    // Once the entry is off the list, no further notification can be queued for its cookie.
    std::unique_ptr<RegisteredUserControl> entry = std::move(*found);
    m_controls.erase(found);
    const bool closing = m_closing;
    lock.Unlock();

    // Forget pumps messages while it waits, so the lock must be free by now. It also comes before
    // the entry is destroyed, because it needs the cookie.
    m_dispatcher.Forget(entry->control.GetCookie());
    if (m_owner && !closing)
        m_owner->SignalFunctionChanged();
    DestroyControl(std::move(entry));
}

void CUIManager::DestroyControl(std::unique_ptr<RegisteredUserControl> control)
{
    TraceFailures({}, [&] {
        // Copied because the owner is told only after the entry is gone.
        const std::wstring key = control->key;
        control.reset();
        if (m_owner)
            m_owner->SingalApplicationClosed(key);
    });
    CAutoLock lock(m_lock);
    // Reached even when the steps above failed, as their exception is traced; otherwise closing
    // would wait for a control that no longer exists.
    --m_openCount;
    Trace(LogLevel::LibraryTrace, {}, L"ActiveX is released");
}

bool CUIManager::IsControlRegistered(const std::wstring& progId) const
{
    CAutoLock lock(m_lock);
    return FindRegisteredControl(progId) != nullptr;
}

bool CUIManager::IsKeyRegistered(const std::wstring& key) const
{
    CAutoLock lock(m_lock);
    return std::ranges::any_of(m_controls, KeyIs(key));
}

// While the last control is being unregistered the list is already empty but the count is still 1,
// so this stays true until the control has been let go.
bool CUIManager::HasOpenControls() const
{
    CAutoLock lock(m_lock);
    return m_openCount > 0;
}

void CUIManager::NotifyAll(NotificationId id, const std::wstring& text)
{
    // Holding the lock keeps entries from being unregistered between lookup and posting. Posting
    // only queues, so no user interface is waited for here.
    CAutoLock lock(m_lock);
    for (const auto& entry : m_controls)
        QueueNotification(*entry, id, text);
}

bool CUIManager::AwaitNotifications(DWORD milliseconds)
{
    // Not under the lock: a user interface may unregister while it takes its notification.
    return m_dispatcher.AwaitDeliveries(milliseconds);
}

void CUIManager::NotifyControl(const std::wstring& progId, NotificationId id, const std::wstring& text)
{
    CAutoLock lock(m_lock);
    if (const RegisteredUserControl* entry = FindRegisteredControl(progId))
        QueueNotification(*entry, id, text);
}

void CUIManager::NotifyKey(const std::wstring& key, NotificationId id, const std::wstring& text)
{
    CAutoLock lock(m_lock);
    if (const auto found = std::ranges::find_if(m_controls, KeyIs(key)); found != m_controls.end())
        QueueNotification(**found, id, text);
}

bool CUIManager::OpenUserInterface(const IFunction& function)
{
    // Stays false when there is no host or when a step throws.
    bool accepted = false;
    TraceFailures({}, [&] {
        const xml::Document call = GetXMLLoader().LoadFromString(kOpenCallTemplate);
        call.Select(L"//@func:functionId").SetValue(std::to_wstring(function.GetId()));
        accepted = m_host && m_host->OpenActiveXRequest(call.Xml());
    });
    return accepted;
}

bool CUIManager::CloseActiveXRequest(const std::wstring& key)
{
    // Posted to the host's own window, the request cannot outlive the host as a thread could.
    return m_host && m_host->CloseActiveXRequest(key, true);
}

void CUIManager::CloseAll()
{
    if (!HasOpenControls()) {
        Trace(LogLevel::LibraryTrace, {}, L"No ActiveX control is left open!");
        return;
    }
    if (!m_host)
        return;
    // The keys are a copy, because a control that closes during this loop unregisters and changes
    // the list.
    for (const std::wstring& key : GetRegisteredKeys())
        m_host->CloseActiveXRequest(key, false);
    // Pumping lets the unregister calls arrive on this very thread. The wait ends when the count
    // reaches 0, or after 100 milliseconds with controls still open.
    WaitUntilWithMessagePump([this] { return !HasOpenControls(); }, kPatienceMilliseconds);
}

// The caller must hold the lock for as long as it uses the pointer. Unlike keys, ProgIDs must
// match in case too.
const CUIManager::RegisteredUserControl* CUIManager::FindRegisteredControl(const std::wstring& progId) const
{
    const auto found = std::ranges::find(m_controls, progId, &RegisteredUserControl::progId);
    return found != m_controls.end() ? found->get() : nullptr;
}

std::vector<std::wstring> CUIManager::GetRegisteredKeys() const
{
    CAutoLock lock(m_lock);
    std::vector<std::wstring> keys;
    for (const auto& entry : m_controls)
        keys.push_back(entry->key);
    return keys;
}

void CUIManager::QueueNotification(const RegisteredUserControl& control, NotificationId id, const std::wstring& text)
{
    // Callers hold the lock, which makes reading the flag and posting one step with respect to
    // Terminate.
    if (!m_closing)
        m_dispatcher.Post(control.control.GetCookie(), id, text);
}
