// Where a page's own layout leaves it open, every page looks the same: what it shows is measured on the pages as the
// user sees them, online and offline.
#include "tests/support/pages/PageLook.h"
#include "gui/pages/common/PageIds.h"
#include "gui/pages/health/CHealth_Valve_MainIds.h"
#include "gui/pages/health/CHealth_Valve_ToleranceSettingIds.h"
#include "platform/widgets/Inspection.h"
#include "platform/window/Palette.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

std::vector<HWND> Widgets(HWND page)
{
    std::vector<HWND> widgets;
    for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (win::CWindow(child).ClassName() == widgets::kWidgetWindowClass && ::IsWindowVisible(child))
            widgets.push_back(child);
    }
    return widgets;
}

/// In the page's pixels.
RECT InPixels(HWND page, RECT units)
{
    ::MapDialogRect(page, &units);
    return units;
}

/// The places of what the page shows below its status header: its visible items, and the labels and frames that it
/// draws.
std::vector<RECT> ContentPlaces(HWND page)
{
    constexpr int kContentTop = 26;
    const LONG top = InPixels(page, {0, kContentTop, 0, 0}).top;
    std::vector<RECT> places;
    for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::IsWindowVisible(child))
            places.push_back(win::CWindow(child).Bounds());
    }
    for (const test::DrawnLabel& label : test::DrawnLabels(page))
        places.push_back(label.place);
    std::erase_if(places, [&](const RECT& place) { return place.top < top; });
    return places;
}

class PageLook : public Test, public test::CPageDriver {
protected:
    explicit PageLook(const test::DriverOptions& options = {}) : CPageDriver(options) {}

    /// Shows every page in turn, and checks each.
    void Tour(const std::function<void()>& check)
    {
        for (const ViewId view : kDeviceViews) {
            Show(view);
            SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(CurrentView()));
            check();
        }
    }
};

constexpr LONG kContentRight = 552;

// Whatever a page holds, it ends where the widest ones end, so that the pages do not jump as the user goes through
// them.
void ExpectContentToEndAtTheOneWidth(test::CPageDriver& driver)
{
    const HWND page = driver.Page().Handle();
    const std::vector<RECT> places = ContentPlaces(page);
    if (places.empty())
        return; // a menu, which shows only the next page
    const LONG right = std::ranges::max(places, {}, &RECT::right).right;
    EXPECT_EQ(right, InPixels(page, {0, 0, kContentRight, 0}).right);
}

TEST_F(PageLook, EveryPageEndsAtTheOneWidth)
{
    Tour([&] { ExpectContentToEndAtTheOneWidth(*this); });
}

class OfflinePageLook : public PageLook {
protected:
    OfflinePageLook() : PageLook({.online = false}) {}
};

TEST_F(OfflinePageLook, EveryPageEndsAtTheOneWidth)
{
    Tour([&] { ExpectContentToEndAtTheOneWidth(*this); });
}

// Apply and Retrieve stand in one place on every page that has them: side by side in a row of buttons at the bottom
// right, the row ending at the margin where the content ends, with nothing below it.
void ExpectTheButtonRowInItsPlace(test::CPageDriver& driver, int& rows)
{
    const HWND page = driver.Page().Handle();
    if (!::GetDlgItem(page, IDC_APPLY) || !::GetDlgItem(page, IDC_RETRIEVE))
        return;
    ++rows;
    const RECT apply = test::PlaceOf(page, IDC_APPLY);
    const RECT retrieve = test::PlaceOf(page, IDC_RETRIEVE);
    EXPECT_EQ(apply.top, retrieve.top);
    EXPECT_LT(apply.right, retrieve.left);
    LONG rowEnd = retrieve.right;
    for (const RECT& place : ContentPlaces(page)) {
        const auto where = testing::Message()
                           << place.left << "," << place.top << "," << place.right << "," << place.bottom;
        if (place.top == apply.top) {
            rowEnd = std::max(rowEnd, place.right);
        } else if (place.right > apply.left) {
            EXPECT_LE(place.bottom, apply.top) << where;
        }
        EXPECT_LE(place.bottom, apply.bottom) << where;
    }
    EXPECT_EQ(rowEnd, InPixels(page, {0, 0, kContentRight, 0}).right);
}

