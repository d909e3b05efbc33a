// A dialog makes the items of its template itself: each must come out as the system's dialog manager makes it.
#include "platform/window/CDialog.h"
#include "tests/platform/window/DialogTemplateIds.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace testing;

struct ItemFacts {
    std::wstring className;
    LONG_PTR id;
    DWORD style;
    DWORD extendedStyle;
    RECT place;
    std::wstring font; ///< face and height, or empty for none
    std::wstring text;

    bool operator==(const ItemFacts& other) const
    {
        return std::tie(className, id, style, extendedStyle, font, text) ==
                   std::tie(other.className, other.id, other.style, other.extendedStyle, other.font, other.text) &&
               EqualRect(&place, &other.place);
    }
};

void PrintTo(const ItemFacts& item, std::ostream* out)
{
    *out << std::string(item.className.begin(), item.className.end()) << " id " << item.id << std::hex << " style "
         << item.style << " ex " << item.extendedStyle << std::dec << " at " << item.place.left << "," << item.place.top
         << "," << item.place.right << "," << item.place.bottom << " font "
         << std::string(item.font.begin(), item.font.end());
}

struct DialogFacts {
    std::vector<ItemFacts> items;
    LRESULT defaultId;
};

std::wstring FontOf(const win::CWindow& item)
{
    LOGFONTW font{};
    if (!::GetObjectW(item.GetFont(), sizeof font, &font))
        return {};
    return std::wstring(font.lfFaceName) + L" " + std::to_wstring(font.lfHeight);
}

DialogFacts FactsOf(HWND dialog)
{
    DialogFacts facts{{}, ::SendMessageW(dialog, DM_GETDEFID, 0, 0)};
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const win::CWindow item(child);
        facts.items.push_back({item.ClassName(), ::GetWindowLongPtrW(child, GWLP_ID), item.Style(),
                               static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_EXSTYLE)), item.Bounds(), FontOf(item),
                               item.Text()});
    }
    return facts;
}

INT_PTR CALLBACK PassiveProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

LRESULT CALLBACK RefusingProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    return id == WM_CREATE ? -1 : ::DefWindowProcW(window, id, wParam, lParam);
}

class Dialog : public TestWithParam<int> {
protected:
    void SetUp() override
    {
        win::CWindowBase::RegisterUnlessKnown(L"OWNCLASS");
        m_parent = ::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
    }
    void TearDown() override { ::DestroyWindow(m_parent); }

    HWND m_parent = nullptr;
};

TEST_P(Dialog, HasTheItemsThatTheDialogManagerMakesOfItsTemplate)
{
    const HWND reference =
        ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(GetParam()), m_parent, &PassiveProcedure, 0);
    ASSERT_NE(reference, nullptr);
    win::CDialog dialog;
    dialog.CreateFromTemplate(GetParam(), m_parent);

    const DialogFacts expected = FactsOf(reference);
    const DialogFacts made = FactsOf(dialog.Handle());
    ::DestroyWindow(reference);
    ASSERT_THAT(expected.items, Not(IsEmpty()));
    EXPECT_THAT(made.items, ElementsAreArray(expected.items));
    EXPECT_EQ(made.defaultId, expected.defaultId);
}

INSTANTIATE_TEST_SUITE_P(Templates, Dialog, Values(IDD_ITEMS, IDD_NO_FONT, IDD_CREATION_DATA));

// Wine's dialog manager leaves an item's help identifier unset; on Windows WM_HELP reports it.
TEST_F(Dialog, GivesAnItemTheHelpIdentifierOfItsTemplate)
{
    win::CDialog dialog;
    dialog.CreateFromTemplate(IDD_ITEMS, m_parent);
    EXPECT_EQ(::GetWindowContextHelpId(dialog.Item(IDC_FRAMED).Handle()), 77U);
    EXPECT_EQ(::GetWindowContextHelpId(dialog.Item(IDC_PLAIN).Handle()), 0U);
}

// An item that cannot be made fails the dialog, as it fails the dialog manager's.
TEST_F(Dialog, ThatCannotMakeAnItemIsNotLeftBehind)
{
    WNDCLASSW refusing{};
    refusing.lpfnWndProc = &RefusingProcedure;
    refusing.hInstance = ::GetModuleHandleW(nullptr);
    refusing.lpszClassName = L"REFUSING";
    ASSERT_NE(::RegisterClassW(&refusing), 0);
    ASSERT_EQ(::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_REFUSED), m_parent,
                                   &PassiveProcedure, 0),
              nullptr);

    win::CDialog dialog;
    EXPECT_ANY_THROW(dialog.CreateFromTemplate(IDD_REFUSED, m_parent));
    EXPECT_EQ(dialog.Handle(), nullptr);
    EXPECT_EQ(::GetWindow(m_parent, GW_CHILD), nullptr);
}

} // namespace
