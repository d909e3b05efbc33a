/*
 * Drives the root page and the menu pages and checks where each one leads. A menu is shown with
 * its ticks held back, a single tick is delivered by hand, and the entry then selected in the
 * navigation tree is compared with the expected text. Other cases leave a menu before its tick, or
 * move the focus on a page that has no tree entry. A second fixture runs the menus offline, where
 * one of them leads elsewhere.
 */
#include "gui/pages/overview/CRootPageIds.h"
#include "gui/pages/overview/CTechnicianDetailsIds.h"
#include "tests/support/pages/CPageDriver.h"

#include <commctrl.h>

namespace {

using namespace testing;

class RootAndMenuPages : public Test, public test::CPageDriver {
protected:
    explicit RootAndMenuPages(const test::DriverOptions& options = {}) : CPageDriver(options) {}

    /// The text of the entry that the navigation tree has selected.
    std::wstring SelectedEntry()
    {
        HWND tree = nullptr;
        ::EnumChildWindows(
            Host().Control().Handle(),
            [](HWND window, LPARAM found) {
                // Returning TRUE continues the enumeration and FALSE ends it, so the first tree
                // view found is the one used.
                wchar_t name[64] = {};
                ::GetClassNameW(window, name, std::size(name));
                if (std::wstring_view(name) != WC_TREEVIEWW)
                    return TRUE;
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&tree));
        wchar_t label[256] = {};
        // The tree copies the text into label, so the 256 given here must not exceed the size of
        // that array.
        TVITEMW item{.mask = TVIF_TEXT, .hItem = TreeView_GetSelection(tree), .pszText = label, .cchTextMax = 256};
        ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        return label;
    }

    /// Shows the menu, delivers its one tick, and answers where it has led.
    std::wstring Follow(ViewId menu)
    {
        ShowWithoutTicks(menu);
        FireTimer(1);
        return SelectedEntry();
    }
};

TEST_F(RootAndMenuPages, RootShowsTheDeviceAndAsksNothing)
{
    Show(ViewId::Root);
    // The ticks give the page the chance to start an exchange, without which the check for none
    // below would prove little.
    Tick(3);
    EXPECT_NE(Item(IDC_DEVICE_PICTURE).Send(STM_GETIMAGE, IMAGE_BITMAP), 0);
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
    SavePicture(L"Root");
}

TEST_F(RootAndMenuPages, EveryMenuLeadsToTheFirstPageOfItsBranch)
{
    const struct {
        ViewId menu;
        const wchar_t* targetKey;
    } kMenus[] = {
        {ViewId::ConfigurationMenu, L"IDC_BUTTON_CFGMGT"},
        {ViewId::CustomConfigurationMenu, L"IDC_BUTTON_CUTOFF"},
        {ViewId::InformationMenu, L"IDC_STATICACTUATOR"},
        {ViewId::OfflineDiagnosticsMenu, L"IDD_DIAGNOSTIC_RAMP_TEST"},
        {ViewId::OnlineDiagnosticsMenu, L"IDD_DIAGNOSTIC_DATALOGGER"},
    };
    for (const auto& [menu, targetKey] : kMenus)
        EXPECT_EQ(Follow(menu), TextOf(targetKey)) << static_cast<int>(menu);
}

TEST_F(RootAndMenuPages, AMenuLeftBeforeItsTickStaysWhereTheUserWent)
{
    ShowWithoutTicks(ViewId::ConfigurationMenu);
    // Taken before the view changes, because the late tick must go to the menu's own window and
    // not to the dashboard's.
    const win::CWindow menu = Page();
    ShowWithoutTicks(ViewId::Dashboard);
    menu.Send(WM_TIMER, 1);
    EXPECT_EQ(CurrentView(), ViewId::Dashboard);
}

TEST_F(RootAndMenuPages, APageWithoutAnEntryKeepsTheUserWhenTheFocusMoves)
{
    Show(ViewId::TechnicianDetails); // the tree offers it only to a technician
    Click(IDC_FLAG_INFO(IDC_DETAIL_ROW(0)));
    EXPECT_EQ(CurrentView(), ViewId::TechnicianDetails);
}

class OfflineMenuPages : public RootAndMenuPages {
protected:
    OfflineMenuPages() : RootAndMenuPages({.online = false}) {}
};

TEST_F(OfflineMenuPages, CustomConfigurationLeadsToTheCurveOffline)
{
    // Online the same menu leads to IDC_BUTTON_CUTOFF; the diagnostics menu below has the same
    // target in both states.
    EXPECT_EQ(Follow(ViewId::CustomConfigurationMenu), TextOf(L"IDC_BUTTON_CUS_CHAR"));
    EXPECT_EQ(Follow(ViewId::OfflineDiagnosticsMenu), TextOf(L"IDD_DIAGNOSTIC_RAMP_TEST"));
}

} // namespace
