// The device context for answering WM_PAINT.
#pragma once

#include <windows.h>

namespace win {

class CPaintDC {
public:
    explicit CPaintDC(HWND window) : m_window(window) { ::BeginPaint(window, &m_paint); }
    ~CPaintDC() { ::EndPaint(m_window, &m_paint); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC Handle() const { return m_paint.hdc; }
    operator HDC() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

} // namespace win
