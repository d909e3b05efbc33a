/*
 * Draws a dial with marks around its rim and a pointer at the current position, all worked out
 * again from the stored state at each painting.
 */
#include "platform/widgets/CKnob.h"

#include "platform/widgets/Text.h"
#include "platform/widgets/drawing/CCanvas.h"

#include <algorithm>

namespace widgets {

void CKnob::SetPosition(double degrees)
{
    m_degrees = degrees;
    // Zero degrees is a real position, so a flag has to tell it from having none.
    m_known = true;
    Publish(FormatFixed(degrees, 0));
}

void CKnob::SetCaptions(std::vector<std::wstring> captions)
{
    m_captions = std::move(captions);
    Redraw();
}

void CKnob::Paint(CCanvas& canvas)
{
    constexpr std::size_t kBareMarks = 10;
    constexpr int kCaptionSize = 14;
    constexpr int kMarkLength = 3;
    const RECT bounds = canvas.Bounds();
    const Spot centre = CentreOf(bounds);
    // Captions need room outside the rim: in bounds of 100 by 80 the rim is 40 - 1 = 39 without
    // them and 40 - 14 = 26 with them.
    const double rim = std::min(bounds.right, bounds.bottom) / 2.0 - (m_captions.empty() ? 1 : kCaptionSize);
    const std::size_t marks = m_captions.empty() ? kBareMarks : m_captions.size();

    for (std::size_t i = 0; i < marks; ++i) {
        // Four captions stand at 0, 90, 180 and 270 degrees.
        const double degrees = 360.0 * static_cast<double>(i) / static_cast<double>(marks);
        canvas.Stroke({AtAngle(centre, rim - kMarkLength, degrees), AtAngle(centre, rim, degrees)},
                      palette::kMutedText);
        if (i < m_captions.size()) {
            const POINT at = ToPoint(AtAngle(centre, rim + kCaptionSize / 2.0, degrees));
            // The negative inset grows a single pixel at the caption's centre into a box that the
            // text is centred in.
            canvas.Write(m_captions[i], Inset({at.x, at.y, at.x + 1, at.y + 1}, -kCaptionSize, -kCaptionSize / 2),
                         Alignment::Centre, palette::kText);
        }
    }
    // Leaves a gap of 2 inside the marks: a rim of 26 gives a radius of 21 and a pointer 18 long.
    const double radius = rim - kMarkLength - 2;
    canvas.Fill(Circle(centre, radius), palette::kPanel, palette::kBorder);
    if (!m_known)
        return;
    canvas.Stroke({centre, AtAngle(centre, radius - 3, m_degrees)}, palette::kAccent, 3);
    canvas.Fill(Circle(centre, 3.5), palette::kAccent);
}

} // namespace widgets
