// Where canvases draw: a picture with its memory context and fonts, kept from one canvas to the next.
#pragma once

#include "platform/widgets/drawing/CFontCache.h"
#include "platform/widgets/drawing/CGdiplusScope.h"
#include "platform/widgets/drawing/CPicture.h"
#include "platform/window/CMemoryDC.h"

#include <atomic>
#include <memory>
#include <optional>

namespace widgets {

// Making a bitmap, a context and fonts for every paint cost a widget more than its drawing: the widgets of a process
// paint on one surface, one at a time, which grows to the largest of them.
class CSurface {
public:
    // A magnified surface has more pixels and larger fonts for the same coordinates.
    explicit CSurface(int magnification = 1);
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;

    // The widgets' surface, which lasts while any of them holds it.
    static std::shared_ptr<CSurface> Shared();

    // For one canvas at a time: false while another one is drawing on it, on this thread or another.
    bool Take() { return !m_taken.exchange(true); }
    void Give() { m_taken = false; }

    int Magnification() const { return m_magnification; }
    // At least that many pixels, of which that many are the colour throughout, as in a new picture.
    void Prepare(SIZE wanted, COLORREF background);
    HDC Dc() const { return m_dc->Handle(); }
    const CPicture& Picture() const { return *m_picture; }
    CFontCache& Fonts() { return m_fonts; }

private:
    CGdiplusScope m_gdiplus;
    int m_magnification;
    CFontCache m_fonts;
    std::optional<CPicture> m_picture;
    std::optional<win::CMemoryDC> m_dc;
    std::atomic<bool> m_taken = false;
};

} // namespace widgets
