#include "platform/window/CDialog.h"

#include "platform/window/CHandlerScope.h"
#include "platform/window/CMemoryDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CSelection.h"
#include "platform/window/CVisualStyles.h"
#include "platform/window/Palette.h"

#include <algorithm>
#include <stdexcept>

namespace win {

void CDialog::CreateFromTemplate(int templateId, HWND parent, const RECT* bounds)
{
    if (!m_backgroundBrush)
        SetBackground(palette::kPage);
    const CVisualStyles styles;
    CDialogTemplate dialogTemplate(templateId);
    dialogTemplate.SetWidth(static_cast<short>(DialogWidth(dialogTemplate.Width())));
    m_creating = &dialogTemplate;
    m_bounds = bounds;
    ::CreateDialogIndirectParamW(ThisModule(), dialogTemplate.Dialog(), parent, &DialogProcedure,
                                 reinterpret_cast<LPARAM>(this));
    m_creating = nullptr;
    m_bounds = nullptr;
    if (m_initFailure) {
        Destroy();
        std::rethrow_exception(std::exchange(m_initFailure, nullptr));
    }
    if (!m_hwnd)
        throw std::runtime_error("Cannot create dialog " + std::to_string(templateId));
    m_templateId = templateId;
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT id, WPARAM, LPARAM lParam)
{
    if (id == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CDialog*>(lParam);
        const CHandlerScope scope(window);
        try {
            RECT client{};
            ::GetClientRect(window, &client);
            self->m_templateSize = {client.right, client.bottom};
            if (const RECT* bounds = self->m_bounds; bounds && !::IsRectEmpty(bounds))
                ::SetWindowPos(window, nullptr, bounds->left, bounds->top, Width(*bounds), Height(*bounds),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            // Before the window is ours, as the dialog manager's own items are.
            self->m_drawnTexts = self->m_creating->CreateItems(
                window, [self](const wchar_t* text) { return self->ItemCaption(text); },
                [self, window](std::span<ItemPlace> places, LONG width) { self->PlaceItems(window, places, width); },
                self->m_templateItems);
            self->RememberItems();
            self->Subclass(window);
            self->OnWindowCreated();
            self->OnInitDialog();
            self->m_templateItems = {};
        } catch (...) {
            self->m_initFailure = std::current_exception();
            if (!self->Handle())
                ::DestroyWindow(window); // an item failed, and the dialog manager would have left no dialog
        }
    }
    return FALSE; // a new dialog does not take the focus
}

// Only an identifier that one item has: the window system would find the first of several in the order of the
// windows, which may change.
void CDialog::RememberItems()
{
    m_itemWindows.clear();
    for (const TemplateItem& made : m_templateItems)
        m_itemWindows.push_back({::GetDlgCtrlID(made.window), made.window});
    std::ranges::sort(m_itemWindows, {}, &ItemWindow::id);
    std::vector<ItemWindow> unique;
    for (auto first = m_itemWindows.begin(); first != m_itemWindows.end();) {
        const auto last = std::ranges::find_if(first, m_itemWindows.end(),
                                               [&](const ItemWindow& item) { return item.id != first->id; });
        if (last - first == 1)
            unique.push_back(*first);
        first = last;
    }
    m_itemWindows = std::move(unique);
}

// The window system answers the search for an item only through its server, while a handle of this process is known
// to be alive, and whose it is, without one. An item made again or taken away is searched for as before.
CWindow CDialog::Item(int id) const
{
    const auto found = std::ranges::lower_bound(m_itemWindows, id, {}, &ItemWindow::id);
    if (found != m_itemWindows.end() && found->id == id && ::IsWindow(found->window) &&
        ::GetParent(found->window) == m_hwnd && ::GetDlgCtrlID(found->window) == id)
        return CWindow(found->window);
    return CWindow::Item(id);
}

void CDialog::SetBackground(COLORREF colour)
{
    m_background = colour;
    m_backgroundBrush.reset(::CreateSolidBrush(colour));
    Invalidate();
}

void CDialog::SetItemColour(int id, COLORREF colour)
{
    m_itemColours[id] = colour;
    Item(id).Invalidate();
}

void CDialog::SetItemPicture(int id, HBITMAP picture)
{
    m_itemPictures[id] = picture;
    Item(id).Invalidate();
}

RECT CDialog::DialogUnitsToPixels(RECT rect) const
{
    ::MapDialogRect(m_hwnd, &rect);
    return rect;
}

UINT CDialog::DrawnTextQuery()
{
    static const UINT query = ::RegisterWindowMessageW(L"Trn610.DrawnText");
    return query;
}

UINT CDialog::DrawnFrameQuery()
{
    static const UINT query = ::RegisterWindowMessageW(L"Trn610.DrawnFrame");
    return query;
}

UINT CDialog::TemplateQuery()
{
    static const UINT query = ::RegisterWindowMessageW(L"Trn610.DialogTemplate");
    return query;
}

Result CDialog::OnMessage(const Message& message)
{
    if (message.id == TemplateQuery())
        return m_templateId;
    if (message.id == DrawnTextQuery()) {
        if (message.wParam >= m_drawnTexts.size())
            return 0;
        const DrawnText& drawn = m_drawnTexts[message.wParam];
        if (message.lParam)
            message.Record<RECT>() = drawn.bounds;
        return reinterpret_cast<LRESULT>(drawn.text.c_str());
    }
    if (message.id == DrawnFrameQuery())
        return message.wParam < m_drawnTexts.size() && m_drawnTexts[message.wParam].frame;
    switch (message.id) {
    case WM_PAINT:
        if (m_drawnTexts.empty())
            return CWindowBase::OnMessage(message);
        DrawTexts(CPaintDC(m_hwnd));
        return 0;
    // A transparent item asks for what lies behind it, the background having come with WM_ERASEBKGND.
    case WM_PRINTCLIENT: DrawTexts(reinterpret_cast<HDC>(message.wParam)); return 0;
    case WM_DRAWITEM:
        if (DrawItemPicture(message.Record<DRAWITEMSTRUCT>()))
            return TRUE;
        return CWindowBase::OnMessage(message);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return OnItemColour(reinterpret_cast<HDC>(message.wParam), CWindow(reinterpret_cast<HWND>(message.lParam)));
    default: return CWindowBase::OnMessage(message);
    }
}

Result CDialog::OnItemColour(HDC dc, CWindow item) const
{
    // Read-only and disabled fields keep the system's grey, which tells them from those that take input.
    if (::lstrcmpiW(item.ClassName().c_str(), L"Edit") == 0 || !m_backgroundBrush)
        return kUnhandled;
    const auto own = m_itemColours.find(item.Id());
    ::SetTextColor(dc, own != m_itemColours.end() ? own->second : palette::kText);
    ::SetBkColor(dc, m_background);
    return reinterpret_cast<LRESULT>(m_backgroundBrush.get());
}

namespace {

// Each pixel the grey of its brightness, lightened halfway towards the background, as disabled texts are lighter.
void DrawGreyed(HDC dc, POINT at, HBITMAP picture, COLORREF background)
{
    const SIZE size = BitmapSize(picture);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB};
    std::vector<RGBQUAD> pixels(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    const HDC screen = ::GetDC(nullptr);
    const int rows = ::GetDIBits(screen, picture, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    if (rows != size.cy)
        return;
    for (RGBQUAD& pixel : pixels) {
        const int brightness = (pixel.rgbRed * 30 + pixel.rgbGreen * 59 + pixel.rgbBlue * 11) / 100;
        const auto lighten = [&](BYTE behind) { return static_cast<BYTE>((brightness + behind) / 2); };
        pixel = {lighten(GetBValue(background)), lighten(GetGValue(background)), lighten(GetRValue(background)), 0};
    }
    ::SetDIBitsToDevice(dc, at.x, at.y, size.cx, size.cy, 0, 0, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS);
}

} // namespace

bool CDialog::DrawItemPicture(const DRAWITEMSTRUCT& item) const
{
    const auto own = m_itemPictures.find(static_cast<int>(item.CtlID));
    if (item.CtlType != ODT_BUTTON || own == m_itemPictures.end())
        return false;
    ::FillRect(item.hDC, &item.rcItem, m_backgroundBrush.get());
    const SIZE size = BitmapSize(own->second);
    // A pressed button's picture moves a little, as a button's face does.
    const int pressed = (item.itemState & ODS_SELECTED) ? 1 : 0;
    const POINT at{(item.rcItem.left + item.rcItem.right - size.cx) / 2 + pressed,
                   (item.rcItem.top + item.rcItem.bottom - size.cy) / 2 + pressed};
    if (item.itemState & ODS_DISABLED) {
        DrawGreyed(item.hDC, at, own->second, m_background);
    } else {
        const CMemoryDC picture(own->second);
        ::BitBlt(item.hDC, at.x, at.y, size.cx, size.cy, picture, 0, 0, SRCCOPY);
    }
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT))
        ::DrawFocusRect(item.hDC, &item.rcItem);
    return true;
}

// As the static control and the group box draw themselves, in the colours that the dialog gives its items.
void CDialog::DrawTexts(HDC dc) const
{
    if (m_drawnTexts.empty())
        return;
    const HFONT font = CWindow(m_hwnd).GetFont();
    const CSelection selection(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    const auto own = m_itemColours.find(-1);
    ::SetTextColor(dc, own != m_itemColours.end() ? own->second : palette::kText);
    ::SetBkMode(dc, TRANSPARENT);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const POINT origin = ContentOrigin();
    for (const DrawnText& drawn : m_drawnTexts) {
        RECT bounds = drawn.bounds;
        ::OffsetRect(&bounds, origin.x, origin.y);
        if (!::RectVisible(dc, &bounds))
            continue;
        if (!drawn.frame) {
            ::DrawTextW(dc, drawn.text.c_str(), -1, &bounds, drawn.format);
            continue;
        }
        // The frame runs through the middle of the text's line, and the text interrupts it a little way in.
        constexpr int kTextIndent = 7;
        RECT frame = bounds;
        frame.top += metrics.tmHeight / 2 - 1;
        ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (drawn.text.empty())
            continue;
        RECT label{bounds.left + kTextIndent, bounds.top - 1, bounds.right - kTextIndent, bounds.bottom};
        ::DrawTextW(dc, drawn.text.c_str(), -1, &label, drawn.format | DT_CALCRECT);
        // The measure leaves out what the last letter juts beyond its advance, which the margin covers.
        constexpr int kMargin = 2;
        label.right = std::min(label.right + kMargin, bounds.right - kTextIndent);
        RECT behind{label.left - 1, label.top, label.right, label.bottom + 1};
        ::FillRect(dc, &behind, m_backgroundBrush ? m_backgroundBrush.get() : ::GetSysColorBrush(COLOR_3DFACE));
        ::DrawTextW(dc, drawn.text.c_str(), -1, &label, drawn.format);
    }
}

} // namespace win
