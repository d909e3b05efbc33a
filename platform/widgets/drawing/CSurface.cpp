/*
 * Keeps one picture and its memory context for reuse by successive canvases. Prepare must have run
 * before Dc or Picture is called, since both dereference what it creates.
 */
#include "platform/widgets/drawing/CSurface.h"

#include <algorithm>
#include <mutex>

namespace widgets {

CSurface::CSurface(int magnification) : m_magnification(magnification), m_fonts(USER_DEFAULT_SCREEN_DPI * magnification)
{
}

std::shared_ptr<CSurface> CSurface::Shared()
{
    static std::mutex guard;
    // Being weak, this does not keep the surface alive: once the last holder lets go, the next
    // call makes a new one.
    static std::weak_ptr<CSurface> shared;
    const std::lock_guard lock(guard);
    auto surface = shared.lock();
    if (!surface)
        shared = surface = std::make_shared<CSurface>();
    return surface;
}

void CSurface::Prepare(SIZE wanted, COLORREF background)
{
    // A picture has at least one pixel each way.
    const SIZE pixels{std::max(wanted.cx, 1L), std::max(wanted.cy, 1L)};
    const SIZE have = m_picture ? m_picture->Size() : SIZE{};
    if (!m_picture || pixels.cx > have.cx || pixels.cy > have.cy) {
        // The context lets go of the old picture before it goes.
        m_dc.reset();
        // Neither side ever shrinks: 300 by 50, asked for 100 by 80, becomes 300 by 80.
        m_picture.emplace(SIZE{std::max(pixels.cx, have.cx), std::max(pixels.cy, have.cy)}, background);
        m_dc.emplace(m_picture->Handle());
        return;
    }
    const std::uint32_t colour = SwapRedAndBlue(background);
    const auto all = m_picture->Pixels();
    const auto width = static_cast<std::size_t>(have.cx);
    // Rows lie the whole picture's width apart, though only the wanted part of each is filled.
    for (LONG y = 0; y < pixels.cy; ++y)
        std::fill_n(all.begin() + y * width, pixels.cx, colour);
}

} // namespace widgets
