// Paints a window as a band that runs from one colour at the left to another at the right, with the window's text
// on it in bold.
#pragma once

#include "platform/window/Gdi.h"

class CGradientStatic {
public:
    static constexpr int kBands = 255;

    void SetStartColor(COLORREF colour) { m_start = colour; }
    void SetEndColor(COLORREF colour) { m_end = colour; }

    /// Answers WM_PAINT, or WM_PRINTCLIENT with its device context.
    void Paint(HWND window, HDC dc);

    /// Band i of 255 has the colour i/255 of the way from start to end.
    static void DrawGradient(HDC dc, const RECT& rect, COLORREF start, COLORREF end);
    static COLORREF BandColour(int band, COLORREF start, COLORREF end);

private:
    static constexpr int kMargin = 10;

    COLORREF m_start = ::GetSysColor(COLOR_ACTIVECAPTION);
    COLORREF m_end = ::GetSysColor(COLOR_BTNFACE);
    COLORREF m_text = ::GetSysColor(COLOR_CAPTIONTEXT);
    win::Font m_boldFont;
};
