/*
 * Works out, for a rectangle of pixels, how far a polygon or a line covers each one, as a byte
 * from 0 to 255. The constructor finds the rectangle, cut to the clip, and starts it at zero.
 * OfArea lets GDI+ fill an enlarged copy and counts the samples hit, while OfLine passes over the
 * segments and measures distances itself. Coordinates stay those of the caller, and IndexOf takes
 * off the corner of the bounds.
 */
#include "platform/widgets/drawing/CCoverage.h"

#include "platform/window/Geometry.h"

#include <ole2.h>

#include <gdiplus.h>

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr int kFull = 255;

// Cuts to the bounds before it converts, since a zoomed curve runs far beyond what an integer holds.
LONG Within(double value, LONG low, LONG high)
{
    // A value that is no number fails both comparisons and gives the low bound, so it never
    // reaches the conversion.
    return value >= high ? high : value > low ? static_cast<LONG>(value) : low;
}

} // namespace

CCoverage::CCoverage(const Shape& shape, double margin, const RECT& clip)
{
    // Bounds and values then stay empty, and loops over the bounds do nothing.
    if (shape.empty() || IsRectEmpty(&clip))
        return;
    const auto [left, right] = std::ranges::minmax(shape, {}, &Spot::x);
    const auto [top, bottom] = std::ranges::minmax(shape, {}, &Spot::y);
    // Right and bottom are exclusive, hence the added 1: a shape that ends at 9.5 gets the bound
    // 10, which takes in pixel 9.
    m_bounds = {Within(left.x - margin, clip.left, clip.right), Within(top.y - margin, clip.top, clip.bottom),
                Within(right.x + margin + 1, clip.left, clip.right),
                Within(bottom.y + margin + 1, clip.top, clip.bottom)};
    m_values.resize(static_cast<std::size_t>(win::Width(m_bounds)) * win::Height(m_bounds));
}

// Filled at several times the size and then averaged, so that edges do not depend on the smoothing of a given GDI+.
CCoverage CCoverage::OfArea(const Shape& shape, const RECT& clip)
{
    constexpr int kSamples = 4;
    CCoverage coverage(shape, 0, clip);
    if (coverage.m_values.empty())
        return coverage;

    const RECT& bounds = coverage.m_bounds;
    const int width = win::Width(bounds) * kSamples;
    const int height = win::Height(bounds) * kSamples;
    std::vector<Gdiplus::ARGB> samples(static_cast<std::size_t>(width) * height);
    std::vector<Gdiplus::PointF> corners;
    for (const Spot& spot : shape) {
        corners.emplace_back(static_cast<float>((spot.x - bounds.left) * kSamples),
                             static_cast<float>((spot.y - bounds.top) * kSamples));
    }
    {
        // The bitmap draws straight into the samples, which start as zero. The inner block ends it
        // before they are read.
        Gdiplus::Bitmap bitmap(width, height, width * static_cast<int>(sizeof(Gdiplus::ARGB)), PixelFormat32bppARGB,
                               reinterpret_cast<BYTE*>(samples.data()));
        const Gdiplus::SolidBrush brush{Gdiplus::Color(0, 0, 0)};
        Gdiplus::Graphics(&bitmap).FillPolygon(&brush, corners.data(), static_cast<int>(corners.size()));
    }

    for (std::size_t i = 0; i < samples.size(); ++i) {
        // From sample to pixel: with bounds 3 pixels wide a row has 12 samples, so sample 29 is in
        // row 2 and column 5, which belongs to pixel row 0 and column 1.
        BYTE& value = coverage.m_values[i / width / kSamples * win::Width(bounds) + i % width / kSamples];
        // A pixel has 16 samples worth 16 each. Half of them give 128, and all of them 256, which
        // the cap brings down to what a byte holds.
        if (samples[i])
            value = static_cast<BYTE>(std::min(kFull, value + (kFull + 1) / (kSamples * kSamples)));
    }
    return coverage;
}

// Not left to GDI+: here the cost is simply the length of the line, however often a noisy curve crosses itself.
CCoverage CCoverage::OfLine(const Shape& line, double width, bool dashed, const RECT& clip)
{
    CCoverage coverage(line, width, clip);
    double travelled = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The first pass goes from the first point to itself and sets a dot there, so a line of
        // one point shows too.
        const Spot from = line[i == 0 ? 0 : i - 1];
        coverage.AddSegment(from, line[i], width, dashed ? 5 * width : 0, travelled);
        // The distance is carried on from segment to segment, so that dashes run round corners
        // instead of starting anew at each point.
        travelled += std::hypot(line[i].x - from.x, line[i].y - from.y);
    }
    return coverage;
}

void CCoverage::AddSegment(Spot from, Spot to, double width, double dashPeriod, double travelled)
{
    constexpr double kDashShare = 0.6;
    // Half the width and half a pixel more, so that the edge fades over one pixel. At width 3 the
    // reach is 2: a pixel centre 1 away is fully covered, one 1.5 away by half and one 2 away not
    // at all.
    const double reach = (width + 1) / 2;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Zero for a segment without length makes the share below 0, and distances are then taken from
    // its start.
    const double perSquaredLength = length > 0 ? 1 / (length * length) : 0;
    const auto clampedShare = [](double share) { return std::clamp(share, 0.0, 1.0); };

    const LONG bottom = Within(std::max(from.y, to.y) + reach + 1, m_bounds.top, m_bounds.bottom);
    for (LONG y = Within(std::min(from.y, to.y) - reach, m_bounds.top, m_bounds.bottom); y < bottom; ++y) {
        // Only the stretch of the segment that passes within reach of this row can touch it.
        const double rise = y + 0.5 - from.y;
        // A level segment has no rise to divide by, so its whole length counts. For others the
        // clamp keeps the stretch between the two ends.
        const double enters = dy == 0 ? from.x : from.x + dx * clampedShare((rise - reach) / dy);
        const double leaves = dy == 0 ? to.x : from.x + dx * clampedShare((rise + reach) / dy);
        const LONG right = Within(std::max(enters, leaves) + reach + 1, m_bounds.left, m_bounds.right);
        for (LONG x = Within(std::min(enters, leaves) - reach, m_bounds.left, m_bounds.right); x < right; ++x) {
            const double run = x + 0.5 - from.x;
            // The share of the way along the segment at which it comes nearest to the pixel's
            // centre; beyond an end, that end counts, which rounds the line off.
            const double share = clampedShare((run * dx + rise * dy) * perSquaredLength);
            // With a period of five widths, three are drawn and two left out.
            if (dashPeriod > 0 && std::fmod(travelled + share * length, dashPeriod) > kDashShare * dashPeriod)
                continue;
            const double offX = run - share * dx;
            const double offY = rise - share * dy;
            const double covered = clampedShare(reach - std::sqrt(offX * offX + offY * offY));
            BYTE& value = m_values[IndexOf(x, y)];
            // The greater value is kept, not the sum, so that joints and crossings do not come out
            // heavier than the rest of the line.
            value = std::max(value, static_cast<BYTE>(covered * kFull));
        }
    }
}

} // namespace widgets
