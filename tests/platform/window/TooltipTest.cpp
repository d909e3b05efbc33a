// The pages in one top-level window share a tooltip, and one that goes takes its tips along.
#include "platform/window/CTooltip.h"

#include <commctrl.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace testing;

// Without a parent this makes a top-level popup, otherwise a child. The check is an EXPECT because
// an ASSERT cannot be used in a function that returns a value.
HWND MakeWindow(HWND parent)
{
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP;
    const HWND window = ::CreateWindowExW(0, L"Static", L"", style, 0, 0, 200, 100, parent, nullptr, nullptr, nullptr);
    EXPECT_NE(window, nullptr);
    return window;
}

std::vector<std::wstring> TipsOf(const win::CTooltip& tooltip)
{
    std::vector<std::wstring> tips;
    for (LRESULT index = 0; index < tooltip.Send(TTM_GETTOOLCOUNT); ++index) {
        wchar_t tip[256] = {};
        // The V2 size leaves out the last field of the structure, which common controls before
        // version 6 do not accept.
        TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = tip};
        tooltip.Send(TTM_ENUMTOOLSW, index, &tool);
        tips.emplace_back(tip);
    }
    return tips;
}

class Tooltip : public Test {
protected:
    void TearDown() override
    {
        // Destroying a top-level window destroys its descendants too, so the tests need not clean
        // up the children they make.
        for (const HWND top : {m_top, m_other})
            ::DestroyWindow(top);
    }

    HWND m_top = MakeWindow(nullptr);
    HWND m_other = MakeWindow(nullptr);
};

TEST_F(Tooltip, IsSharedWithinATopLevelWindowWhileItIsHeld)
{
    const HWND first = MakeWindow(m_top);
    // This one lies a level deeper than the first, so sharing must go by the top-level window and
    // not by the direct parent.
    const HWND second = MakeWindow(MakeWindow(m_top));
    auto shared = win::CTooltip::SharedBy(first);
    ASSERT_TRUE(shared->Exists());
    EXPECT_EQ(win::CTooltip::SharedBy(second), shared);
    const auto elsewhere = win::CTooltip::SharedBy(MakeWindow(m_other));
    EXPECT_NE(elsewhere, shared);

    const HWND window = shared->Handle();
    // This drops the last reference, so the tooltip's window must go with it; the handle was kept
    // above to check that.
    shared.reset();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(win::CTooltip::SharedBy(first)->Exists());
}

TEST_F(Tooltip, RemovesTheTipsWithinAWindowAndThoseOfWindowsGone)
{
    const HWND leaving = MakeWindow(m_top);
    const HWND staying = MakeWindow(m_top);
    const HWND gone = MakeWindow(m_top);
    const auto tooltip = win::CTooltip::SharedBy(leaving);
    tooltip->SetTip(MakeWindow(leaving), L"item of the page that leaves");
    tooltip->SetTip(MakeWindow(MakeWindow(leaving)), L"inner item of the page that leaves");
    tooltip->SetTip(MakeWindow(staying), L"item of the page that stays");
    tooltip->SetTip(gone, L"window gone");
    tooltip->SetTip(staying, L"page that stays");
    // A tool that is an area of a window, as a plot's buttons are, is known by a number rather than a window.
    for (const auto& [window, text] :
         {std::pair{leaving, L"area of the page that leaves"}, std::pair{staying, L"area of the page that stays"}}) {
        // No TTF_IDISHWND flag is set, so uId is a plain number. Both areas use 3, and only hwnd
        // tells them apart.
        TTTOOLINFOW area{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = window, .uId = 3, .rect = {0, 0, 20, 20}};
        area.lpszText = const_cast<wchar_t*>(text);
        tooltip->Send(TTM_ADDTOOLW, 0, &area);
    }
    ::DestroyWindow(gone);

    // Of the seven tips, four go: the two items and the area within the leaving page, and the tip
    // whose window was destroyed.
    tooltip->RemoveTipsWithin(leaving);
    EXPECT_THAT(TipsOf(*tooltip), UnorderedElementsAre(L"item of the page that stays", L"page that stays",
                                                       L"area of the page that stays"));
}

} // namespace
