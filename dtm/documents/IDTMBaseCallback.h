// The questions that the base layer asks the device DTM class, each with the answer of a class that has nothing to say.
#pragma once

#include "common/xml/Document.h"
#include "dtm/documents/LibraryNotification.h"
#include "dtm/runtime/FdtTypes.h"
#include "platform/com/Variant.h"

#include <string>

class CDeviceType;
class CDTMInformationDocumentImpl;
class CDTMParameterDocumentImpl;

// All but Callback_GetTag and Callback_LibraryNotification run on the frame's thread. What they throw fails the frame's
// call.
class IDTMBaseCallback {
public:
    virtual ~IDTMBaseCallback() = default;

    virtual void Callback_ConfigureLogger() {}
    // A Windows language identifier in decimal.
    virtual void Callback_SetLanguage(const std::wstring& /*language*/) {}
    virtual CLSID Callback_GetClassID() const { return {}; }
    virtual std::wstring Callback_GetTag() const { return L"_tag_not_available"; }
    virtual std::wstring Callback_GetVersionInfo() const { return {}; }

    // A ready-made information document; when it is empty the base layer has one filled instead.
    virtual std::wstring Callback_GetDTMInformation() { return {}; }
    virtual void Callback_FillDTMInformation(CDTMInformationDocumentImpl& /*document*/) {}

    virtual bool Callback_AcceptDeviceType(const CDeviceType& /*deviceType*/) { return false; }
    // Runs once for each DTM object, before GetDeviceType holds the description: sets the class up and adds its
    // persistent items.
    virtual void Callback_InitDeviceType(const CDeviceType& /*deviceType*/) {}

    virtual bool Callback_SetCommunication() { return true; }
    // A class that sets signalLater raises SignalPreparedToReleaseCommunication itself, when it is ready.
    virtual bool Callback_PrepareToReleaseCommunication(bool& /*signalLater*/) { return true; }
    virtual bool Callback_ReleaseCommunication() { return true; }
    virtual bool Callback_PrepareToRelease() { return true; }
    virtual bool Callback_PrepareToDelete() { return true; }
    /// A user interface has gone; others may still be open.
    virtual void Callback_ControlUnregistered() {}

    // A class that sets pending raises SignalFunctionFinished itself.
    virtual bool Callback_InvokeFunction(int /*functionId*/, const std::wstring& /*invokeId*/, std::wstring& /*result*/,
                                         bool& /*pending*/)
    {
        return false;
    }
    virtual void Callback_UpdateFunctionStatus(const xml::Document& /*functions*/, OperationPhase /*phase*/) {}

    virtual void Callback_GetParameters(CDTMParameterDocumentImpl& /*document*/) {}
    // True when the document changed something. A document that is refused, by throwing, must have changed nothing.
    virtual bool Callback_SetParameters(CDTMParameterDocumentImpl& /*document*/) { return false; }
    virtual void Callback_OnChildParameterChanged(const std::wstring& /*systemTag*/) {}

    virtual void Callback_GetItem(const std::wstring& /*key*/, com::Variant& /*value*/) {}
    virtual bool Callback_SetItem(const std::wstring& /*key*/, const VARIANT& /*value*/) { return true; }

    virtual void Callback_LibraryNotification(LibraryNotification /*kind*/) {}
};
