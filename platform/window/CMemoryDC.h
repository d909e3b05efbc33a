// A device context that draws into a bitmap, or from one.
#pragma once

#include "platform/window/Gdi.h"

namespace win {

class CMemoryDC {
public:
    /// Over a new bitmap that suits the other context: a buffer for painting without flicker.
    CMemoryDC(HDC compatible, SIZE size)
        : m_dc(::CreateCompatibleDC(compatible)),
          m_own(::CreateCompatibleBitmap(compatible, size.cx, size.cy)),
          m_size(size),
          m_previous(::SelectObject(m_dc, m_own.get()))
    {
    }
    /// Over the caller's bitmap.
    explicit CMemoryDC(HBITMAP bitmap)
        : m_dc(::CreateCompatibleDC(nullptr)), m_size(BitmapSize(bitmap)), m_previous(::SelectObject(m_dc, bitmap))
    {
    }
    ~CMemoryDC()
    {
        ::SelectObject(m_dc, m_previous);
        ::DeleteDC(m_dc);
    }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    HDC Handle() const { return m_dc; }
    operator HDC() const { return m_dc; }
    SIZE Size() const { return m_size; }
    void CopyTo(HDC target, POINT at = {}) const
    {
        ::BitBlt(target, at.x, at.y, m_size.cx, m_size.cy, m_dc, 0, 0, SRCCOPY);
    }

private:
    HDC m_dc;
    Bitmap m_own;
    SIZE m_size;
    HGDIOBJ m_previous;
};

} // namespace win
