#include "platform/window/CWindow.h"

#include "platform/com/Module.h"
#include "platform/window/CVisualStyles.h"

namespace win {

HINSTANCE ThisModule()
{
    return com::Module::Instance();
}

std::wstring CWindow::ClassName() const
{
    wchar_t name[256] = {};
    ::GetClassNameW(m_hwnd, name, ARRAYSIZE(name));
    return name;
}

// Several calls below give a null handle a meaning of its own, such as "every window", hence the checks.
void CWindow::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_hwnd)
        ::PostMessageW(m_hwnd, message, wParam, lParam);
}

std::wstring CWindow::Text() const
{
    std::wstring text(::GetWindowTextLengthW(m_hwnd) + 1, L'\0');
    text.resize(::GetWindowTextW(m_hwnd, text.data(), static_cast<int>(text.size())));
    return text;
}

// The same text again would still cost a round trip and a repaint, and an edit would lose its caret: pages show their
// values anew on every tick, most of them as they were.
void CWindow::SetText(const std::wstring& text) const
{
    if (static_cast<std::size_t>(::GetWindowTextLengthW(m_hwnd)) != text.size() || Text() != text)
        ::SetWindowTextW(m_hwnd, text.c_str());
}

// A style set as it was still costs the window system a round trip, and the window a WM_STYLECHANGING pair.
void CWindow::ModifyStyle(DWORD remove, DWORD add) const
{
    const DWORD style = Style();
    const DWORD changed = (style & ~remove) | add;
    if (changed != style)
        ::SetWindowLongW(m_hwnd, GWL_STYLE, static_cast<LONG>(changed));
}

void CWindow::Focus() const
{
    if (m_hwnd)
        ::SetFocus(m_hwnd);
}

void CWindow::Invalidate(bool erase) const
{
    if (m_hwnd)
        ::InvalidateRect(m_hwnd, nullptr, erase);
}

RECT CWindow::ClientRect() const
{
    RECT rect{};
    ::GetClientRect(m_hwnd, &rect);
    return rect;
}

RECT CWindow::ScreenRect() const
{
    RECT rect{};
    ::GetWindowRect(m_hwnd, &rect);
    return rect;
}

RECT CWindow::Bounds() const
{
    RECT rect = ScreenRect();
    ::MapWindowPoints(nullptr, ::GetParent(m_hwnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void CWindow::Move(const RECT& bounds) const
{
    ::MoveWindow(m_hwnd, bounds.left, bounds.top, Width(bounds), Height(bounds), TRUE);
}

void CWindow::StartTimer(UINT_PTR id, UINT milliseconds) const
{
    if (m_hwnd)
        ::SetTimer(m_hwnd, id, milliseconds, nullptr);
}

void CWindow::StopTimer(UINT_PTR id) const
{
    if (m_hwnd)
        ::KillTimer(m_hwnd, id);
}

CWindow CreateChild(const wchar_t* className, HWND parent, const RECT& bounds, DWORD style, int id, DWORD extendedStyle)
{
    const CVisualStyles styles;
    const CWindow child(::CreateWindowExW(extendedStyle, CVisualStyles::ClassOf(className), L"", style | WS_CHILD,
                                          bounds.left, bounds.top, Width(bounds), Height(bounds), parent,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr));
    if (const HFONT font = CWindow(parent).GetFont())
        child.SetFont(font);
    return child;
}

} // namespace win
