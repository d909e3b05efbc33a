#include "platform/widgets/CLabel.h"
#include "platform/widgets/CLed.h"
#include "platform/widgets/CSpinEdit.h"
#include "platform/widgets/CThermometer.h"
#include "platform/widgets/drawing/CCanvas.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace widgets {
namespace {

constexpr COLORREF kRed = RGB(255, 10, 10);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

std::vector<std::uint32_t> PixelsOf(const CPicture& picture)
{
    const auto pixels = picture.Pixels();
    return {pixels.begin(), pixels.end()};
}

// The widgets paint one after another on one surface, which grows and is reused: each must come out as it would on a
// surface of its own, whatever was painted there before it and however large that was.
TEST_F(WidgetTest, EachWidgetPaintsTheSameWhateverWasPaintedBefore)
{
    auto& tall = Add<CThermometer>(0, 50, 54, 300);
    tall.SetRange(0, 100);
    tall.SetValue(80);
    auto& wide = Add<CLabel>(0, 0, 600, 40);
    wide.SetText(L"Warning");
    wide.SetBackColour(kRed);
    auto& led = Add<CLed>(100, 50, 18, 16);
    led.SetColour(kGreen);
    // Its text runs beyond its window, where a later one paints.
    auto& label = Add<CLabel>(150, 50, 40, 20);
    label.SetText(L"Changing a variable");
    label.SetTextStyle({.points = 20, .bold = true});
    auto& spin = Add<CSpinEdit>(200, 50, 70, 21);
    spin.SetValue(30);

    // Painted in one order and then in the other, where each follows others of other sizes and colours.
    const std::vector<win::CWindow> widgets{tall, wide, led, label, spin};
    std::vector<std::vector<std::uint32_t>> forward;
    for (const win::CWindow& widget : widgets)
        forward.push_back(PixelsOf(PictureOf(widget)));
    for (std::size_t i = widgets.size(); i-- > 0;)
        EXPECT_EQ(PixelsOf(PictureOf(widgets[i])), forward[i]) << "widget " << i;
    PictureOf(wide);
    const CPicture picture = PictureOf(led);
    EXPECT_EQ(picture.ColourAt({0, 0}), palette::kPage) << "after a red one";
    EXPECT_EQ(picture.ColourAt({9, 8}), kGreen);
}

TEST(Canvas, OneThatFindsItsSurfaceTakenDrawsOnItsOwn)
{
    CSurface surface;
    {
        const CCanvas first(surface, {10, 10}, kRed);
        {
            CCanvas second(surface, {10, 10}, kGreen);
            second.Fill(second.Bounds(), kBlue);
            EXPECT_NE(&second.Picture(), &surface.Picture());
        }
        EXPECT_EQ(surface.Picture().ColourAt({5, 5}), kRed);
    }
    const CCanvas third(surface, {4, 4}, kGreen);
    EXPECT_EQ(&third.Picture(), &surface.Picture()) << "the surface is free again";
    EXPECT_EQ(surface.Picture().ColourAt({3, 3}), kGreen);
}

} // namespace
} // namespace widgets
