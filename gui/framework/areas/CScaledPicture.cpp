/*
 * Fixes the size at which a bitmap is drawn once, in the constructor; both draw methods stretch
 * the whole bitmap to it and draw nothing when it is empty.
 */
#include "gui/framework/areas/CScaledPicture.h"

#include "platform/window/CMemoryDC.h"

CScaledPicture::CScaledPicture(win::Bitmap bitmap, int maxHeight)
    : m_bitmap(std::move(bitmap)), m_size(win::BitmapSize(m_bitmap.get()))
{
    if (maxHeight <= 0) {
        m_size = {};
    } else if (m_size.cy > maxHeight) {
        // A 200 by 100 bitmap with a maximum of 40 gives 2.5 and so 80 by 40. A very narrow one
        // can truncate to width 0, which counts as empty.
        const double factor = static_cast<double>(m_size.cy) / maxHeight;
        m_size = {static_cast<LONG>(m_size.cx / factor), static_cast<LONG>(m_size.cy / factor)};
    }
}

void CScaledPicture::Draw(HDC dc, POINT at) const
{
    if (IsEmpty())
        return;
    const win::CMemoryDC source(m_bitmap.get());
    ::SetStretchBltMode(dc, HALFTONE);
    ::StretchBlt(dc, at.x, at.y, m_size.cx, m_size.cy, source, 0, 0, source.Size().cx, source.Size().cy, SRCCOPY);
}

void CScaledPicture::DrawTransparent(HDC dc, POINT at) const
{
    if (IsEmpty())
        return;
    const win::CMemoryDC source(m_bitmap.get());
    ::SetStretchBltMode(dc, HALFTONE);
    ::GdiTransparentBlt(dc, at.x, at.y, m_size.cx, m_size.cy, source, 0, 0, source.Size().cx, source.Size().cy,
                        ::GetPixel(source, 0, 0));
}
