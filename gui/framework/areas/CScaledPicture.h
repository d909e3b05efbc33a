// A bitmap that shrinks, keeping its proportions, when it is higher than its place.
#pragma once

#include "platform/window/Gdi.h"

class CScaledPicture {
public:
    CScaledPicture() = default;
    CScaledPicture(win::Bitmap bitmap, int maxHeight);

    /// The size at which it is drawn; zero without a bitmap.
    SIZE Size() const { return m_size; }
    bool IsEmpty() const { return m_size.cx <= 0 || m_size.cy <= 0; }

    void Draw(HDC dc, POINT at) const;
    /// Leaves out every pixel that has the colour of the top-left one.
    void DrawTransparent(HDC dc, POINT at) const;

private:
    win::Bitmap m_bitmap;
    SIZE m_size{};
};
