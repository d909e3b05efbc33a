// A page whose retry the user declines stands still until it is shown again, and says so: nothing on it passes for
// what the positioner does now.

#include "gui/pages/overview/CDashboardIds.h"
#include "tests/support/pages/CPageDriver.h"

#include <commctrl.h>

namespace {

using namespace testing;
using testbed::Button;
using testbed::FaultKind;

/// The control's status bar, and its pane that the page's title goes to.
constexpr int kStatusBarId = 59393;
constexpr int kMessagePane = 8;

/// More than the ten idle ticks between two status reads, and the read that fails.
constexpr int kTicksToAsk = 40;
constexpr int kTicksToRead = 40;

struct StoppedPage {
    ViewId view;
    /// What shows the positioner's present values on this page, which a stop blanks.
    std::vector<int> liveItems;
};

void PrintTo(const StoppedPage& page, std::ostream* out)
{
    *out << "view " << static_cast<int>(page.view);
}

class StoppedPages : public TestWithParam<StoppedPage>, public test::CPageDriver {
protected:
    std::wstring StatusMessage()
    {
        const HWND bar = test::FindDescendant(Host().Control().Handle(), nullptr, kStatusBarId);
        wchar_t text[512] = {};
        ::SendMessageW(bar, SB_GETTEXTW, kMessagePane, reinterpret_cast<LPARAM>(text));
        return text;
    }

    /// The colours of the page's lamps, by item; a flag legend is no reading of the positioner.
    std::vector<std::pair<int, COLORREF>> Lamps() const
    {
        std::vector<std::pair<int, COLORREF>> lamps;
        for (HWND child = ::GetWindow(Page().Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const int id = ::GetDlgCtrlID(child);
            if (const auto lamp = widgets::Inspect<widgets::LedState>(child); lamp && id != IDC_LEGEND_LED)
                lamps.emplace_back(id, lamp->colour);
        }
        return lamps;
    }

    bool ShowsTheStatus() const
    {
        const std::wstring status = Text(IDC_ALARM_DESCRIPTION);
        return !status.empty() && status != TextOf(L"PAGE_STOPPED") && LedColour(IDC_ILED_ALARM) != Colour::kDimGrey;
    }

    long RetryQuestions() const
    {
        return std::ranges::count_if(Dialogs(), [&](const std::wstring& text) { return IsRetryQuestion(text); });
    }
};

TEST_P(StoppedPages, SayThatTheyHaveStoppedShowNothingAsLiveAndRunAgainOnceShownAgain)
{
    const StoppedPage& page = GetParam();
    Show(page.view);
    TickUntil([&] { return ShowsTheStatus(); }, kTicksToRead);
    ASSERT_TRUE(ShowsTheStatus());
    ASSERT_THAT(Lamps(), Contains(Pair(IDC_ILED_ALARM, Ne(Colour::kDimGrey))));
    const std::wstring title = StatusMessage();
    ASSERT_NE(title, L"");

    Device().Inject({.kind = FaultKind::CommunicationError, .count = testbed::Fault::kAlways});
    Answer(Button::No);
    TickUntil([&] { return RetryQuestions() > 0; }, kTicksToAsk);
    ASSERT_EQ(RetryQuestions(), 1);
    // The positioner answers again, which the Parts leave unseen until the page is shown again.
    Device().ClearFaults();
    AwaitDtm();
    Device().ClearRecords();
    Tick(3);
    EXPECT_THAT(Device().Exchanges(), IsEmpty());

    EXPECT_EQ(Text(IDC_ALARM_DESCRIPTION), TextOf(L"PAGE_STOPPED"));
    EXPECT_EQ(Text(IDC_COMMAND_SOURCE), L"");
    EXPECT_THAT(Lamps(), Each(Pair(_, Colour::kDimGrey)));
    EXPECT_EQ(StatusMessage(), title + L": " + TextOf(L"PAGE_STOPPED_HOW"));
    for (const int id : page.liveItems)
        EXPECT_EQ(Text(id), L"") << "item " << id;
    SavePicture(L"stopped-" + std::to_wstring(static_cast<int>(page.view)));

    Leave();
    Show(page.view);
    const auto running = [&] {
        return ShowsTheStatus() && std::ranges::none_of(page.liveItems, [&](int id) { return Text(id).empty(); });
    };
    TickUntil(running, kTicksToRead);
    EXPECT_TRUE(ShowsTheStatus());
    EXPECT_EQ(StatusMessage(), title);
    EXPECT_THAT(Device().Exchanges(), Not(IsEmpty()));
    EXPECT_EQ(RetryQuestions(), 1);
    for (const int id : page.liveItems)
        EXPECT_NE(Text(id), L"") << "item " << id;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StoppedPages,
    Values(StoppedPage{ViewId::Dashboard,
                       {IDC_TRANSMIT, IDC_RECEIVE, IDC_COMMAND_VALUE, IDC_POSITION_VALUE, IDC_TEMPERATURE}},
           StoppedPage{ViewId::StrokeCalibration, {}}, StoppedPage{ViewId::BodyInformation, {}},
           StoppedPage{ViewId::HartInformation, {}}, StoppedPage{ViewId::DataLogger, {}},
           StoppedPage{ViewId::RampTest, {}}, StoppedPage{ViewId::AlarmAnnunciator, {}},
           StoppedPage{ViewId::ValveCycles, {}}),
    [](const TestParamInfo<StoppedPage>& info) { return "View" + std::to_string(static_cast<int>(info.param.view)); });

} // namespace
