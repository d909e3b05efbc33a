// The DTM of the Tarno 610: it answers what the FDT base layer and the user interface ask about the device, and hands
// all device work to one worker thread.
#pragma once

#include "dtm/base/CDTMBase.h"
#include "dtm/base/IStateObserver.h"
#include "dtm/core/CConnection.h"
#include "dtm/core/CDeviceModes.h"
#include "dtm/core/CHARTDeviceModel.h"
#include "dtm/core/CIdentityCheck.h"
#include "dtm/core/CItemService.h"
#include "dtm/core/COnlineRequestHandler.h"
#include "dtm/core/COwedWrites.h"
#include "dtm/core/CPutValues.h"
#include "dtm/core/CRequestQueue.h"
#include "dtm/core/CTransferController.h"
#include "dtm/core/CWrittenValues.h"
#include "dtm/device_model/parameters/IParameterObserver.h"
#include "dtm/documents/CSlaveAddressInfo.h"
#include "dtm/runtime/CEvent.h"
#include "dtm/runtime/CStringObject.h"

/// No call waits for the device. What a queued request brings reaches the user interfaces as notifications and the
/// frame as events.
class CDTMCoreImpl final : public CDTMBase, private IStateObserver, private IParameterObserver {
public:
    CDTMCoreImpl();
    ~CDTMCoreImpl() override;

    // IDTMParameterAccess. A failure is traced and answered with E_FAIL; a refused request is no failure.
    HRESULT GetLayoutDescription(long memory, BSTR* layout);
    HRESULT GetViewData(long memory, long viewId, BSTR* viewData);
    HRESULT GetViewDataForControls(long memory, BSTR controls, BSTR* viewData);
    HRESULT SetEngineeringValue(long memory, long parameterId, BSTR value, BSTR* answer);
    HRESULT RequestTransfer(long memory, long requestType, BSTR argument, VARIANT_BOOL* accepted);
    HRESULT GetUserInterfaceMode(BSTR functionCall, long* mode);
    HRESULT GetParameterDescription(long memory, long parameterId, long* kind, BSTR* description);
    HRESULT Reserved(long, long, long) { return S_OK; }
    HRESULT CancelMethod(BSTR unused, VARIANT_BOOL* done);
    HRESULT SetMethodResponse(BSTR response, VARIANT_BOOL* done);

    // IDtmOnlineParameter
    HRESULT CancelAction(BSTR invokeId, VARIANT_BOOL* result);
    HRESULT DownloadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result);
    HRESULT UploadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result);

    // IDtmDocumentation
    HRESULT GetDocumentation(BSTR functionCall, BSTR* documentation);

