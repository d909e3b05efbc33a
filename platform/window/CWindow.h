// A window handle with the everyday operations on it; it owns nothing, and does nothing without a window.
#pragma once

#include "platform/window/Geometry.h"

#include <string>
#include <type_traits>

namespace win {

/// The module (DLL or program) that this code is linked into.
HINSTANCE ThisModule();

class CWindow {
public:
    CWindow() = default;
    explicit CWindow(HWND window) : m_hwnd(window) {}

    HWND Handle() const { return m_hwnd; }
    bool Exists() const { return m_hwnd && ::IsWindow(m_hwnd); }
    CWindow Parent() const { return CWindow(::GetParent(m_hwnd)); }
    CWindow Item(int id) const { return CWindow(::GetDlgItem(m_hwnd, id)); }
    int Id() const { return ::GetDlgCtrlID(m_hwnd); }
    /// True for the window itself and for any window below it.
    bool Contains(HWND other) const { return m_hwnd && (other == m_hwnd || ::IsChild(m_hwnd, other)); }
    std::wstring ClassName() const;

    /// Takes numbers, handles and pointers as they are.
    template <class W = WPARAM, class L = LPARAM>
    LRESULT Send(UINT message, W wParam = {}, L lParam = {}) const
    {
        return m_hwnd ? ::SendMessageW(m_hwnd, message, Argument<WPARAM>(wParam), Argument<LPARAM>(lParam)) : 0;
    }
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::wstring Text() const;
    /// Gives the window the text unless it shows it already.
    void SetText(const std::wstring& text) const;
    HFONT GetFont() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
    void SetFont(HFONT font) const { Send(WM_SETFONT, font, TRUE); }

    DWORD Style() const { return static_cast<DWORD>(::GetWindowLongW(m_hwnd, GWL_STYLE)); }
    void ModifyStyle(DWORD remove, DWORD add) const;
    void Show(bool show = true) const { ::ShowWindow(m_hwnd, show ? SW_SHOWNA : SW_HIDE); }
    /// The window's own flag, whether or not its parents are visible.
    bool IsShown() const { return (Style() & WS_VISIBLE) != 0; }
    /// Asks the window system only for a change: even a window that stays as it is costs it a round trip.
    void Enable(bool enable = true) const
    {
        if (IsEnabled() != enable)
            ::EnableWindow(m_hwnd, enable);
    }
    bool IsEnabled() const { return ::IsWindowEnabled(m_hwnd) != FALSE; }
    void Focus() const;
    bool HasFocus() const { return m_hwnd && ::GetFocus() == m_hwnd; }
    void Invalidate(bool erase = true) const;

    /// Of check boxes and radio buttons.
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

    RECT ClientRect() const;
    RECT ScreenRect() const;
    /// The window's rectangle in its parent's client coordinates.
    RECT Bounds() const;
    void Move(const RECT& bounds) const;

    /// Starts the timer, or starts it anew; it ends with the window at the latest.
    void StartTimer(UINT_PTR id, UINT milliseconds) const;
    void StopTimer(UINT_PTR id) const;

protected:
    HWND m_hwnd = nullptr;

private:
    template <class To, class From>
    static To Argument(From value)
    {
        if constexpr (std::is_pointer_v<From> || std::is_null_pointer_v<From>)
            return reinterpret_cast<To>(value);
        else
            return static_cast<To>(value);
    }
};

/// Creates a child of a system class that needs no code of ours. It gets its parent's font and ends with its parent.
CWindow CreateChild(const wchar_t* className, HWND parent, const RECT& bounds, DWORD style, int id = 0,
                    DWORD extendedStyle = 0);

} // namespace win
