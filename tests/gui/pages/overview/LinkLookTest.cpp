// Links, and the captions of what cannot be used, look as what they do: a link that leads somewhere is blue (or, as
// first made on some pages, a lighter blue) and takes the user there, one that does not is dim grey and does nothing,
// and a caption that cannot be used is grey.
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/configuration/CUnitsIds.h"
#include "gui/pages/health/CHealth_Valve_MainIds.h"
#include "platform/widgets/Inspection.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/PageLook.h"

namespace {

using namespace testing;

constexpr COLORREF kActiveLink = 0xFF0000;   // blue, as a COLORREF
constexpr COLORREF kInactiveLink = 0x696969; // dim grey
constexpr COLORREF kNewLink = 0xFF6633;      // a link as first made, before the page sets it on or off

widgets::LabelState LinkState(HWND link)
{
    const auto state = widgets::Inspect<widgets::LabelState>(link);
    if (!state || !state->link)
        throw std::runtime_error("not a link");
    return *state;
}

/// Of the links that the page shows.
std::vector<int> LinkIds(HWND page)
{
    std::vector<int> links;
    for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const auto label = widgets::Inspect<widgets::LabelState>(child);
        if (label && label->link && ::IsWindowVisible(child))
            links.push_back(::GetDlgCtrlID(child));
    }
    return links;
}

struct LinkCase {
    ViewId view;
    int link;
    bool read; ///< the page has had its answers
    COLORREF colour;
    ViewId target; ///< None for a link that is off
};

void PrintTo(const LinkCase& link, std::ostream* out)
{
    *out << static_cast<int>(link.view) << " link " << link.link << (link.read ? " read" : " unread");
}

class OnlineLinks : public Test, public test::CPageDriver, public WithParamInterface<LinkCase> {};

TEST_P(OnlineLinks, ShowTheColourOfTheirStateAndLeadWhereTheySay)
{
    const LinkCase& expected = GetParam();
    if (expected.read)
        Show(expected.view);
    else
        ShowWithoutTicks(expected.view);
    const widgets::LabelState state = LinkState(Item(expected.link).Handle());
    EXPECT_EQ(state.textColour, expected.colour);
    EXPECT_EQ(state.clickable, expected.target != ViewId::None);
    Click(expected.link);
    EXPECT_EQ(CurrentView(), expected.target != ViewId::None ? expected.target : expected.view);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OnlineLinks,
    Values(LinkCase{ViewId::Units, IDC_TRIM_LINK, true, kActiveLink, ViewId::TrimInformation},
           LinkCase{ViewId::ZeroSupplyCalibration, IDC_STROKE_LINK, true, kActiveLink, ViewId::StrokeCalibration},
           LinkCase{ViewId::ValveHealth, IDC_CYCLES_LINK, false, kInactiveLink, ViewId::None},
           LinkCase{ViewId::ValveHealth, IDC_CYCLES_LINK, true, kActiveLink, ViewId::ValveCycles},
           LinkCase{ViewId::StrokeCalibration, IDC_HISTORY_LINK, false, kNewLink, ViewId::EventHistory},
           LinkCase{ViewId::StrokeCalibration, IDC_ERROR_LINK, true, kNewLink, ViewId::CalibrationErrors}));

class OfflineLook : public Test, public test::CPageDriver {
protected:
    OfflineLook() : CPageDriver({.online = false}) {}
};

// Offline the tree holds only the tests, the transfer and the custom curve: every other link leads nowhere.
TEST_F(OfflineLook, ALinkThatLeadsNowhereIsGreyAndDoesNothing)
{
    struct Live {
        ViewId view;
        ViewId target;
        COLORREF colour;
    };
    constexpr Live kLeadSomewhere[] = {{ViewId::Characterization, ViewId::CustomCharacterization, kNewLink},
                                       {ViewId::ControlHealth, ViewId::PartialStrokeTest, kActiveLink}};
    int grey = 0;
    int live = 0;
    for (const ViewId view : kDeviceViews) {
        Show(view);
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        for (const int id : LinkIds(Page().Handle())) {
            const widgets::LabelState state = LinkState(Item(id).Handle());
            const auto* leads = std::ranges::find(kLeadSomewhere, view, &Live::view);
            if (state.clickable && leads != std::end(kLeadSomewhere)) {
                ++live;
                EXPECT_EQ(state.textColour, leads->colour) << id;
                // From a page of the tree, so that the target is not the entry that the tree has selected already.
                Show(ViewId::Root);
                Show(view);
                Click(id);
                EXPECT_EQ(CurrentView(), leads->target) << id;
                Show(view);
                continue;
            }
            ++grey;
            EXPECT_EQ(state.textColour, kInactiveLink) << id;
            EXPECT_FALSE(state.clickable) << id;
            Click(id);
            EXPECT_EQ(CurrentView(), view) << id;
        }
    }
    EXPECT_EQ(live, 2);
    EXPECT_GE(grey, 15);
}

// The caption of a flag that has not been read is disabled, like the box beside it, and drawn in grey, not black. The
// calibration errors page lets its flags be explained before anything was read, and keeps their captions live.
TEST_F(OfflineLook, TheCaptionsOfUnreadFlagsAreGrey)
{
    constexpr int kGreyText = 100; // black text is far darker
    struct Case {
        ViewId view;
        bool enabled;
    };
    int captions = 0;
    for (const auto [view, enabled] :
         {Case{ViewId::ValveHealth, false}, Case{ViewId::PositionerHealth, false}, Case{ViewId::ActuatorHealth, false},
          Case{ViewId::ControlHealth, false}, Case{ViewId::CalibrationErrors, true}}) {
        Show(view);
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        const HWND page = Page().Handle();
        int onPage = 0;
        for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const win::CWindow item(child);
            const bool flagButton = item.ClassName() == L"Button" && (item.Style() & BS_TYPEMASK) == BS_RADIOBUTTON &&
                                    item.Id() != IDC_LEGEND_INFO;
            if (!item.IsShown() || !flagButton || item.Text().empty())
                continue;
            ++onPage;
            EXPECT_EQ(item.IsEnabled(), enabled) << PrintToString(item.Text());
            if (!enabled) {
                EXPECT_GE(test::DarkestOf(child), kGreyText) << PrintToString(item.Text());
            }
        }
        EXPECT_GE(onPage, 1);
        captions += onPage;
    }
    EXPECT_GE(captions, 30);
}

} // namespace
