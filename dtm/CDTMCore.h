// The COM class DTMCore: a shell that passes every call on to the device DTM object inside it.
#pragma once

#include "dtm/core/CDTMCoreImpl.h"
#include "idl/Interfaces.h"
#include "platform/com/Object.h"

// The bases are the interfaces that a client can ask for. Most overrides have one shape: the
// arguments go to m_dtm as they come, and its HRESULT goes back unchanged. Nothing here catches
// exceptions, tests pointers or tracks state, so whatever a COM client must be shielded from has
// to be dealt with in the inner object. The exceptions are the communication events,
// FinalConstruct and FindInterface.
class CDTMCore
    : public com::Object<com::Dual<IDTMCore, kDtmLibrary>, FdtDual<IDtm>, FdtDual<IDtmActiveXInformation>,
                         com::Dual<IDTMBaseServices, kSatellite1Library>, FdtDual<IDtmInformation>,
                         FdtDual<IDtmParameter>, FdtDual<IFdtEvents>, IPersistStreamInit, FdtDual<IDtmChannel>,
                         FdtDual<IDtmOnlineParameter>, FdtDual<IDtmDocumentation>, FdtDual<IFdtCommunicationEvents>,
                         com::Dual<IDTMParameterAccess, kSatellite2Library>> {
public:
    // IDtm
    STDMETHODIMP Environment(BSTR systemTag, IFdtContainer* container, VARIANT_BOOL* result) override
    {
        // No reference is taken on container here. By the rules of COM the inner object has to add
        // one if it keeps the pointer after the call.
        return m_dtm._Environment(systemTag, container, result);
    }
    // Shares its name with the InitNew of IPersistStreamInit further down; only the parameters
    // tell the two apart, here and in the inner object.
    STDMETHODIMP InitNew(BSTR deviceType, VARIANT_BOOL* result) override { return m_dtm._InitNew(deviceType, result); }
    STDMETHODIMP Config(BSTR userInfo, VARIANT_BOOL* result) override { return m_dtm._Config(userInfo, result); }
    STDMETHODIMP SetCommunication(IFdtCommunication* channel, VARIANT_BOOL* result) override
    {
        return m_dtm._SetCommunication(channel, result);
    }
    // The shell does not know which phase of its life the DTM is in, so a call out of order
    // reaches the inner object like any other.
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) override { return m_dtm._PrepareToRelease(result); }
    STDMETHODIMP PrepareToReleaseCommunication(VARIANT_BOOL* result) override
    {
        return m_dtm._PrepareToReleaseCommunication(result);
    }
    STDMETHODIMP ReleaseCommunication(VARIANT_BOOL* result) override { return m_dtm._ReleaseCommunication(result); }
    STDMETHODIMP PrepareToDelete(VARIANT_BOOL* result) override { return m_dtm._PrepareToDelete(result); }
    STDMETHODIMP SetLanguage(long languageId, VARIANT_BOOL* result) override
    {
        return m_dtm._SetLanguage(languageId, result);
    }
    // The string in result belongs to the caller, who frees it; the shell neither copies nor
    // releases it on the way.
    STDMETHODIMP GetFunctions(BSTR phase, BSTR* result) override { return m_dtm._GetFunctions(phase, result); }
    STDMETHODIMP InvokeFunctionRequest(BSTR invokeId, BSTR call, VARIANT_BOOL* result) override
    {
        return m_dtm._InvokeFunctionRequest(invokeId, call, result);
    }
    STDMETHODIMP PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) override
    {
        return m_dtm._PrivateDialogEnabled(enabled, result);
    }

    // IDtmActiveXInformation
    STDMETHODIMP GetActiveXGuid(BSTR call, BSTR* result) override { return m_dtm._GetActiveXGuid(call, result); }
    STDMETHODIMP GetActiveXProgId(BSTR call, BSTR* result) override { return m_dtm._GetActiveXProgId(call, result); }

    // IDTMBaseServices
    STDMETHODIMP CloseRequest(BSTR invokeId) override { return m_dtm._CloseRequest(invokeId); }
    STDMETHODIMP GetText(BSTR key, BSTR* text) override { return m_dtm._GetText(key, text); }
    STDMETHODIMP LockDataSet(VARIANT_BOOL* locked) override { return m_dtm._LockDataSet(locked); }
    STDMETHODIMP UnlockDataSet(VARIANT_BOOL* unlocked) override { return m_dtm._UnlockDataSet(unlocked); }
    STDMETHODIMP GetVersionInfo(BSTR* information) override { return m_dtm._GetVersionInfo(information); }
    STDMETHODIMP GetDTMInfo(BSTR* document) override { return m_dtm._GetDTMInfo(document); }
    STDMETHODIMP GetItem(BSTR key, VARIANT* value) override { return m_dtm._GetItem(key, value); }
    // The variant is handed on by value, which copies the structure but not a string or object
    // inside it. These stay the caller's, so the inner object has to copy what it wants to keep.
    STDMETHODIMP SetItem(BSTR key, VARIANT value, VARIANT_BOOL* handled) override
    {
        return m_dtm._SetItem(key, value, handled);
    }
    // Of these arguments only invokeId comes back in UnregisterActiveXControl, so it is what can
    // link the two calls.
    STDMETHODIMP RegisterActiveXControl(BSTR progId, BSTR invokeId, IDispatch* control, VARIANT_BOOL lock,
                                        VARIANT_BOOL* result) override
    {
        return m_dtm._RegisterActiveXControl(progId, invokeId, control, lock, result);
    }
    STDMETHODIMP UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result) override
    {
        return m_dtm._UnregisterActiveXControl(invokeId, unlock, result);
    }

    // IDtmInformation
    STDMETHODIMP GetInformation(BSTR* result) override { return m_dtm._GetInformation(result); }

    // IDtmParameter
    STDMETHODIMP GetParameters(BSTR path, BSTR* result) override { return m_dtm._GetParameters(path, result); }
    STDMETHODIMP SetParameters(BSTR path, BSTR document, VARIANT_BOOL* result) override
    {
        return m_dtm._SetParameters(path, document, result);
    }

    // IFdtEvents
    STDMETHODIMP OnChildParameterChanged(BSTR systemTag) override { return m_dtm._OnChildParameterChanged(systemTag); }
    STDMETHODIMP OnParameterChanged(BSTR systemTag, BSTR parameter) override
    {
        return m_dtm._OnParameterChanged(systemTag, parameter);
    }
    STDMETHODIMP OnLockDataSet(BSTR systemTag, BSTR user) override { return m_dtm._OnLockDataSet(systemTag, user); }
    // Unlike OnLockDataSet, this event has an answer of its own in result, besides the HRESULT.
    STDMETHODIMP OnUnlockDataSet(BSTR systemTag, BSTR user, VARIANT_BOOL* result) override
    {
        return m_dtm._OnUnlockDataSet(systemTag, user, result);
    }

    // IPersistStreamInit
    STDMETHODIMP GetClassID(CLSID* classId) override { return m_dtm._GetClassID(classId); }
    // The answer lies in the success code, S_OK for changed and S_FALSE for unchanged, so it has
    // to be returned as it is and not reduced to success or failure.
    STDMETHODIMP IsDirty() override { return m_dtm._IsDirty(); }
    STDMETHODIMP Load(IStream* stream) override { return m_dtm._Load(stream); }
    // clearDirty is a BOOL, with 1 for true, and not a VARIANT_BOOL with -1 as in most of the
    // other methods.
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override { return m_dtm._Save(stream, clearDirty); }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override { return m_dtm._GetSizeMax(size); }
    // The start for an object without stored data, where Load serves one that has some; a
    // container calls one of the two.
    STDMETHODIMP InitNew() override { return m_dtm._InitNew(); }

    // IDtmChannel
    STDMETHODIMP GetChannels(IFdtChannelCollection** result) override { return m_dtm._GetChannels(result); }

    // IDtmOnlineParameter
    STDMETHODIMP CancelAction(BSTR invokeId, VARIANT_BOOL* result) override
    {
        // From here on the inner methods bear the interface's names without the leading
        // underscore.
        return m_dtm.CancelAction(invokeId, result);
    }
    STDMETHODIMP DownloadRequest(BSTR invokeId, BSTR path, VARIANT_BOOL* result) override
    {
        return m_dtm.DownloadRequest(invokeId, path, result);
    }
    STDMETHODIMP UploadRequest(BSTR invokeId, BSTR path, VARIANT_BOOL* result) override
    {
        return m_dtm.UploadRequest(invokeId, path, result);
    }

    // IDtmDocumentation
    STDMETHODIMP GetDocumentation(BSTR call, BSTR* result) override { return m_dtm.GetDocumentation(call, result); }

    // IFdtCommunicationEvents. FDT asks for the interface here, but the answers go to the communication client's own
    // sink.
    STDMETHODIMP OnAbort(BSTR) override { return S_OK; }
    // The arguments have no names because nothing reads them. S_OK tells the sender that the event
    // was taken, and m_dtm does not hear of it.
    STDMETHODIMP OnConnectResponse(BSTR, BSTR) override { return S_OK; }
    STDMETHODIMP OnDisconnectResponse(BSTR, BSTR) override { return S_OK; }
    STDMETHODIMP OnTransactionResponse(BSTR, BSTR) override { return S_OK; }

    // IDTMParameterAccess
    STDMETHODIMP GetLayoutDescription(long memory, BSTR* layout) override
    {
        return m_dtm.GetLayoutDescription(memory, layout);
    }
    STDMETHODIMP GetViewData(long memory, long viewId, BSTR* data) override
    {
        return m_dtm.GetViewData(memory, viewId, data);
    }
    STDMETHODIMP GetViewDataForControls(long memory, BSTR controls, BSTR* data) override
    {
        return m_dtm.GetViewDataForControls(memory, controls, data);
    }
    // Success has two levels: the HRESULT tells how the call went, and answer carries what the
    // inner object has to say about the value.
    STDMETHODIMP SetEngineeringValue(long memory, long parameterId, BSTR value, BSTR* answer) override
    {
        return m_dtm.SetEngineeringValue(memory, parameterId, value, answer);
    }
    STDMETHODIMP RequestTransfer(long memory, long requestType, BSTR argument, VARIANT_BOOL* accepted) override
    {
        return m_dtm.RequestTransfer(memory, requestType, argument, accepted);
    }
    STDMETHODIMP GetUserInterfaceMode(BSTR call, long* mode) override { return m_dtm.GetUserInterfaceMode(call, mode); }
    // Fills two outputs, kind and description; the shell passes both pointers on and looks at
    // neither.
    STDMETHODIMP GetParameterDescription(long memory, long parameterId, long* kind, BSTR* description) override
    {
        return m_dtm.GetParameterDescription(memory, parameterId, kind, description);
    }
    // Still needs a body, since an interface method without an override would leave the class
    // abstract and impossible to create.
    STDMETHODIMP Reserved(long a, long b, long c) override { return m_dtm.Reserved(a, b, c); }
    STDMETHODIMP CancelMethod(BSTR unused, VARIANT_BOOL* done) override { return m_dtm.CancelMethod(unused, done); }
    STDMETHODIMP SetMethodResponse(BSTR response, VARIANT_BOOL* done) override
    {
        return m_dtm.SetMethodResponse(response, done);
    }

protected:
    // A constructor could not report a failure, so the setup that can fail is done here.
    // Initialize answers only true or false, and false becomes E_FAIL without a cause. The inner
    // object receives the IUnknown of the shell, the identity that clients see. A counted
    // reference kept in there would form a cycle, because m_dtm lives inside the object that it
    // would hold.
    HRESULT FinalConstruct() override { return m_dtm.Initialize(com::Module::Instance(), Unknown()) ? S_OK : E_FAIL; }

    // Several bases derive from IDispatch, so a direct cast to it would be ambiguous; going
    // through IDtm picks one of them. Other identifiers take the usual search in Object.
    IUnknown* FindInterface(REFIID iid) override
    {
        // IDTMCore has no methods, so a late-bound client gets IDtm.
        return iid == IID_IDispatch ? static_cast<IDtm*>(this) : Object::FindInterface(iid);
    }

private:
    // Held by value, so it is built and destroyed with the shell. It is set up only once
    // Initialize has succeeded in FinalConstruct.
    CDTMCoreImpl m_dtm;
};
