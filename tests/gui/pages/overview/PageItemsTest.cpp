// A page makes the items of its template itself, and the widgets take over their places: what the user sees must be
// what the system's dialog manager makes of the same template, item by item, the labels and frames that the page draws
// in place of windows included.
#include "gui/pages/overview/CDashboardIds.h"
#include "platform/widgets/Inspection.h"
#include "platform/window/CDialog.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

struct ItemFacts {
    std::wstring className;
    int id;
    DWORD style;
    DWORD extendedStyle;
    RECT place;
    LONG fontHeight;
    std::wstring fontFace;

    bool operator==(const ItemFacts& other) const
    {
        return std::tie(className, id, style, extendedStyle, fontHeight, fontFace) ==
                   std::tie(other.className, other.id, other.style, other.extendedStyle, other.fontHeight,
                            other.fontFace) &&
               EqualRect(&place, &other.place);
    }
};

void PrintTo(const ItemFacts& item, std::ostream* out)
{
    *out << std::string(item.className.begin(), item.className.end()) << " " << item.id << std::hex << " style "
         << item.style << " ex " << item.extendedStyle << std::dec << " at " << item.place.left << "," << item.place.top
         << "," << item.place.right << "," << item.place.bottom << " font " << item.fontHeight;
}

/// The items in their order, without what a page changes as it works: shown, enabled, texts, and the widgets.
std::vector<ItemFacts> ItemsOf(HWND dialog)
{
    constexpr DWORD kChangedByPages = WS_VISIBLE | WS_DISABLED;
    std::vector<ItemFacts> items;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const win::CWindow item(child);
        if (lstrcmpiW(item.ClassName().c_str(), widgets::kWidgetWindowClass) == 0)
            continue;
        RECT place = item.Bounds();
        LOGFONTW font{};
        ::GetObjectW(item.GetFont(), sizeof font, &font);
        items.push_back({item.ClassName(), item.Id(), item.Style() & ~kChangedByPages,
                         static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_EXSTYLE)), place, font.lfHeight,
                         font.lfFaceName});
    }
    return items;
}

/// The template as the dialog manager makes it, with the common controls of the component's manifest.
class CSystemDialog {
public:
    CSystemDialog(HMODULE module, int templateId, HWND parent)
    {
        constexpr WORD kLibraryManifest = 2;
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.hModule = module;
        request.lpResourceName = MAKEINTRESOURCEW(kLibraryManifest);
        const HANDLE context = ::CreateActCtxW(&request);
        ULONG_PTR cookie = 0;
        const bool active = context != INVALID_HANDLE_VALUE && ::ActivateActCtx(context, &cookie);
        m_dialog = ::CreateDialogParamW(
            module, MAKEINTRESOURCEW(templateId), parent, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; },
            0);
        if (active)
            ::DeactivateActCtx(0, cookie);
        if (context != INVALID_HANDLE_VALUE)
            ::ReleaseActCtx(context);
    }
    ~CSystemDialog() { ::DestroyWindow(m_dialog); }
    CSystemDialog(const CSystemDialog&) = delete;
    CSystemDialog& operator=(const CSystemDialog&) = delete;

    HWND Handle() const { return m_dialog; }

private:
    HWND m_dialog = nullptr;
};

/// The places of the labels and frames that a page draws.
std::vector<RECT> DrawnPlaces(HWND dialog)
{
    std::vector<RECT> places;
    for (RECT place{}; win::CWindow(dialog).Send(win::CDialog::DrawnTextQuery(), places.size(), &place);)
        places.push_back(place);
    return places;
}

class PageItems : public Test, public test::CPageDriver {};

TEST_F(PageItems, AreThoseThatTheDialogManagerMakesOfTheTemplate)
{
    Show(ViewId::Dashboard);
    const HMODULE component = ::GetModuleHandleW(L"Trn610GUI.dll");
    ASSERT_NE(component, nullptr);
    const CSystemDialog reference(component, IDD_DASHBOARD, ::GetParent(Page().Handle()));
    ASSERT_NE(reference.Handle(), nullptr);

    std::vector<ItemFacts> expected = ItemsOf(reference.Handle());
    // Edits with a border, buttons, labels, group boxes: the template holds each kind that the pages use most.
    ASSERT_THAT(expected, SizeIs(Gt(20)));
    // Each drawn text stands where the dialog manager put a label or a frame that no code can address.
    const std::vector<RECT> drawn = DrawnPlaces(Page().Handle());
    EXPECT_THAT(drawn, SizeIs(Gt(10)));
    const std::size_t all = expected.size();
    std::erase_if(expected, [&](const ItemFacts& item) {
        return item.id == -1 && (item.className == L"Static" || item.className == L"Button") &&
               std::ranges::any_of(drawn, [&](const RECT& place) { return EqualRect(&place, &item.place); });
    });
    EXPECT_EQ(all - expected.size(), drawn.size());
    EXPECT_THAT(ItemsOf(Page().Handle()), ElementsAreArray(expected));
}

} // namespace
