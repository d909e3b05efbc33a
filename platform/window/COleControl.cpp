#include "platform/window/COleControl.h"

#include "platform/window/CClientDC.h"
#include "platform/window/Palette.h"

namespace win {
namespace {

constexpr int kHimetricPerInch = 2540;

template <class T>
HRESULT Give(T* target, const std::type_identity_t<T>& value)
{
    if (!target)
        return E_POINTER;
    *target = value;
    return S_OK;
}

/// The size of an extended dialog template, in the hundredths of a millimetre that OLE counts in.
SIZEL TemplateExtent(int templateId)
{
#pragma pack(push, 2)
    struct Header {
        WORD version, signature;
        DWORD helpId, extendedStyle, style;
        WORD itemCount;
        short x, y, width, height;
    };
#pragma pack(pop)
    const HRSRC resource = ::FindResourceW(ThisModule(), MAKEINTRESOURCEW(templateId), RT_DIALOG);
    if (!resource || ::SizeofResource(ThisModule(), resource) < sizeof(Header))
        return {};
    const auto& header = *static_cast<const Header*>(::LockResource(::LoadResource(ThisModule(), resource)));

    // A character is four dialog units wide and eight high.
    const LONG character = ::GetDialogBaseUnits();
    const CClientDC screen(nullptr);
    return {::MulDiv(header.width * LOWORD(character) / 4, kHimetricPerInch, ::GetDeviceCaps(screen, LOGPIXELSX)),
            ::MulDiv(header.height * HIWORD(character) / 8, kHimetricPerInch, ::GetDeviceCaps(screen, LOGPIXELSY))};
}

} // namespace

COleControl::COleControl(IUnknown& owner, CDialog& window, const Description& description)
    : m_owner(owner),
      m_window(window),
      m_description(description),
      m_naturalExtent(TemplateExtent(description.templateId)),
      m_extent(m_naturalExtent)
{
}

IUnknown* COleControl::FindInterface(REFIID iid)
{
    const std::pair<const IID&, IUnknown*> interfaces[] = {
        {IID_IViewObjectEx, static_cast<IViewObjectEx*>(this)},
        {IID_IViewObject2, static_cast<IViewObjectEx*>(this)},
        {IID_IViewObject, static_cast<IViewObjectEx*>(this)},
        {IID_IOleInPlaceObjectWindowless, static_cast<IOleInPlaceObjectWindowless*>(this)},
        {IID_IOleInPlaceObject, static_cast<IOleInPlaceObjectWindowless*>(this)},
        {IID_IOleWindow, static_cast<IOleInPlaceObjectWindowless*>(this)},
        {IID_IOleInPlaceActiveObject, static_cast<IOleInPlaceActiveObject*>(this)},
        {IID_IOleControl, static_cast<IOleControl*>(this)},
        {IID_IOleObject, static_cast<IOleObject*>(this)},
        {IID_IPersistStreamInit, static_cast<IPersistStreamInit*>(this)},
        {IID_IPersist, static_cast<IPersistStreamInit*>(this)},
        {IID_ISpecifyPropertyPages, static_cast<ISpecifyPropertyPages*>(this)},
        {IID_IQuickActivate, static_cast<IQuickActivate*>(this)},
        {IID_IPersistStorage, static_cast<IPersistStorage*>(this)},
        {IID_IDataObject, static_cast<IDataObject*>(this)},
        {IID_IProvideClassInfo, static_cast<IProvideClassInfo2*>(this)},
        {IID_IProvideClassInfo2, static_cast<IProvideClassInfo2*>(this)},
    };
    for (const auto& [offered, part] : interfaces) {
        if (offered == iid)
            return part;
    }
    return nullptr;
}

STDMETHODIMP COleControl::SetClientSite(IOleClientSite* site)
{
    if (site != m_clientSite.Get())
        InPlaceDeactivate();
    m_clientSite = site;
    return S_OK;
}

STDMETHODIMP COleControl::Close(DWORD)
{
    const com::Ptr<IUnknown> keepAlive(&m_owner);
    InPlaceDeactivate();
    if (m_adviseHolder)
        m_adviseHolder->SendOnClose();
    m_viewSink.Reset();
    return S_OK;
}

STDMETHODIMP COleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT)
{
    switch (verb) {
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_SHOW: return Activate(false);
    case OLEIVERB_PRIMARY:
    case OLEIVERB_UIACTIVATE: return Activate(true);
    case OLEIVERB_HIDE: m_window.Show(false); return UIDeactivate();
    case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
    default: return verb > 0 && SUCCEEDED(Activate(true)) ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
    }
}

