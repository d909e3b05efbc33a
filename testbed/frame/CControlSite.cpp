#include "testbed/frame/CControlSite.h"

namespace testbed {

STDMETHODIMP CControlSite::GetWindow(HWND* window)
{
    *window = m_window.Handle();
    return S_OK;
}

STDMETHODIMP CControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                            RECT* clip, OLEINPLACEFRAMEINFO* info)
{
    *document = nullptr;
    *position = *clip = m_window.ClientRect();
    *info = {info->cb, FALSE, ::GetAncestor(m_window.Handle(), GA_ROOT), nullptr, 0};
    return com::Ptr<IOleInPlaceFrame>(this).CopyTo(frame);
}

} // namespace testbed