TEST_F(PageLook, TheButtonRowStandsInOnePlace)
{
    int rows = 0;
    Tour([&] { ExpectTheButtonRowInItsPlace(*this, rows); });
    EXPECT_GT(rows, 20);
}

// A button with a picture shows the picture alone, in colour while it can be clicked.
TEST_F(PageLook, AnEnabledPictureButtonShowsItsPictureInColour)
{
    Show(ViewId::ValveHealth);
    ASSERT_TRUE(IsEnabled(IDC_CYCLES_RESET));
    EXPECT_LT(test::DarkestOf(Item(IDC_CYCLES_RESET).Handle()), 100);
}

// Whatever cannot be used is drawn in light greys: a text as a picture, and a picture without a button's frame.
TEST_F(OfflinePageLook, ADisabledItemDrawsInGrey)
{
    Show(ViewId::ValveHealth);
    ASSERT_FALSE(IsEnabled(IDC_CYCLES_RESET));
    const auto pixels = test::PixelsOf(Item(IDC_CYCLES_RESET).Handle());
    int darkest = 255;
    for (const auto& row : pixels) {
        EXPECT_EQ(row.front(), RGB(255, 255, 255));
        EXPECT_EQ(row.back(), RGB(255, 255, 255));
        for (const COLORREF pixel : row) {
            EXPECT_LE(std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) -
                          std::min({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}),
                      2);
            darkest = std::min(darkest, test::BrightnessOf(pixel));
        }
    }
    EXPECT_GE(darkest, 100);
    EXPECT_LT(darkest, 230); // the picture is there

    Show(ViewId::FrictionTolerance);
    ASSERT_FALSE(IsEnabled(IDC_TIGHT));
    darkest = test::DarkestOf(Item(IDC_TIGHT).Handle());
    EXPECT_GE(darkest, 100);
    EXPECT_LT(darkest, 230);
}

// A label set larger than the texts around it is a heading, and every heading looks the same: 10 points, bold. Only the
// braces of the illustrations are larger.
TEST_F(PageLook, HeadingsHaveOneStyle)
{
    int headings = 0;
    Tour([&] {
        for (const HWND widget : Widgets(Page().Handle())) {
            const auto label = widgets::Inspect<widgets::LabelState>(widget);
            constexpr int kTextPoints = 8;
            if (!label || label->points <= kTextPoints || win::CWindow(widget).Text() == L"{")
                continue;
            ++headings;
            EXPECT_EQ(label->points, 10) << testing::PrintToString(win::CWindow(widget).Text());
            EXPECT_TRUE(label->bold) << testing::PrintToString(win::CWindow(widget).Text());
        }
    });
    EXPECT_GT(headings, 10);
}

// A frame names what it holds; a frame inside it that says the same again names nothing new.
TEST_F(PageLook, NoFrameInsideAFrameRepeatsItsCaption)
{
    Tour([&] {
        const std::vector<test::DrawnLabel> drawn = test::DrawnLabels(Page().Handle());
        for (const test::DrawnLabel& outer : drawn) {
            for (const test::DrawnLabel& inner : drawn) {
                const bool repeats = &inner != &outer && outer.frame && inner.frame && inner.text == outer.text;
                EXPECT_FALSE(repeats && test::Encloses(outer.place, inner.place)) << testing::PrintToString(inner.text);
            }
        }
    });
}

struct StyledLabel {
    ViewId view;
    const wchar_t* captionKey;
    COLORREF background;
    COLORREF text;
};

