// The device context of a whole window, its non-client area included, outside WM_PAINT.
#pragma once

#include <windows.h>

namespace win {

class CWindowDC {
public:
    explicit CWindowDC(HWND window) : m_window(window), m_dc(::GetWindowDC(window)) {}
    ~CWindowDC() { ::ReleaseDC(m_window, m_dc); }
    CWindowDC(const CWindowDC&) = delete;
    CWindowDC& operator=(const CWindowDC&) = delete;

    HDC Handle() const { return m_dc; }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

} // namespace win
