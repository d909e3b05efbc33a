#include "platform/window/CSplitter.h"

#include "platform/window/Gdi.h"
#include "platform/window/Palette.h"

#include <algorithm>

namespace win {
namespace {

constexpr int kBarWidth = 5;

// A pane that stands in its place already is left there: a move to the same place still costs the window system a
// round of messages, and the right pane changes with every page. A pane that is to be shown is shown in its move.
void Place(const CWindow& pane, const RECT& bounds, bool show = false)
{
    if (!pane.Handle())
        return;
    const RECT current = pane.Bounds();
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : 0);
    if (::EqualRect(&current, &bounds)) {
        if (!show)
            return;
        flags |= SWP_NOMOVE | SWP_NOSIZE;
    }
    ::SetWindowPos(pane.Handle(), nullptr, bounds.left, bounds.top, Width(bounds), Height(bounds), flags);
}

} // namespace

void CSplitter::Create(HWND parent)
{
    CreateWindowOfClass(L"CorvistaneSplitter", parent, {}, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                        WS_EX_CONTROLPARENT);
}

void CSplitter::SetLeftPane(HWND pane)
{
    m_left = CWindow(pane);
    Arrange();
}

void CSplitter::SetRightPane(HWND pane)
{
    m_right = CWindow(pane);
    Arrange();
}

void CSplitter::ShowRightPane(HWND pane)
{
    m_right = CWindow(pane);
    Arrange(true);
}

// The splitter is painted again where the pane was as it arranges the rest, so hiding it need not ask for that.
void CSplitter::HideRightPane()
{
    if (m_right.Handle())
        ::SetWindowPos(m_right.Handle(), nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetRightPane(nullptr);
}

// The wish is kept as it is, so that a window that was too narrow for a while gets its layout back.
int CSplitter::Position() const
{
    const int room = std::max(0, Width(ClientRect()) - kBarWidth);
    return m_position == kCentre ? room / 2 : std::clamp(m_position, 0, room);
}

bool CSplitter::SetPosition(int position)
{
    const int before = Position();
    m_position = position;
    Arrange();
    return Position() != before;
}

void CSplitter::HideLeftPane(bool hide)
{
    m_leftHidden = hide;
    m_left.Show(!hide);
    Arrange();
}

RECT CSplitter::BarRect() const
{
    return m_leftHidden ? RECT{} : MakeRect(Position(), 0, kBarWidth, Height(ClientRect()));
}

RECT CSplitter::RightPaneBounds() const
{
    const RECT client = ClientRect();
    const RECT bar = BarRect();
    return {bar.right, 0, std::max(bar.right, client.right), client.bottom};
}

void CSplitter::Arrange(bool showRight) const
{
    Place(m_left, {0, 0, Position(), Height(ClientRect())});
    Place(m_right, RightPaneBounds(), showRight);
    Invalidate();
}

void CSplitter::Paint(HDC dc) const
{
    FillSolid(dc, ClientRect(), palette::kPage);
    RECT line = BarRect();
    line.right = line.left + 1;
    FillSolid(dc, line, palette::kLine);
}

Result CSplitter::OnMouse(const Message& message)
{
    const RECT bar = BarRect();
    const bool onBar = ::PtInRect(&bar, message.Point());
    const bool dragging = ::GetCapture() == m_hwnd;
    if (onBar || dragging)
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));

    if (message.id == WM_LBUTTONDOWN && onBar) {
        m_grabOffset = message.Point().x - bar.left;
        ::SetCapture(m_hwnd);
    } else if (message.id == WM_MOUSEMOVE && dragging) {
        SetPosition(std::max(0, static_cast<int>(message.Point().x) - m_grabOffset));
    } else if (message.id == WM_LBUTTONUP && dragging) {
        ::ReleaseCapture();
    }
    return 0;
}

Result CSplitter::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_SIZE: Arrange(); return 0;
    case WM_ERASEBKGND: Paint(reinterpret_cast<HDC>(message.wParam)); return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: return OnMouse(message);
    default: return CWindowBase::OnMessage(message);
    }
}

} // namespace win