void PrintTo(const StyledLabel& label, std::ostream* out)
{
    *out << static_cast<int>(label.view) << " " << testing::PrintToString(std::wstring(label.captionKey));
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightBlue = RGB(0x00, 0xCC, 0xFF);

class StyledLabels : public PageLook, public WithParamInterface<StyledLabel> {};

// Banners and titles are Arial 10, bold, on the colour they are given; a dark one takes white text, which can be read
// on it.
TEST_P(StyledLabels, AreBoldTenPointsOnTheirColour)
{
    const StyledLabel& expected = GetParam();
    Show(expected.view);
    const std::wstring caption = TextOf(expected.captionKey);
    int found = 0;
    for (const HWND widget : Widgets(Page().Handle())) {
        if (win::CWindow(widget).Text() != caption)
            continue;
        ++found;
        const auto label = widgets::Inspect<widgets::LabelState>(widget);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->points, 10);
        EXPECT_TRUE(label->bold);
        EXPECT_EQ(label->backColour, expected.background);
        EXPECT_EQ(label->textColour, expected.text);
    }
    EXPECT_GT(found, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StyledLabels,
    Values(StyledLabel{ViewId::Characterization, L"IDC_IPANELWARNING", Colour::kRed, kWhite},
           StyledLabel{ViewId::Characterization, L"IDC_ILABELXNOTE", Colour::kBlue, kWhite},
           StyledLabel{ViewId::CustomCharacterization, L"IDC_IPANELWARNING", Colour::kRed, kWhite},
           StyledLabel{ViewId::CustomCharacterization, L"IDC_ILABELINHERENT", win::palette::kPage, win::palette::kText},
           StyledLabel{ViewId::SoftLimits, L"IDC_ILABELILLUSTRATIONSOFTLIMIT", kLightBlue, win::palette::kText},
           StyledLabel{ViewId::PositionDeviation, L"IDC_ILABELILLUSTRATIONPOSDEV", kLightBlue, win::palette::kText},
           StyledLabel{ViewId::TravelAlerts, L"IDC_ILABELILLUSTRATIONTRAVALERT", kLightBlue, win::palette::kText},
           StyledLabel{ViewId::HdrlCompare, L" 1 ", win::palette::kPage, win::palette::kText},
           StyledLabel{ViewId::HdrlCompare, L" 2 ", win::palette::kPage, win::palette::kText},
           StyledLabel{ViewId::RampCompare, L" 1 ", win::palette::kPage, win::palette::kText},
           StyledLabel{ViewId::StepCompare, L" 2 ", win::palette::kPage, win::palette::kText},
           StyledLabel{ViewId::PartialStrokeCompare, L"1 ", win::palette::kPage, win::palette::kText},
           StyledLabel{ViewId::PartialStrokeCompare, L" 2", win::palette::kPage, win::palette::kText}));

// A title that says what the axis shows says in brackets in what: "Time (s)", "Friction (lbf)".
TEST_F(PageLook, NamesTheUnitOfEveryAxis)
{
    int axes = 0;
    Tour([&] {
        for (const HWND widget : Widgets(Page().Handle())) {
            for (const auto& axis : widgets::InspectAll<widgets::PlotAxisState>(widget)) {
                if (!axis.visible)
                    continue;
                ++axes;
                const std::wstring title = axis.title;
                const auto open = title.find(L" (");
                EXPECT_TRUE(open != title.npos && title.find(L')', open) > open + 2) << testing::PrintToString(title);
            }
        }
    });
    EXPECT_GT(axes, 20);
}

// The valve's position, and what is drawn against it in percent of travel, stands against an axis of one title on every
// plot, so that two plots of the same run read alike.
TEST_F(PageLook, TitlesEveryPositionAxisAlike)
{
    struct PositionAxis {
        ViewId view;
        const wchar_t* name;
    };
    constexpr PositionAxis kAxes[] = {
        {ViewId::RampTest, L"RampPerc"},          {ViewId::RampCompare, L"RampPerc"},
        {ViewId::StepTest, L"StepPerc"},          {ViewId::StepCompare, L"RampPerc"},
        {ViewId::HdrlTest, L"Position"},          {ViewId::HdrlCompare, L"Position"},
        {ViewId::PartialStrokeTest, L"RampPerc"}, {ViewId::PartialStrokeCompare, L"RampPerc"},
        {ViewId::DataLogger, L"Percent"},         {ViewId::TravelAlerts, L"Samples"},
    };
    const std::wstring title = TextOf(L"IDC_STATICPOSNLBL") + L" (%)";
    for (const auto& [view, name] : kAxes) {
        Show(view);
        int found = 0;
        for (HWND child = ::GetWindow(Page().Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (win::CWindow(child).ClassName() != widgets::kWidgetWindowClass)
                continue;
            for (const auto& axis : widgets::InspectAll<widgets::PlotAxisState>(child)) {
                if (std::wstring(axis.name) == name) {
                    ++found;
                    EXPECT_EQ(std::wstring(axis.title), title) << static_cast<int>(view);
                }
            }
        }
        EXPECT_GT(found, 0) << static_cast<int>(view) << " has no axis " << testing::PrintToString(name);
    }
}

} // namespace
