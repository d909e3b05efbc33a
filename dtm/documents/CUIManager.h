// Keeps track of the DTM's open user interfaces, notifies them and has them closed.
#pragma once

#include "dtm/documents/CNotificationDispatcher.h"
#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/IUINotifier.h"

#include <unknwn.h>

#include <list>
#include <memory>
#include <vector>

class IContainerServices;
class IDTMNotification;
class IFunction;

// Any thread may notify and ask; the rest happens on the frame's thread. Notifications are delivered one at a time,
// in order, from a thread of the manager's own, so that no producer ever waits for a user interface.
class CUIManager : public IUINotifier {
public:
    CUIManager();
    ~CUIManager() override;

    void Initialize(IContainerServices& host, IDTMNotification& owner);
    // Drops what is queued, asks the frame to close every user interface and ends the delivery for good.
    void Terminate();

    // The key is the invoke identifier with which the frame opened the control; case does not matter in it.
    void RegisterControl(const std::wstring& progId, const std::wstring& key, IUnknown* control);
    void UnregisterControl(const std::wstring& key);
    bool IsControlRegistered(const std::wstring& progId) const;
    bool IsKeyRegistered(const std::wstring& key) const;
    bool HasOpenControls() const;

    void NotifyAll(NotificationId id, const std::wstring& text) override;
    // Pumps messages until every user interface has had what was sent to it before. False when that took longer.
    bool AwaitNotifications(DWORD milliseconds);
    // Reaches the first control that registered with exactly this ProgID.
    void NotifyControl(const std::wstring& progId, NotificationId id, const std::wstring& text);
    // Reaches the control registered under this key, as unregistering finds it; nothing once it has unregistered.
    void NotifyKey(const std::wstring& key, NotificationId id, const std::wstring& text);

    // True when the frame accepted.
    bool OpenUserInterface(const IFunction& function);
    // The frame is asked once the caller has returned to its message loop. True when the request is on its way.
    bool CloseActiveXRequest(const std::wstring& key);
    // Waits a moment for the controls to unregister, but not until they have.
    void CloseAll();

private:
    struct RegisteredUserControl;

    const RegisteredUserControl* FindRegisteredControl(const std::wstring& progId) const;
    std::vector<std::wstring> GetRegisteredKeys() const;
    void DestroyControl(std::unique_ptr<RegisteredUserControl> control);
    void QueueNotification(const RegisteredUserControl& control, NotificationId id, const std::wstring& text);

    IContainerServices* m_host = nullptr;
    IDTMNotification* m_owner = nullptr;
    Threading::CCriticalSection m_lock;
    std::list<std::unique_ptr<RegisteredUserControl>> m_controls;
    CNotificationDispatcher m_dispatcher;
    int m_openCount = 0;
    bool m_closing = false;
};