HRESULT COleControl::Activate(bool withUserInterface)
{
    const HRESULT result = com::Guard([&] {
        ActivateInPlace();
        if (withUserInterface)
            ActivateUserInterface();
        m_clientSite->ShowObject();
        return S_OK;
    });
    if (FAILED(result))
        InPlaceDeactivate();
    return result;
}

void COleControl::ActivateInPlace()
{
    if (!m_inPlaceSite) {
        const auto site = m_clientSite.Require<IOleInPlaceSite>();
        if (site->CanInPlaceActivate() != S_OK)
            throw com::Error(E_FAIL);
        com::Check(site->OnInPlaceActivate());
        m_inPlaceSite = site;
    }

    HWND parent = nullptr;
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof frameInfo;
    com::Check(m_inPlaceSite->GetWindow(&parent));
    com::Check(m_inPlaceSite->GetWindowContext(m_frame.Out(), m_documentWindow.Out(), &position, &clip, &frameInfo));
    if (!m_window.Exists())
        m_window.CreateFromTemplate(m_description.templateId, parent);
    m_window.Move(position);
    m_window.Show();
}

void COleControl::ActivateUserInterface()
{
    if (std::exchange(m_uiActive, true))
        return;
    m_inPlaceSite->OnUIActivate();
    AnnounceActiveObject(this);
    if (!m_window.Contains(::GetFocus()))
        m_window.Focus();
}

void COleControl::AnnounceActiveObject(IOleInPlaceActiveObject* object) const
{
    for (IOleInPlaceUIWindow* window : {static_cast<IOleInPlaceUIWindow*>(m_frame.Get()), m_documentWindow.Get()}) {
        if (!window)
            continue;
        window->SetActiveObject(object, nullptr);
        if (object)
            window->SetBorderSpace(nullptr);
    }
}

STDMETHODIMP COleControl::UIDeactivate()
{
    if (std::exchange(m_uiActive, false) && m_inPlaceSite) {
        AnnounceActiveObject(nullptr);
        m_inPlaceSite->OnUIDeactivate(FALSE);
    }
    return S_OK;
}

STDMETHODIMP COleControl::InPlaceDeactivate()
{
    const com::Ptr<IUnknown> keepAlive(&m_owner);
    UIDeactivate();
    const com::Ptr<IOleInPlaceSite> site = std::move(m_inPlaceSite);
    m_window.Destroy();
    m_frame.Reset();
    m_documentWindow.Reset();
    if (site)
        site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP COleControl::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    if (!position || !clip)
        return E_POINTER;
    m_window.Move(*position);

    RECT visible{};
    ::IntersectRect(&visible, position, clip);
    const bool clipped = !::EqualRect(&visible, position);
    ::OffsetRect(&visible, -position->left, -position->top);
    if (m_window.Exists()) // the window takes over the region
        ::SetWindowRgn(m_window.Handle(), clipped ? ::CreateRectRgnIndirect(&visible) : nullptr, TRUE);
    return S_OK;
}

STDMETHODIMP COleControl::GetWindow(HWND* window)
{
    const HRESULT result = Give(window, m_window.Handle());
    return m_window.Exists() ? result : E_FAIL;
}

