// A dialog makes the items of its template itself: each must come out as the system's dialog manager makes it, or, for
// a label or frame that it draws, be drawn where the dialog manager would have put its window.
#include "platform/window/CDialog.h"
#include "platform/window/CScrollDialog.h"
#include "tests/platform/window/DialogTemplateIds.h"

#include <gmock/gmock.h>

#include <algorithm>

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

// Shows what the dialog draws.
class CDrawingDialog : public win::CDialog {
public:
    using CDialog::DrawnTexts;
};

// The dialog manager's items, less those at the places and with the texts of drawn ones.
std::vector<ItemFacts> WithoutDrawn(std::vector<ItemFacts> items, const std::vector<win::DrawnText>& drawn)
{
    std::erase_if(items, [&](const ItemFacts& item) {
        return std::ranges::any_of(drawn, [&](const win::DrawnText& text) {
            return text.text == item.text && EqualRect(&text.bounds, &item.place);
        });
    });
    return items;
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
    CDrawingDialog dialog;
    dialog.CreateFromTemplate(GetParam(), m_parent);

    const DialogFacts expected = FactsOf(reference);
    const DialogFacts made = FactsOf(dialog.Handle());
    ::DestroyWindow(reference);
    ASSERT_THAT(expected.items, Not(IsEmpty()));
    // Every drawn text stands for one of the dialog manager's windows, and every other window is made alike.
    EXPECT_EQ(WithoutDrawn(expected.items, dialog.DrawnTexts()).size(),
              expected.items.size() - dialog.DrawnTexts().size());
    EXPECT_THAT(made.items, ElementsAreArray(WithoutDrawn(expected.items, dialog.DrawnTexts())));
    EXPECT_EQ(made.defaultId, expected.defaultId);
}

// A dialog may be made wider than its template, and may place the items before they are made; those that the dialog
// manager has made are moved there.
TEST_P(Dialog, MakesItsItemsWhereItPlacesThem)
{
    constexpr int kWidth = 300; // in dialog units, wider than every template
    constexpr LONG kShift = 5;  // pixels to the right and down
    class CPlacingDialog : public win::CDialog {
    public:
        using CDialog::DrawnTexts;
        mutable LONG templateWidth = 0;

    private:
        int DialogWidth(int) const override { return kWidth; }
        void PlaceItems(HWND, std::span<win::ItemPlace> places, LONG width) const override
        {
            templateWidth = width;
            for (win::ItemPlace& place : places)
                ::OffsetRect(&place.bounds, kShift, kShift);
        }
    };
    const HWND reference =
        ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(GetParam()), m_parent, &PassiveProcedure, 0);
    ASSERT_NE(reference, nullptr);
    CPlacingDialog dialog;
    dialog.CreateFromTemplate(GetParam(), m_parent);

    std::vector<ItemFacts> expected = FactsOf(reference).items;
    RECT wide{0, 0, kWidth, 0};
    ::MapDialogRect(reference, &wide);
    const RECT templateClient = win::CWindow(reference).ClientRect();
    ::DestroyWindow(reference);
    for (ItemFacts& item : expected)
        ::OffsetRect(&item.place, kShift, kShift);
    EXPECT_EQ(dialog.templateWidth, templateClient.right);
    EXPECT_EQ(dialog.ClientRect().right, wide.right);
    EXPECT_EQ(dialog.ClientRect().bottom, templateClient.bottom);
    EXPECT_EQ(WithoutDrawn(expected, dialog.DrawnTexts()).size(), expected.size() - dialog.DrawnTexts().size());
    EXPECT_THAT(FactsOf(dialog.Handle()).items, ElementsAreArray(WithoutDrawn(expected, dialog.DrawnTexts())));
}

INSTANTIATE_TEST_SUITE_P(Templates, Dialog, Values(IDD_ITEMS, IDD_NO_FONT, IDD_CREATION_DATA, IDD_PICTURE));

TEST_F(Dialog, MakesAPictureThatStandsInPlaceOfAnItemsText)
{
    CDrawingDialog dialog;
    dialog.CreateFromTemplate(IDD_PICTURE, m_parent);

    // Made by the dialog itself, which draws the label, and showing the module's picture at its own size.
    EXPECT_EQ(dialog.DrawnTexts().size(), 1U);
    const auto picture = reinterpret_cast<HBITMAP>(dialog.Item(IDC_PICTURE).Send(STM_GETIMAGE, IMAGE_BITMAP));
    BITMAP facts{};
    ASSERT_TRUE(::GetObjectW(picture, sizeof facts, &facts));
    EXPECT_EQ(facts.bmWidth, 6);
    EXPECT_EQ(facts.bmHeight, 4);
}

