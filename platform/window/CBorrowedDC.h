// A device context that a window lends outside WM_PAINT, given back when the owner goes; which one is lent is the
// function that borrows it.
#pragma once

#include <windows.h>

namespace win {

template <HDC(WINAPI* Borrow)(HWND)>
class CBorrowedDC {
public:
    explicit CBorrowedDC(HWND window) : m_window(window), m_dc(Borrow(window)) {}
    ~CBorrowedDC() { ::ReleaseDC(m_window, m_dc); }
    CBorrowedDC(const CBorrowedDC&) = delete;
    CBorrowedDC& operator=(const CBorrowedDC&) = delete;

    HDC Handle() const { return m_dc; }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

} // namespace win
