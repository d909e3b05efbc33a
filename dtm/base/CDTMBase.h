// The base of a device DTM class: receives every FDT call, checks it against the state machine and turns failures into
// results.
#pragma once

#include "dtm/base/CDTMBaseImpl.h"
#include "dtm/documents/IDTMBaseCallback.h"
#include "dtm/runtime/CMessageDecoupler.h"
#include "dtm/runtime/TraceLocation.h"

#include <atomic>
#include <functional>
#include <optional>

class CXMLTagFilterBase;

// The handlers run on the frame's thread. FDT wants a failure answered with S_OK and a FALSE or empty result; the trace
// says why.
class CDTMBase : public CDTMBaseImpl, public IDTMBaseCallback, public IDecoupledMessages {
public:
    ~CDTMBase() override;

    // Keeps the COM object that contains this one alive until the frame has released the DTM. A failure leaves nothing
    // behind.
    bool Initialize(HINSTANCE module, IUnknown* owner);
    void Terminate();
    // The containing COM object, for work that must keep it alive. Null once the DTM is released. Frame's thread only.
    com::Ptr<IUnknown> GetOwner() const { return m_self; }

    std::wstring GetTag() const final { return Callback_GetTag(); }
    std::wstring GetVersionInfo() const final { return Callback_GetVersionInfo(); }

    // The FDT entry points keep the house's "_Method" names, which are the interfaces' own behind one underscore; no
    // system header uses them.
    // NOLINTBEGIN(bugprone-reserved-identifier)

    // IDtm
    HRESULT _Environment(BSTR systemTag, IFdtContainer* container, VARIANT_BOOL* result);
    HRESULT _InitNew(BSTR deviceType, VARIANT_BOOL* result);
    HRESULT _Config(BSTR userInfo, VARIANT_BOOL* result);
    HRESULT _SetCommunication(IFdtCommunication* communication, VARIANT_BOOL* result);
    HRESULT _PrepareToRelease(VARIANT_BOOL* result);
    HRESULT _PrepareToReleaseCommunication(VARIANT_BOOL* result);
    HRESULT _ReleaseCommunication(VARIANT_BOOL* result);
    HRESULT _PrepareToDelete(VARIANT_BOOL* result);
    HRESULT _SetLanguage(long languageId, VARIANT_BOOL* result);
    HRESULT _GetFunctions(BSTR operationPhase, BSTR* functions);
    HRESULT _InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result);
    HRESULT _PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result);

    // IPersistStreamInit
    HRESULT _InitNew();
    HRESULT _Load(IStream* stream);
    HRESULT _Save(IStream* stream, BOOL clearDirty);
    HRESULT _GetClassID(CLSID* classId);
    HRESULT _GetSizeMax(ULARGE_INTEGER* size);
    HRESULT _IsDirty();

    // IDtmParameter, IDtmChannel, IDtmActiveXInformation, IDtmInformation
    HRESULT _GetParameters(BSTR parameterPath, BSTR* document);
    HRESULT _SetParameters(BSTR parameterPath, BSTR document, VARIANT_BOOL* result);
    HRESULT _GetChannels(IFdtChannelCollection** channels);
    HRESULT _GetActiveXGuid(BSTR functionCall, BSTR* classId);
    HRESULT _GetActiveXProgId(BSTR functionCall, BSTR* progId);
    HRESULT _GetInformation(BSTR* information);

    // IFdtEvents
    HRESULT _OnChildParameterChanged(BSTR systemTag);
    HRESULT _OnParameterChanged(BSTR systemTag, BSTR parameter);
    HRESULT _OnLockDataSet(BSTR systemTag, BSTR userName);
    HRESULT _OnUnlockDataSet(BSTR systemTag, BSTR userName, VARIANT_BOOL* result);

    // IDTMBaseServices
    HRESULT _CloseRequest(BSTR invokeId);
    HRESULT _GetText(BSTR key, BSTR* text);
    HRESULT _LockDataSet(VARIANT_BOOL* locked);
    HRESULT _UnlockDataSet(VARIANT_BOOL* unlocked);
    HRESULT _GetVersionInfo(BSTR* versionInfo);
    HRESULT _GetDTMInfo(BSTR* info);
    HRESULT _GetItem(BSTR key, VARIANT* value);
    HRESULT _SetItem(BSTR key, VARIANT value, VARIANT_BOOL* handled);
    HRESULT _RegisterActiveXControl(BSTR progId, BSTR invokeId, IDispatch* control, VARIANT_BOOL lock,
                                    VARIANT_BOOL* result);
    HRESULT _UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result);
    // NOLINTEND(bugprone-reserved-identifier)

    // IDecoupledMessages
    void OnDecoupledMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AsynchronousReleaseDTM() override;

protected:
    CDTMBase() = default;

    /// Whether the DTM's end has begun: from the moment that PrepareToRelease has passed its checks until it has been
    /// refused, or for good once it has gone through. Any thread.
    bool IsEnding() const { return m_ending; }
    /// Refuses as busy a call that would leave work that the end could not finish, or move the DTM to a state from
    /// which the end could not go on.
    void VerifyNotEnding(const Here& where) const;

    // The frame of every handler, also for those of the device class: entry trace, check of the out pointer, check of
    // the state (and that the DTM has not been released), the work, and an error trace for whatever it throws.
    HRESULT HandleFdtCall(std::optional<Condition> condition, VARIANT_BOOL* result, const std::function<bool()>& work,
                          const Here& where = {});
    HRESULT HandleTextCall(std::optional<Condition> condition, BSTR* result, const std::function<std::wstring()>& work,
                           const Here& where = {});
    // For the private interfaces: a failure becomes COM error information and an HRESULT that carries the error code.
    HRESULT HandleItemCall(const std::function<void()>& work, const Here& where = {});

private:
    using DocumentFilter = void (CXMLTagFilterBase::*)(std::wstring&) const;

    HRESULT HandlePersistCall(bool hasArgument, std::optional<Condition> condition, const std::function<void()>& work,
                              const Here& where = {});
    // Hands out the document as it was built or, when the frame's schemas reject that, in the form of the frame's FDT
    // version.
    HRESULT HandleDocumentCall(Condition condition, BSTR* result, const std::function<std::wstring()>& build,
                               DocumentFilter filter, const wchar_t* traceMessage, const Here& where = {});
    void TraceEntry(const Here& where = {}) const;
    bool RunChecked(std::optional<Condition> condition, const std::function<void()>& work, const Here& where = {});
    static HRESULT HandOut(const std::wstring& text, BSTR* result);

    // The end that AsynchronousReleaseDTM starts, once the data set is the frame's alone again.
    void ReleaseDTM();
    void VerifyNotBusy(const Here& where) const;
    void VerifyExportedVariables(const CDTMParameterDocumentImpl& incoming);
    bool ApplyParameters(CDTMParameterDocumentImpl& incoming);
    std::wstring GetDTMInformation();
    std::wstring BuildDTMInfo() const;

    com::Ptr<IUnknown> m_self;
    CMessageDecoupler m_decoupler;
    std::wstring m_informationCache;
    // The frame may call the DTM inside what the end asks of it, and a channel set there would leave the end refused
    // after it had closed the windows and given back the locks; work queued there would reach the frame after its news.
    std::atomic<bool> m_ending = false;
};
