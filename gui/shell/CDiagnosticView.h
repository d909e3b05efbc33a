// The control that a frame creates: it joins the OLE control, the framework's window and the device's edit model.
#pragma once

#include "gui/framework/CFdtActiveXImpl.h"
#include "gui/shell/CEditModel.h"
#include "platform/com/Object.h"
#include "platform/window/COleControl.h"

class CDiagnosticView : public com::Object<com::Dual<IDiagnosticView, kGuiLibrary>, ISupportErrorInfo,
                                           com::Dual<IUpdateUI, kSatellite1Library>, FdtDual<IDtmActiveXControl>> {
public:
    static constexpr wchar_t kProgId[] = L"Trn610GUI.DiagnosticView";

    CDiagnosticView();

    STDMETHODIMP Init(BSTR invokeId, BSTR functionCall, IDtm* dtm, VARIANT_BOOL* result) override;
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) override;
    STDMETHODIMP Update(LONG notification, VARIANT data) override;
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override;

protected:
    IUnknown* FindInterface(REFIID iid) override;

private:
    // The pages, which the window owns, use the edit model's support object, so the model ends last.
    CEditModel m_editModel;
    CFdtActiveXImpl m_window;
    win::COleControl m_ole;
};
