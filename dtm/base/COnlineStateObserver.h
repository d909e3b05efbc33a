// Reports the DTM's online state to the frame and to the user interfaces.
#pragma once

#include "dtm/base/CStateTracker.h"

#include <vector>

class IContainerServices;
class IDTMStatus;
class IUINotifier;

class COnlineStateObserver : public IStateObserver {
public:
    void Register(CStateTracker& tracker, IContainerServices& container, IDTMStatus& status,
                  IUINotifier& userInterfaces);
    void Unregister();

    void OnStateChanged(DtmState previous, DtmState current, const std::wstring& argument) override;

private:
    /// FDT 1.2 only says whether the device can be reached; FDT 1.2.1 describes every transition.
    void UseIDtmEvents(DtmState previous, DtmState current) const;
    void UseIDtmEvents2(DtmState previous, DtmState current, const std::wstring& argument) const;
    std::wstring MakeTransitionDocument(DtmState previous, DtmState current, const std::wstring& argument) const;

    CStateTracker* m_tracker = nullptr;
    IContainerServices* m_container = nullptr;
    IDTMStatus* m_status = nullptr;
    IUINotifier* m_userInterfaces = nullptr;
    std::vector<CStateTracker::Cookie> m_cookies;
};
