// A DTM's link to the frame and its status, together with the managers that the FDT handlers work on.
#pragma once

#include "dtm/base/CDTMStateMachine.h"
#include "dtm/base/CPersistenceManager.h"
#include "dtm/base/IFdtInterfaceAccess.h"
#include "dtm/documents/IChannelAdministration.h"
#include "dtm/documents/IContainerServices.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/documents/IDTMStatus.h"

#include <functional>
#include <memory>

class CDTMParameterDocumentImpl;
class CFdtVersionExtenderBase;
class CFunctionManagerImpl;
class CMessageDecoupler;
class CUIManager;
class CUserInfo;

// Everything here lives as long as the DTM object, because the device class's threads and channels may still reach it
// after the frame has let the DTM go. Terminate only cuts the links to the frame: from then on events are dropped and
// requests refused.
class CDTMBaseImpl : public IDTMNotification,
                     public IContainerServices,
                     public IFdtInterfaceAccess,
                     public IDTMStatus,
                     public IChannelAdministration {
public:
    CDTMBaseImpl(const CDTMBaseImpl&) = delete;
    CDTMBaseImpl& operator=(const CDTMBaseImpl&) = delete;
    ~CDTMBaseImpl() override;

    CUIManager& GetUIManager() const;
    CFunctionManagerImpl& GetFunctionManager() const;
    CPersistenceManager& GetPersistenceManager() const;
    CDTMStateMachine& GetStateMachine() const;
    CDeviceType& GetDeviceType() const;
    CUserInfo& GetUserInfo() const;
    std::wstring GetTraceContext() const { return GetTag(); }

    // Has the work run later on the DTM's own thread, the one that it was made on, once that thread's message loop
    // runs again: not on the caller's stack. Any thread may ask. False once the DTM has let go of its hidden window;
    // the work is then not run.
    bool RunOnOwnThread(std::function<void()> work);

    void SetFdtVersion(FdtVersion version);
    // Says whether the device class wants to hear of changes of the state and of the status text.
    void RegisterLibraryNotification(LibraryNotification kind, bool wanted);

    // IDTMNotification
    void SignalParameterChanged() override;
    bool SignalSaveRequest() override;
    void SignalFunctionChanged() override;
    void SignalFunctionFinished(const std::wstring& invokeId, bool success) override;
    void SingalApplicationClosed(const std::wstring& invokeId) override;
    void SignalPreparedToRelease() override;
    void SignalScanResponse(const std::wstring& invokeId, const std::wstring& response) override;
    void SignalError(const std::wstring& message) override;
    void SignalOnlineStateChanged(bool online) override;
    void SignalPreparedToReleaseCommunication() override;
    void SignalProgress(const std::wstring& title, int percent, bool show) override;
    void SignalUploadFinished(const std::wstring& invokeId, bool success) override;
    void SignalDownloadFinished(const std::wstring& invokeId, bool success) override;
    void SignalPrint(int functionId, bool checkPrintable) override;
    bool SignalAuditTrailTransaction(bool start) override;
    void SignalAuditTrailEvent(const std::wstring& document) override;
    void SignalExplorerEvent1(const std::wstring& invokeId, const std::wstring& response) override;
    void SignalExplorerEvent3(const std::wstring& invokeId, const std::wstring& response) override;
    void SignalExplorerEvent4(const std::wstring& invokeId, const std::wstring& response) override;

    // IContainerServices
    bool OpenActiveXRequest(const std::wstring& functionCall) override;
    bool CloseActiveXRequest(const std::wstring& invokeId, bool decoupled) override;
    bool LockDataSet() override;
    bool UnlockDataSet() override;
    com::Ptr<IDtm> GetDTMForSystemTag(const std::wstring& systemTag) override;
    bool ReleaseDTMForSystemTag(const std::wstring& systemTag) override;
    bool IsProtocolRequired(const std::wstring& systemTag, const std::wstring& protocolId) override;
    void GetLinkedDTMs(const std::wstring& systemTag, const std::wstring& channelPath,
                       std::vector<std::wstring>& children) override;
    std::wstring UserDialog(const std::wstring& message) override;

    // IFdtInterfaceAccess
    com::Ptr<IFdtCommunication> GetCommunication() const override;
    com::Ptr<IFdtContainer> GetContainer() const override;
    com::Ptr<IDtmEvents> GetDtmEvents() const override;
    com::Ptr<IDtmEvents2> GetDtmEvents2() const override;
    com::Ptr<IDtmScanEvents> GetScanEvents() const override;
    com::Ptr<IDtmAuditTrailEvents> GetAuditTrailEvents() const override;

    // IDTMStatus. The tag and the version text come from the device class.
    void SetState(DtmState state, bool force = false, const std::wstring& argument = {}) override;
    DtmState GetState() const override;
    void VerifyCondition(Condition condition) const override;
    void VerifyCondition(OutgoingCondition condition) const override;
    void SetDataSetState(DataSetState state) override;
    DataSetState GetDataSetState() const override;
    void SetIsModifiedInDevice(bool modified) override;
    bool IsModifiedInDevice() const override;
    void SetIsCommunicating(bool communicating) override;
    void CanOpenPrivateDialog(bool enabled) override;
    bool IsPrivateDialogEnabled() const override;
    void SetBusy(bool busy) override;
    bool IsBusy() const override;
    void SetStatusText(const std::wstring& text) override;
    std::wstring GetStatusText() const override;
    std::wstring GetSystemTag() const override;
    FdtVersion GetFdtVersion() const override;
    std::wstring GetLanguageText() const override;

    // IChannelAdministration. CreateChannel is left to the device class, which knows the channel class.
    void AddChannel(const std::wstring& id, IFdtChannel* channel) override;
    void RemoveAllChannels() override;
    com::Ptr<IFdtChannelCollection> GetChannelDictionary() const override;

protected:
    CDTMBaseImpl();

    void Initialize(IDTMBaseCallback& owner, HINSTANCE module, CMessageDecoupler& decoupler);
    // Also undoes an Initialize that failed half-way.
    void Terminate();
    // Throws NotInitialized outside the time between the two.
    void VerifyInitialized() const;

    // The first container also hears of the error messages signalled before it came.
    void SetContainer(IFdtContainer* container);
    // The messages that the frame has not heard yet belonged to a data set that was not opened.
    void ForgetUntoldErrors();
    void SetCommunicationInterface(IFdtCommunication* communication);
    void SetSystemTag(const std::wstring& systemTag);
    void SetUserInfo(const std::wstring& document);
    void SetDeviceType(const CDeviceType& deviceType);
    void SetLanguageText(const std::wstring& language);
    // Runs the oldest work that RunOnOwnThread was given.
    void RunPosted();
    // Lets go of the work that RunOnOwnThread was given and that can no longer run, once the hidden window is gone.
    void DropPosted();

    CDTMParameterDocumentImpl& GetParameterDocument() const;
    std::shared_ptr<const CFdtVersionExtenderBase> GetVersionExtender() const;

private:
    struct Members;

    void NotifyLibrary(LibraryNotification kind);
    void BroadcastStatus(const wchar_t* attribute, const std::wstring& value);
    void MarkEqualToDevice();
    bool PostCloseRequest(const std::wstring& invokeId);

    const std::unique_ptr<Members> m_members;
};
