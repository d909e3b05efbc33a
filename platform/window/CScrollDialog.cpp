#include "platform/window/CScrollDialog.h"

#include <algorithm>

namespace win {
namespace {

constexpr int kLine = 16;
constexpr int kLinesPerWheelStep = 3;

void SetBarRange(HWND window, int bar, int content, int viewport)
{
    const SCROLLINFO info{
        sizeof info, SIF_RANGE | SIF_PAGE, 0, content > viewport ? content - 1 : 0, static_cast<UINT>(viewport), 0, 0};
    ::SetScrollInfo(window, bar, &info, TRUE);
}

} // namespace

void CScrollDialog::OnWindowCreated()
{
    const RECT client = ClientRect();
    m_offset = {};
    m_content = TemplateSize();
    m_viewport = {Width(client), Height(client)};
    // Made in bounds smaller than its template, the dialog scrolls from the start.
    if (m_viewport.cx < m_content.cx || m_viewport.cy < m_content.cy)
        UpdateScrollBars();
}

void CScrollDialog::SetContentSize(SIZE size)
{
    ScrollTo({0, 0});
    m_content = size;
    UpdateScrollBars();
}

void CScrollDialog::ScrollTo(POINT offset)
{
    offset.x = std::clamp(offset.x, 0L, std::max(0L, m_content.cx - m_viewport.cx));
    offset.y = std::clamp(offset.y, 0L, std::max(0L, m_content.cy - m_viewport.cy));
    const POINT previous = std::exchange(m_offset, offset);
    if (previous.x == offset.x && previous.y == offset.y)
        return;
    ::SetScrollPos(m_hwnd, SB_HORZ, offset.x, TRUE);
    ::SetScrollPos(m_hwnd, SB_VERT, offset.y, TRUE);
    ::ScrollWindowEx(m_hwnd, previous.x - offset.x, previous.y - offset.y, nullptr, nullptr, nullptr, nullptr,
                     SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void CScrollDialog::UpdateScrollBars()
{
    // A bar that comes or goes resizes the client area, which would bring us here again.
    if (std::exchange(m_updating, true))
        return;

    const SIZE bar{::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL)};
    const RECT client = ClientRect();
    const SIZE whole{Width(client) + (Style() & WS_VSCROLL ? bar.cx : 0),
                     Height(client) + (Style() & WS_HSCROLL ? bar.cy : 0)};
    bool vertical = m_content.cy > whole.cy;
    const bool horizontal = m_content.cx > whole.cx - (vertical ? bar.cx : 0);
    vertical = m_content.cy > whole.cy - (horizontal ? bar.cy : 0);
    m_viewport = {std::max(0L, whole.cx - (vertical ? bar.cx : 0)), std::max(0L, whole.cy - (horizontal ? bar.cy : 0))};

    SetBarRange(m_hwnd, SB_HORZ, m_content.cx, m_viewport.cx);
    SetBarRange(m_hwnd, SB_VERT, m_content.cy, m_viewport.cy);
    ScrollTo(m_offset);
    m_updating = false;
}

void CScrollDialog::ScrollBy(int bar, int distance)
{
    ScrollTo({m_offset.x + (bar == SB_HORZ ? distance : 0), m_offset.y + (bar == SB_VERT ? distance : 0)});
}

void CScrollDialog::OnScrollBar(int bar, int request)
{
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(m_hwnd, bar, &info);
    const int page = static_cast<int>(info.nPage);
    switch (request) {
    case SB_LINEUP: return ScrollBy(bar, -kLine);
    case SB_LINEDOWN: return ScrollBy(bar, kLine);
    case SB_PAGEUP: return ScrollBy(bar, -page);
    case SB_PAGEDOWN: return ScrollBy(bar, page);
    case SB_TOP: return ScrollBy(bar, -info.nMax);
    case SB_BOTTOM: return ScrollBy(bar, info.nMax);
    case SB_THUMBTRACK: return ScrollBy(bar, info.nTrackPos - info.nPos);
    }
}

Result CScrollDialog::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_MOUSEWHEEL:
        ScrollBy(SB_VERT, -GET_WHEEL_DELTA_WPARAM(message.wParam) * kLinesPerWheelStep * kLine / WHEEL_DELTA);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (message.lParam != 0)
            break; // from a child control
        OnScrollBar(message.id == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.wParam));
        return 0;
    }
    return CDialog::OnMessage(message);
}

} // namespace win