private:
    // IDTMBaseCallback
    void Callback_ConfigureLogger() override;
    void Callback_SetLanguage(const std::wstring& language) override;
    CLSID Callback_GetClassID() const override;
    std::wstring Callback_GetTag() const override { return m_tag.GetValue(); }
    void Callback_FillDTMInformation(CDTMInformationDocumentImpl& document) override;
    bool Callback_AcceptDeviceType(const CDeviceType& deviceType) override;
    void Callback_InitDeviceType(const CDeviceType&) override { InitializeDeviceModel(); }
    bool Callback_SetCommunication() override;
    bool Callback_PrepareToReleaseCommunication(bool& signalLater) override;
    bool Callback_PrepareToRelease() override;
    void Callback_ControlUnregistered() override;
    bool Callback_InvokeFunction(int functionId, const std::wstring& invokeId, std::wstring& result,
                                 bool& pending) override;
    void Callback_UpdateFunctionStatus(const xml::Document& functions, OperationPhase phase) override;
    void Callback_GetParameters(CDTMParameterDocumentImpl& document) override;
    bool Callback_SetParameters(CDTMParameterDocumentImpl& document) override;
    void Callback_GetItem(const std::wstring& key, com::Variant& value) override;
    bool Callback_SetItem(const std::wstring& key, const VARIANT& value) override;

    com::Ptr<IFdtChannel> CreateChannel(unsigned long kind, IChannelCommunicationHandler* communicationHandler,
                                        IChannelHandler* channelHandler, long scanContext) override;

    void OnStateChanged(DtmState previous, DtmState current, const std::wstring& argument) override;
    void OnParameterChanged(ParameterId id, const std::wstring& memoryName) override;

    void InitializeDeviceModel();
    void RegisterPersistentItems();
    void RegisterObservers();
    void LinkSlaveAddressWithDeviceModel();
    CPrimitiveParameter& DeviceTag();

    HRESULT Answer(BSTR* result, const std::function<std::wstring()>& work, const Here& where = {});
    HRESULT Answer(VARIANT_BOOL* result, const std::function<bool()>& work, const Here& where = {});
    bool Submit(const CommandRequest& request);
    /// Has the write choose, of what its commands take from the model, what it names and its window's puts.
    void Claim(const CommandRequest& request, CWrite& write, const CWrittenValues::HeldValues& held);
    /// Every end of a request closes its write, once.
    void CloseWrite(const CommandRequest& request);
    CWrittenValues WrittenValues();
    void RequestDeviceTag();

    void HandleCommandRequest(const CommandRequest& request);
    void HandleParameterRequest(const CommandRequest& request);
    /// Whether the request shared a value with a kept write that waits for the device, and has been dealt with so.
    bool WentBehindParked(const CommandRequest& request);
    void WriteOwed(const CommandRequest& request);
    /// After a request: the kept writes that wait for the device go once it has told who it is; while it has not, the
    /// DTM asks it again at times of its own, a few at most, where no other request would.
    void ServeParked();
    /// Settles what the user's write took of the owed writes; what it leaves of them goes out again at once.
    template <class Taken>
    void EndUserWrite(std::uint64_t serial, const Taken& taken)
    {
        m_owed.Queue(m_queue, m_owed.OnUserWriteEnded(serial, taken));
    }
    /// Whether a window of ours is open, which tells the user itself; a listener of the frame's tells nobody.
    bool HasWindow() const;
    /// Has the DTM's own thread ask the frame to save the data set; once, however often it is asked before that runs.
    /// Has TellWithoutWindow run on the DTM's own thread; once, however often it is asked before it runs.
    void PostTelling();
    /// Tells through the frame, in one message, what awaits telling while no window is open, no release is under
    /// way and nothing owed is on its way any more.
    void TellWithoutWindow();
    /// A transfer ends as `outcome`.
    void OnRequestDropped(const CommandRequest& request, TransferOutcome outcome = TransferOutcome::Aborted);
    /// Tells the window that numbered the request that the DTM has done with it, after its failure if it failed.
    void TellEnd(const CommandRequest& request, bool failed);
    void TellFailure(const CommandRequest& request);
    void OnOwedWritesChanged();

    CStringObject m_tag;
    CSlaveAddressInfo m_slaveAddress;
    /// Set once a control has asked to be told when the device is online again.
    std::atomic<bool> m_restartRequested = false;
    CDeviceModes m_modes;
    COwedWrites m_owed{m_modes, [this] { OnOwedWritesChanged(); },
                       [this] { return m_queue.Parked(CommandRequest::Kind::OwedWrite); }};
    /// Set while no owed write is to be tried again: the frame takes the channel back, or the DTM goes.
    Threading::CEvent m_retriesEnd{Threading::EventReset::Manual};
    /// From the frame's call to take the channel back until it has heard that it may.
    std::atomic<bool> m_releasing = false;
    std::atomic<bool> m_tellingPosted = false;
    /// The DTM's own thread only: its message is up, and whether another telling came meanwhile.
    bool m_telling = false;
    bool m_tellAgain = false;
    /// How many checks of the device the worker has queued since the device last told who it is or the channel was set;
    /// whether one waits, the queue answers.
    std::atomic<int> m_checks = 0;
    CRequestQueue m_queue;
    CConnection m_connection;
    CHARTDeviceModel m_model;
    CIdentityCheck m_identity;
    CTransferController m_transfers;
    CItemService m_items;
    CPutValues m_puts;
    std::optional<COnlineRequestHandler> m_onlineRequests;
    /// Tells the worker that the model and m_onlineRequests are complete.
    std::atomic<bool> m_modelStarted = false;
};
