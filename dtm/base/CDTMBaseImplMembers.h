// The data of CDTMBaseImpl, which only that class's source files see.
#pragma once

#include "dtm/base/CDTMBaseImpl.h"
#include "dtm/base/COnlineStateObserver.h"
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CFunctionManagerImpl.h"
#include "dtm/documents/CLinkedDTMListImpl.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/documents/IDTMBaseCallback.h"
#include "dtm/documents/IParameterDocumentOwner.h"
#include "dtm/runtime/CGITCookieHolder.h"
#include "dtm/runtime/CUserInfo.h"
#include "dtm/runtime/CatchRule.h"
#include "idl/Interfaces.h"

#include <deque>
#include <optional>
#include <set>
#include <vector>

/// The DTMs of the frame that this process has asked for and not given back.
inline std::atomic<int> g_dtmForSystemTagBalance = 0;

struct CDTMBaseImpl::Members final : IParameterDocumentOwner {
    explicit Members(CDTMBaseImpl& dtm) : dtm(dtm) {}

    IDTMStatus& GetStatus() override { return dtm; }
    bool IsDataSetDirty() override { return persistence.IsDirty(); }
    CDeviceType& GetDeviceType() override { return deviceType; }
    com::Ptr<IFdtChannelCollection> GetChannelCollection() override { return channels; }
    void Callback_GetParameters(CDTMParameterDocumentImpl& document) override
    {
        owner->Callback_GetParameters(document);
    }

    CDTMBaseImpl& dtm;
    IDTMBaseCallback* owner = nullptr;
    CMessageDecoupler* decoupler = nullptr;
    bool initialized = false;

    // The frame's interfaces are never held directly: each use fetches them for its own thread.
    CGITCookieHolder container;
    CGITCookieHolder events;
    CGITCookieHolder events2;
    CGITCookieHolder scanEvents;
    CGITCookieHolder auditTrailEvents;
    CGITCookieHolder communication;

    CPersistenceManager persistence;
    CDeviceType deviceType;
    CDTMParameterDocumentImpl parameterDocument;
    CFunctionManagerImpl functions;
    CDTMStateMachine stateMachine;
    CUIManager userInterfaces;
    CUserInfo userInfo;
    com::Ptr<IFdtChannelCollection> channels;
    CLinkedDTMListImpl linkedDtms;
    COnlineStateObserver onlineStateObserver;

    std::atomic<DataSetState> dataSetState = DataSetState::Default;
    std::atomic<bool> modifiedInDevice = false;
    std::atomic<bool> communicating = false;
    std::atomic<bool> privateDialogEnabled = false;
    std::atomic<bool> busy = false;

    // Guards what follows; never held across a call out of this object.
    Threading::CCriticalSection lock;
    std::wstring systemTag;
    std::wstring statusText;
    std::wstring language;
    std::set<LibraryNotification> libraryNotifications;
    std::deque<std::function<void()>> posted; ///< for RunOnOwnThread, oldest first
    // The error messages of the time before the frame gave its container, which then hears of them; none after that.
    std::optional<std::vector<std::wstring>> untoldErrors = std::vector<std::wstring>();
    std::shared_ptr<const CFdtVersionExtenderBase> versionExtender;
};