TEST_F(Dialog, DrawsTheLabelsAndFramesThatNoCodeCanAddress)
{
    CDrawingDialog dialog;
    dialog.CreateFromTemplate(IDD_DRAWN, m_parent);

    std::vector<std::wstring> drawn;
    for (const win::DrawnText& text : dialog.DrawnTexts())
        drawn.push_back(text.text);
    EXPECT_THAT(drawn, ElementsAre(L"Label", L"Right", L"Group", L"Between"));
    EXPECT_TRUE(dialog.DrawnTexts()[2].frame);
    EXPECT_EQ(dialog.DrawnTexts()[1].format & (DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX),
              static_cast<UINT>(DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
    // The one with a tooltip, the one with a name and the one with a mnemonic keep their windows.
    std::vector<std::wstring> windows;
    for (const ItemFacts& item : FactsOf(dialog.Handle()).items)
        if (item.className == L"Static")
            windows.push_back(item.text);
    EXPECT_THAT(windows, ElementsAre(L"Caption|Tip", L"Named", L"&Mnemonic"));

    // Another module asks for them by message.
    const win::CWindow window(dialog.Handle());
    for (WPARAM index = 0; index < drawn.size(); ++index)
        EXPECT_EQ(reinterpret_cast<const wchar_t*>(window.Send(win::CDialog::DrawnTextQuery(), index)), drawn[index]);
    EXPECT_EQ(window.Send(win::CDialog::DrawnTextQuery(), drawn.size()), 0);
}

// A dialog gives each item that it makes, window or drawn, the caption that it makes of the template's text, and lists
// the windows with the texts that the template gave them; it tells another module which template it was made from.
TEST_F(Dialog, MakesItsItemsWithTheirCaptions)
{
    class CCaptioningDialog : public win::CDialog {
    public:
        using CDialog::DrawnTexts;
        std::vector<std::pair<std::wstring, std::wstring>> made; ///< window text and template text, as first seen

    private:
        std::wstring ItemCaption(const wchar_t* text) const override { return L"<" + std::wstring(text) + L">"; }
        void OnWindowCreated() override
        {
            for (const auto& [window, text] : TemplateItems())
                made.emplace_back(win::CWindow(window).Text(), text);
        }
    };
    CCaptioningDialog dialog;
    dialog.CreateFromTemplate(IDD_DRAWN, m_parent);

    std::vector<std::wstring> drawn;
    for (const win::DrawnText& text : dialog.DrawnTexts())
        drawn.push_back(text.text);
    EXPECT_THAT(drawn, ElementsAre(L"<Label>", L"<Right>", L"<Group>", L"<Between>"));
    EXPECT_THAT(dialog.made, Contains(std::pair<std::wstring, std::wstring>(L"<Caption|Tip>", L"Caption|Tip")));
    EXPECT_THAT(dialog.made, Contains(std::pair<std::wstring, std::wstring>(L"<&Mnemonic>", L"&Mnemonic")));
    EXPECT_EQ(dialog.made.size(), FactsOf(dialog.Handle()).items.size());
    EXPECT_EQ(win::CWindow(dialog.Handle()).Send(win::CDialog::TemplateQuery()), IDD_DRAWN);

    // Where the dialog manager makes the items, they show the template's texts, and no window is listed.
    CCaptioningDialog managed;
    managed.CreateFromTemplate(IDD_CREATION_DATA, m_parent);
    EXPECT_THAT(managed.made, IsEmpty());
    EXPECT_THAT(managed.DrawnTexts(), IsEmpty());
    const std::vector<ItemFacts> items = FactsOf(managed.Handle()).items;
    ASSERT_THAT(items, Not(IsEmpty()));
    for (const ItemFacts& item : items)
        EXPECT_EQ(item.text.find(L'<'), std::wstring::npos);
}

// A label between two sets of radio buttons ends the first set, whether or not it has a window.
TEST_F(Dialog, KeepsTheGroupsThatADrawnLabelEnds)
{
    const auto checks = [](HWND dialog) {
        const auto item = [&](int id) { return win::CWindow(::GetDlgItem(dialog, id)); };
        item(IDC_FIRST_A).Send(BM_CLICK);
        item(IDC_FIRST_B).Send(BM_CLICK);
        item(IDC_SECOND_B).Send(BM_CLICK);
        std::vector<LRESULT> states;
        for (const int id : {IDC_FIRST_A, IDC_SECOND_A, IDC_FIRST_B, IDC_SECOND_B})
            states.push_back(item(id).Send(BM_GETCHECK));
        return states;
    };
    const HWND reference =
        ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_DRAWN), m_parent, &PassiveProcedure, 0);
    ASSERT_NE(reference, nullptr);
    const std::vector<LRESULT> expected = checks(reference);
    ::DestroyWindow(reference);
    CDrawingDialog dialog;
    dialog.CreateFromTemplate(IDD_DRAWN, m_parent);
    EXPECT_EQ(checks(dialog.Handle()), expected);
    EXPECT_THAT(expected, ElementsAre(BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED));
}

