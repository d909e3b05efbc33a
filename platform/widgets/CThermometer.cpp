/*
 * Draws a scale and beside it a tube with a bulb, filled up to the value. Scale works out the
 * geometry anew from the client area and m_range at each call; painting and inspection both go
 * through it, so that they agree after a resize. NaN stands for no value.
 */
#include "platform/widgets/CThermometer.h"

#include "platform/widgets/Text.h"
#include "platform/widgets/drawing/CCanvas.h"

#include <cmath>

namespace widgets {
namespace {

constexpr int kBulbRadius = 9;
constexpr int kTubeWidth = 10;
constexpr int kTubeGap = 3;

} // namespace

void CThermometer::SetRange(double minimum, double maximum)
{
    m_range = {minimum, maximum};
    Redraw();
}

void CThermometer::SetValue(double value)
{
    // NaN is not equal even to itself: without the second test, clearing an empty thermometer
    // would publish and redraw each time.
    if (value == m_value || (std::isnan(value) && std::isnan(m_value)))
        return;
    m_value = value;
    Publish(std::isnan(value) ? std::wstring() : FormatFixed(value, 1));
}

CScaleLine CThermometer::Scale() const
{
    const RECT client = ClientRect();
    const int x = client.right / 2 + kTubeGap;
    // In a height of 200 the scale runs from y 177 up to 8, while the bulb's top is at 181, so the
    // minimum still shows a short column.
    return {m_range, {x, client.bottom - 2 * kBulbRadius - kTubeWidth / 2}, {x, kTubeWidth - 2}};
}

void CThermometer::Paint(CCanvas& canvas)
{
    const CScaleLine scale = Scale();
    scale.Draw(canvas);

    const int left = scale.MinimumAt().x + kTubeGap;
    const Spot bulb{left + kTubeWidth / 2.0, canvas.Bounds().bottom - kBulbRadius - 1.0};
    const RECT tube{left, 1, left + kTubeWidth, ToPoint(bulb).y};
    canvas.Fill(RoundedBox(tube, kTubeWidth / 2.0 - 0.5), palette::kPanel, palette::kBorder);
    canvas.Fill(Circle(bulb, kBulbRadius), palette::kPanel, palette::kBorder);
    // Without a value the glass stays empty, so that it reads as no temperature rather than as the coldest one.
    if (std::isnan(m_value))
        return;
    canvas.Fill(Circle(bulb, kBulbRadius - 2), palette::kAlert);
    // Only the drawing is clamped: in a range of 0 to 100, 130 fills the column to 100, while
    // GetValue still returns 130.
    canvas.Fill(RECT{tube.left + 2, scale.PixelOf(m_range.Clamp(m_value)), tube.right - 2, tube.bottom},
                palette::kAlert);
}

bool CThermometer::OnInspect(Topic topic, const Inquiry& inquiry)
{
    if (topic == Topic::GaugeTick)
        return AnswerTick(inquiry, Scale());
    return topic == Topic::Gauge && inquiry.index == 0 &&
           Answer(inquiry, GaugeState{m_range.minimum, m_range.maximum, Scale().MinimumAt(), Scale().MaximumAt(), false,
                                      NAN, NAN, NAN, NAN, true});
}

} // namespace widgets