STDMETHODIMP COleControl::GetUserType(DWORD form, LPOLESTR* type)
{
    return ::OleRegGetUserType(m_description.classId, form, type);
}

STDMETHODIMP COleControl::SetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    return aspect == DVASPECT_CONTENT ? Give(&m_extent, *size) : DV_E_DVASPECT;
}

STDMETHODIMP COleControl::GetExtent(DWORD aspect, SIZEL* size)
{
    return aspect == DVASPECT_CONTENT ? Give(size, m_extent) : DV_E_DVASPECT;
}

STDMETHODIMP COleControl::GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, SIZEL* size)
{
    return Give(size, m_naturalExtent);
}

STDMETHODIMP COleControl::Advise(IAdviseSink* sink, DWORD* cookie)
{
    const HRESULT result = m_adviseHolder ? S_OK : ::CreateOleAdviseHolder(m_adviseHolder.Out());
    return SUCCEEDED(result) ? m_adviseHolder->Advise(sink, cookie) : result;
}

STDMETHODIMP COleControl::Unadvise(DWORD cookie)
{
    return m_adviseHolder ? m_adviseHolder->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP COleControl::EnumAdvise(IEnumSTATDATA** sinks)
{
    return m_adviseHolder ? m_adviseHolder->EnumAdvise(sinks) : Give(sinks, nullptr);
}

STDMETHODIMP COleControl::GetMiscStatus(DWORD, DWORD* status)
{
    return Give(status, kMiscStatus);
}

STDMETHODIMP COleControl::QuickActivate(QACONTAINER* container, QACONTROL* control)
{
    if (!container || !control)
        return E_POINTER;
    SetClientSite(container->pClientSite);
    m_viewSink = container->pAdviseSink;
    control->dwMiscStatus = kMiscStatus;
    control->dwEventCookie = control->dwPropNotifyCookie = control->dwPointerActivationPolicy = 0;
    return GetViewStatus(&control->dwViewStatus);
}

// Containers draw a control only while it has no window, and there is nothing to show then but its place.
STDMETHODIMP COleControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                               BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_OPAQUE)
        return DV_E_DVASPECT;
    if (!bounds)
        return E_INVALIDARG;
    FillSolid(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom}, palette::kPanel);
    return S_OK;
}

STDMETHODIMP COleControl::SetAdvise(DWORD, DWORD, IAdviseSink* sink)
{
    m_viewSink = sink;
    return S_OK;
}

STDMETHODIMP COleControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    // Each of the three is optional.
    Give(aspects, DVASPECT_CONTENT);
    Give(flags, 0);
    m_viewSink.CopyTo(sink);
    return S_OK;
}

STDMETHODIMP COleControl::GetViewStatus(DWORD* status)
{
    return Give(status, VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND);
}

STDMETHODIMP COleControl::QueryHitPoint(DWORD, LPCRECT bounds, POINT point, LONG, DWORD* hit)
{
    return Give(hit, ::PtInRect(bounds, point) ? HITRESULT_HIT : HITRESULT_OUTSIDE);
}

STDMETHODIMP COleControl::QueryHitRect(DWORD, LPCRECT bounds, LPCRECT rect, LONG, DWORD* hit)
{
    RECT common{};
    return Give(hit, ::IntersectRect(&common, bounds, rect) ? HITRESULT_HIT : HITRESULT_OUTSIDE);
}

STDMETHODIMP COleControl::GetClassID(CLSID* classId)
{
    return Give(classId, m_description.classId);
}

STDMETHODIMP COleControl::GetSizeMax(ULARGE_INTEGER* size)
{
    return Give(size, {});
}

STDMETHODIMP COleControl::GetPages(CAUUID* pages)
{
    return Give(pages, {});
}

STDMETHODIMP COleControl::GetClassInfo(ITypeInfo** info)
{
    return com::Guard([&] { return com::LoadTypeInfo(m_description.library, m_description.classId).CopyTo(info); });
}

} // namespace win
