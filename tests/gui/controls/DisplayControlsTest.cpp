/*
 * Tests the controls that mostly display: button, caption, image, static text, gradient and bar.
 * Clicks go in as window messages and come out as command or action events, which the fixture
 * collects by tag or action id. Drawing is checked by reading single pixels from a memory device
 * context, so nothing has to appear on the screen. Colour bands and the bar's scale are computed
 * by static functions and are tested without a window.
 */
#include "gui/controls/CFdtBarControl.h"
#include "gui/controls/CFdtButtonControl.h"
#include "gui/controls/CFdtCaptionControl.h"
#include "gui/controls/CFdtImageControl.h"
#include "gui/controls/CFdtStaticControl.h"
#include "gui/framework/events/CActionEvent.h"
#include "gui/framework/events/CCommandEvent.h"
#include "platform/window/CMemoryDC.h"
#include "tests/gui/controls/ControlFixture.h"
#include "tests/support/Sandbox.h"

#include <fstream>

namespace {

using namespace testing;

/// A bitmap file of one colour.
std::filesystem::path WriteBitmap(int width, int height)
{
    const std::filesystem::path path = test::TempFolder() / L"picture.bmp";
    // Rows of a bitmap file are padded to a multiple of 4 bytes: 10 pixels need 30 bytes and take
    // 32.
    const int rowBytes = (width * 3 + 3) & ~3;
    // The pixels start right behind the two headers, since an image of 24 bits per pixel needs no
    // colour table.
    BITMAPFILEHEADER file{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB};
    file.bfSize = file.bfOffBits + rowBytes * height;
    // Binary mode keeps the bytes as they are; text mode on Windows would expand line feeds. The
    // stream closes on return, so the caller finds a complete file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file)
        .write(reinterpret_cast<const char*>(&info), sizeof info);
    out << std::string(static_cast<std::size_t>(rowBytes * height), '\x40');
    return path;
}

class DisplayControls : public test::ControlTest {
protected:
    DisplayControls()
    {
        // Both kinds of event are recorded and answered with false, so the controls see them as
        // not taken.
        Answer([this](CUIEventBase& event) {
            if (const auto* command = event.As<CCommandEvent>())
                commands.push_back(command->GetTag());
            if (const auto* action = event.As<CActionEvent>())
                actions.push_back(action->GetActionId());
            return false;
        });
    }

