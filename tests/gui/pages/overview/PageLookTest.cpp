// Where a page's own layout leaves it open, every page looks the same: what it shows is measured on the pages as the
// user sees them, online and offline.
#include "tests/support/pages/PageLook.h"
#include "platform/widgets/Inspection.h"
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

} // namespace