// The client area as the dialog prints it, without its windows.
class CPrinted {
public:
    explicit CPrinted(HWND dialog) : m_client(win::CWindow(dialog).ClientRect())
    {
        const HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bitmap = ::CreateCompatibleBitmap(screen, m_client.right, m_client.bottom);
        ::ReleaseDC(nullptr, screen);
        m_previous = ::SelectObject(m_dc, m_bitmap);
        ::FillRect(m_dc, &m_client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        win::CWindow(dialog).Send(WM_PRINTCLIENT, m_dc, PRF_CLIENT);
    }
    ~CPrinted()
    {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    CPrinted(const CPrinted&) = delete;
    CPrinted& operator=(const CPrinted&) = delete;

    /// The dark pixels within the place, as far as it lies in the client area.
    int Inked(RECT place) const
    {
        ::IntersectRect(&place, &place, &m_client);
        int dark = 0;
        for (LONG y = place.top; y < place.bottom; ++y)
            for (LONG x = place.left; x < place.right; ++x)
                dark += GetRValue(::GetPixel(m_dc, x, y)) < 128 ? 1 : 0;
        return dark;
    }

private:
    RECT m_client;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// What the dialog draws shows, in the dialog's text colour, inside the place of the item.
TEST_F(Dialog, PaintsItsDrawnTextsWhereTheItemsWouldBe)
{
    CDrawingDialog dialog;
    dialog.CreateFromTemplate(IDD_DRAWN, m_parent);
    const CPrinted printed(dialog.Handle());
    for (const win::DrawnText& text : dialog.DrawnTexts())
        EXPECT_GT(printed.Inked(text.bounds), 0) << std::string(text.text.begin(), text.text.end());
    // Nothing is drawn between the label and its neighbour to the right.
    const RECT gap{dialog.DrawnTexts()[0].bounds.right, 0, dialog.DrawnTexts()[1].bounds.left,
                   dialog.DrawnTexts()[0].bounds.bottom};
    EXPECT_EQ(printed.Inked(gap), 0);
}

// The drawn texts move with the content when a page scrolls, as its windows do.
TEST_F(Dialog, ScrollsItsDrawnTextsWithTheContent)
{
    class CScrollingDialog : public win::CScrollDialog {
    public:
        using CScrollDialog::DrawnTexts;
    } dialog;
    dialog.CreateFromTemplate(IDD_DRAWN, m_parent);
    constexpr LONG kDown = 40;
    dialog.SetContentSize({1000, 1000});
    dialog.ScrollTo({0, kDown});
    ASSERT_EQ(dialog.ScrollOffset().y, kDown);
    const CPrinted printed(dialog.Handle());
    const win::DrawnText& between = dialog.DrawnTexts().back();
    RECT shown = between.bounds;
    ::OffsetRect(&shown, 0, -kDown);
    EXPECT_GT(printed.Inked(shown), 0);
}

// Wine's dialog manager leaves an item's help identifier unset; on Windows WM_HELP reports it.
TEST_F(Dialog, GivesAnItemTheHelpIdentifierOfItsTemplate)
{
    win::CDialog dialog;
    dialog.CreateFromTemplate(IDD_ITEMS, m_parent);
    EXPECT_EQ(::GetWindowContextHelpId(dialog.Item(IDC_FRAMED).Handle()), 77U);
    EXPECT_EQ(::GetWindowContextHelpId(dialog.Item(IDC_PLAIN).Handle()), 0U);
}

// The dialog answers for the items that it made itself, and must name the window that the window system would: also
// once an item has been made again, given another identifier, or taken away.
TEST_F(Dialog, FindsItsItemsAsTheWindowSystemDoes)
{
    win::CDialog dialog;
    dialog.CreateFromTemplate(IDD_ITEMS, m_parent);
    const auto expectSame = [&](int id) {
        EXPECT_EQ(dialog.Item(id).Handle(), ::GetDlgItem(dialog.Handle(), id)) << id;
    };
    for (const int id : {IDC_ENTRY, IDC_PLAIN, IDC_DEFAULT, IDC_LIST, IDC_BOX, IDC_BAR, IDC_FRAMED, IDC_OWN, IDC_CHECK})
        expectSame(id);
    ASSERT_NE(dialog.Item(IDC_ENTRY).Handle(), nullptr);

    const RECT place = dialog.Item(IDC_PLAIN).Bounds();
    ::DestroyWindow(dialog.Item(IDC_PLAIN).Handle());
    EXPECT_EQ(dialog.Item(IDC_PLAIN).Handle(), nullptr);
    const HWND again =
        ::CreateWindowExW(0, L"Button", L"Again", WS_CHILD, place.left, place.top, win::Width(place),
                          win::Height(place), dialog.Handle(), reinterpret_cast<HMENU>(IDC_PLAIN), nullptr, nullptr);
    EXPECT_EQ(dialog.Item(IDC_PLAIN).Handle(), again);

    const HWND entry = dialog.Item(IDC_ENTRY).Handle();
    ::SetWindowLongPtrW(entry, GWLP_ID, IDC_PLAIN + 100);
    EXPECT_EQ(dialog.Item(IDC_ENTRY).Handle(), nullptr);
    ::SetParent(dialog.Item(IDC_CHECK).Handle(), m_parent);
    EXPECT_EQ(dialog.Item(IDC_CHECK).Handle(), nullptr);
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