    std::vector<std::wstring> commands;
    std::vector<int> actions;
};

TEST_F(DisplayControls, ButtonTellsItsTagAndFollowsItsEnabledFlagAndTheUser)
{
    const auto button = Make(L"<FdtButtonControl controlId='4' label='Go' tag='Start' enabled='0'/>");
    const win::CWindow window(dynamic_cast<CFdtButtonControl&>(*button).Window());
    EXPECT_FALSE(window.IsEnabled());
    // The data has no enabled flag, and a missing flag enables the button that its element had
    // disabled.
    button->Update(Data(L"tag='Start'").Root());
    EXPECT_TRUE(window.IsEnabled());
    ::SendMessageW(page.GetHwnd(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(window.Handle()));
    EXPECT_THAT(commands, ElementsAre(L"Start"));

    controller.SetUserLevel(kObserverLevel);
    // The new user level takes effect when the button is refreshed.
    button->Refresh();
    EXPECT_FALSE(window.IsEnabled());
}

TEST_F(DisplayControls, CaptionDrawsItsLineBesideTheTextAndKeepsARowOfItsOwn)
{
    const auto caption = Make(L"<FdtCaptionControl controlId='1' label='' groupType='2'/>");
    const auto& typed = dynamic_cast<CFdtCaptionControl&>(*caption);
    // The caption ignores the group type 2 of its element and reports 0, which gives it a row of
    // its own.
    EXPECT_EQ(caption->GetLayoutItem().GetGroupType(), 0);
    EXPECT_EQ(win::CWindow(typed.Separator()).Bounds().left, 0) << "an empty text leaves the whole width";

    caption->SetLabel(L"Heading");
    const int left = win::CWindow(typed.Separator()).Bounds().left;
    EXPECT_GT(left, 0);
    caption->GetLayoutItem().SetLocation(20, 30);
    EXPECT_EQ(win::CWindow(typed.Separator()).Bounds().left, left) << "it stays beside the text";

    // A text this long leaves no room beside it, so no separator window exists.
    const auto wide = Make(L"<FdtCaptionControl controlId='2' label='" + std::wstring(120, L'W') + L"'/>");
    EXPECT_EQ(dynamic_cast<CFdtCaptionControl&>(*wide).Separator(), nullptr);
}

TEST_F(DisplayControls, SeparatorPutsShadowAndHighlightOnTheMiddleRows)
{
    // The screen's context is needed just to create a compatible memory context and can be
    // released right afterwards.
    const HDC screen = ::GetDC(nullptr);
    const win::CMemoryDC dc(screen, {100, 20});
    ::ReleaseDC(nullptr, screen);
    // In a height of 20 the middle rows are 9, drawn as shadow, and 10, drawn as highlight. The
    // line runs from column 2 to 97, so columns 1 and 98 keep the face colour.
    CFdtCaptionControl::DrawSeparator(dc, {0, 0, 100, 20});
    EXPECT_EQ(::GetPixel(dc, 2, 9), ::GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(::GetPixel(dc, 97, 10), ::GetSysColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(::GetPixel(dc, 98, 9), ::GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(::GetPixel(dc, 1, 10), ::GetSysColor(COLOR_3DFACE));
}

TEST_F(DisplayControls, ImageLoadsItsPictureAtTheSizeAskedForAndStandsForAnAction)
{
    const std::wstring path = WriteBitmap(10, 6).wstring();
    // A width without a height does not stretch the picture, so it keeps its own 10 pixels; the
    // next one gives both and gets 64 by 32.
    const auto own = Make(L"<FdtImageControl controlId='1' imagePath='" + path + L"' width='64'/>");
    EXPECT_EQ(own->GetLayoutItem().GetSize().cx, 10);
    const auto stretched =
        Make(L"<FdtImageControl controlId='2' imagePath='" + path + L"' width='64' height='32' actionId='5'/>");
    EXPECT_EQ(stretched->GetLayoutItem().GetSize().cx, 64);
    EXPECT_EQ(stretched->GetLayoutItem().GetSize().cy, 32);

    const HWND picture = dynamic_cast<CFdtImageControl&>(*stretched).Window();
    ::SendMessageW(picture, WM_LBUTTONUP, 0, 0);
    ::SendMessageW(dynamic_cast<CFdtImageControl&>(*own).Window(), WM_LBUTTONUP, 0, 0);
    EXPECT_THAT(actions, ElementsAre(5)) << "without an action id a click does nothing";

    // Counts the direct children of the page before the failing attempt, walking from the first
    // child through its siblings.
    const std::size_t children = [&] {
        std::size_t count = 0;
        for (HWND child = ::GetWindow(page.GetHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            ++count;
        return count;
    }();
    // The file does not exist and the resource id is no number, so there is no picture to show and
    // the factory returns null.
    EXPECT_EQ(Make(L"<FdtImageControl controlId='3' imagePath='missing.bmp' resourceId='x'/>"), nullptr);
    std::size_t after = 0;
    for (HWND child = ::GetWindow(page.GetHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ++after;
    EXPECT_EQ(after, children) << "no window is left behind";
}

TEST_F(DisplayControls, StaticTextKeepsItsDefaultWidthForZeroAndChangesOnlyWithALabel)
{
    // Width and height are judged separately: the 0 falls back to the default of 400, while the 40
    // is applied.
    const auto text = Make(L"<FdtStaticTextControl controlId='1' label='Note'><OverwriteSize controlWidth='0' "
                           L"controlHeight='40'/></FdtStaticTextControl>");
    EXPECT_EQ(text->GetLayoutItem().GetSize().cx, 400);
    EXPECT_EQ(text->GetLayoutItem().GetSize().cy, 40);
    // Data without a label must not clear the text. The page is new for this test, so its first
    // child is this control.
    text->Update(Data(L"value='1'").Root());
    EXPECT_EQ(win::CWindow(::GetWindow(page.GetHwnd(), GW_CHILD)).Text(), L"Note");
    text->Update(Data(L"label='Other'").Root());
    EXPECT_EQ(win::CWindow(::GetWindow(page.GetHwnd(), GW_CHILD)).Text(), L"Other");
}

TEST(GradientStatic, RunsFromTheStartColourTowardsTheEndColour)
{
    constexpr COLORREF start = CFdtStaticControl::kStartColour;
    constexpr COLORREF end = CFdtStaticControl::kEndColour;
    // Band 0 has the start colour. The drawn gradient below must agree with these two values near
    // its left and right edges.
    EXPECT_EQ(CGradientStatic::BandColour(0, start, end), RGB(32, 151, 64));
    EXPECT_EQ(CGradientStatic::BandColour(254, start, end), RGB(139, 199, 89));

    const HDC screen = ::GetDC(nullptr);
    const win::CMemoryDC dc(screen, {400, 20});
    ::ReleaseDC(nullptr, screen);
    CGradientStatic::DrawGradient(dc, {0, 0, 400, 20}, start, end);
    EXPECT_EQ(::GetPixel(dc, 0, 10), RGB(32, 151, 64));
    EXPECT_EQ(::GetPixel(dc, 398, 19), RGB(139, 199, 89));
}

// Makes the bar directly, with a label and a unit but no value, so that the first test sees the
// caption from before any data.
class BarControl : public test::ControlTest {
protected:
    BarControl()
    {
        const ControlContext context = Context();
        bar = std::make_unique<CFdtBarControl>(1, context);
        bar->Create();
        bar->SetLabel(L"Travel");
        bar->SetUnit(L"%");
    }
    void Apply(const std::wstring& attributes) const { bar->Update(Data(attributes).Root()); }

    std::unique_ptr<CFdtBarControl> bar;
};

TEST_F(BarControl, ShowsItsLabelUntilAValueArrivesAndThenTheValueRoundedToTwoDecimals)
{
    EXPECT_EQ(bar->GetCaption(), L"Travel %");
    Apply(L"value='12.346' unit='mA'");
    // The value itself is rounded, not just the caption: 12.346 becomes 12.35.
    EXPECT_DOUBLE_EQ(bar->GetValue(), 12.35);
    EXPECT_EQ(bar->GetCaption(), L"12.35 mA");
    Apply(L"value='12.346'");
    EXPECT_EQ(bar->GetCaption(), L"12.35 ") << "every update replaces the unit";
    // A text that is no number sets the value to the minimum, here 5, while the caption still
    // shows the text as it came.
    Apply(L"value='lots' min='5'");
    EXPECT_DOUBLE_EQ(bar->GetValue(), 5);
    EXPECT_EQ(bar->GetCaption(), L"lots ");
}

TEST_F(BarControl, TakesFractionalLimitsAndKnowsValuesOutsideThem)
{
    Apply(L"min='0.5' max='1.5' value='1'");
    EXPECT_FALSE(bar->HasSemanticError());
    // The limits are not repeated here, so those of the previous update, 0.5 to 1.5, still apply.
    // They last, unlike the unit. A value equal to a limit counts as inside.
    Apply(L"value='1.6'");
    EXPECT_TRUE(bar->HasSemanticError());
    Apply(L"value='0.5'");
    EXPECT_FALSE(bar->HasSemanticError());
    EXPECT_EQ(bar->GetStatusLevel(), StatusLevel::Normal) << "the bar keeps no status";
}

TEST(BarScale, LightsTheLinesUpToTheValueAndCopesWithLimitsThatCoincide)
{
    // The scale spans 100 pixels from 6 to 106, measured downwards. A value of 50 between 0 and
    // 100 lies halfway, at 106 - 50 = 56.
    const RECT client{0, 0, 146, 146};
    const CFdtBarControl::Scale half = CFdtBarControl::ComputeScale(client, 20, 50, 0, 100);
    EXPECT_EQ(half.top, 6);
    EXPECT_EQ(half.bottom, 106);
    EXPECT_DOUBLE_EQ(half.level, 56);
    // Equal limits leave a range of 0, and dividing by it would give an infinite level or none at
    // all. A value above the limit, 5 against 1, lights the scale to the top, and one equal to it
    // does not.
    for (const auto& [value, litToTheTop] : {std::pair{5.0, true}, {1.0, false}}) {
        const CFdtBarControl::Scale flat = CFdtBarControl::ComputeScale(client, 20, value, 1, 1);
        EXPECT_TRUE(std::isfinite(flat.level));
        EXPECT_EQ(flat.level <= half.top, litToTheTop) << value;
    }
}

} // namespace
