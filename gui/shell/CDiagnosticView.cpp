/*
 * Forwards the frame's calls to m_window unchanged and settles interface queries between the
 * object and its OLE control.
 */
#include "gui/shell/CDiagnosticView.h"

#include "gui/framework/Resource.h"

// Members are built in the order of their declaration: the edit model exists before the window
// that takes it, and the window before m_ole.
CDiagnosticView::CDiagnosticView()
    : m_window(*Unknown(), kProgId, m_editModel),
      m_ole(*Unknown(), m_window, {CLSID_DiagnosticView, kGuiLibrary, IDD_CONTROL_FRAME})
{
}

STDMETHODIMP CDiagnosticView::Init(BSTR invokeId, BSTR functionCall, IDtm* dtm, VARIANT_BOOL* result)
{
    return m_window.Init(invokeId, functionCall, dtm, result);
}

STDMETHODIMP CDiagnosticView::PrepareToRelease(VARIANT_BOOL* result)
{
    return m_window.PrepareToRelease(result);
}

STDMETHODIMP CDiagnosticView::Update(LONG notification, VARIANT data)
{
    return m_window.OnNotification(notification, data);
}

STDMETHODIMP CDiagnosticView::InterfaceSupportsErrorInfo(REFIID iid)
{
    return iid == __uuidof(IDiagnosticView) ? S_OK : S_FALSE;
}

IUnknown* CDiagnosticView::FindInterface(REFIID iid)
{
    // A DTM that binds late must find Update.
    if (iid == IID_IDispatch)
        return static_cast<IUpdateUI*>(this);
    // The object's own interfaces come first; m_ole is asked only for those it lacks.
    IUnknown* own = Object::FindInterface(iid);
    return own ? own : m_ole.FindInterface(iid);
}
