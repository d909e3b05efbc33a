// The device context of a window's client area, or of the screen, outside WM_PAINT.
#pragma once

#include <windows.h>

namespace win {

class CClientDC {
public:
    explicit CClientDC(HWND window) : m_window(window), m_dc(::GetDC(window)) {}
    ~CClientDC() { ::ReleaseDC(m_window, m_dc); }
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

    HDC Handle() const { return m_dc; }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

} // namespace win
