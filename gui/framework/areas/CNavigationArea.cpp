#include "gui/framework/areas/CNavigationArea.h"

#include "gui/framework/IApplicationView.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/ResourceIcons.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CSelection.h"
#include "platform/window/Geometry.h"
#include "platform/window/Palette.h"

#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace {

constexpr int kLevelCount = static_cast<int>(StatusLevel::NotAvailable) + 1;
constexpr int kItemHeight = 20;
constexpr int kIndent = 12;

} // namespace

void CNavigationArea::Create(HWND parent)
{
    CreateWindowOfClass(WC_TREEVIEWW, parent, {},
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | TVS_HASBUTTONS |
                            TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    ::SetWindowTheme(m_hwnd, L"Explorer", nullptr);
    Send(TVM_SETBKCOLOR, 0, win::palette::kPanel);
    Send(TVM_SETTEXTCOLOR, 0, win::palette::kText);
    Send(TVM_SETLINECOLOR, 0, win::palette::kLine);
    Send(TVM_SETINDENT, kIndent);
    Send(TVM_SETITEMHEIGHT, std::max<LRESULT>(kItemHeight, Send(TVM_GETITEMHEIGHT)));

    // An image's index is its status level.
    m_stateImages.reset(::ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, kLevelCount, 0));
    ::ImageList_SetImageCount(m_stateImages.get(), kLevelCount);
    for (int level = 0; level < kLevelCount; ++level)
        ::ImageList_ReplaceIcon(m_stateImages.get(), level, GetResourceIcon(IconOf(static_cast<StatusLevel>(level))));
    if (m_showImages)
        Send(TVM_SETIMAGELIST, TVSIL_NORMAL, m_stateImages.get());
}

HTREEITEM CNavigationArea::Relative(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

std::vector<HTREEITEM> CNavigationArea::Children(HTREEITEM parent) const
{
    std::vector<HTREEITEM> children;
    for (HTREEITEM item = parent ? Relative(parent, TVGN_CHILD) : FirstItem(); item; item = Relative(item, TVGN_NEXT))
        children.push_back(item);
    return children;
}

CNavigationEntry* CNavigationArea::AddEntry(ViewId view, const std::wstring& label, HTREEITEM parent,
                                            HTREEITEM insertAfter)
{
    TVINSERTSTRUCTW insertion{};
    insertion.hParent = parent ? parent : TVI_ROOT;
    insertion.hInsertAfter = insertAfter ? insertAfter : TVI_LAST;
    insertion.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insertion.item.pszText = const_cast<wchar_t*>(label.c_str());
    insertion.item.lParam = static_cast<LPARAM>(view);
    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insertion));
    if (!item)
        return nullptr;
    CNavigationEntry& entry = m_entries.insert_or_assign(item, CNavigationEntry{view, item}).first->second;
    Fit(FittingWidth(item, label));
    return &entry;
}

namespace {

std::wstring TextOf(HWND tree, HTREEITEM item)
{
    wchar_t text[256] = {};
    TVITEMW record{};
    record.mask = TVIF_TEXT;
    record.hItem = item;
    record.pszText = text;
    record.cchTextMax = std::size(text);
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
    return text;
}

int ExtentOf(HWND tree, const std::wstring& text)
{
    const win::CClientDC dc(tree);
    // A tree that was given no font draws with the one it chose itself, which it answers all the same.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(tree, WM_GETFONT, 0, 0));
    const win::CSelection selection(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

} // namespace

// The tree places an entry's text by its depth alone: where the first top-level entry's text begins and how much
// room it takes beyond its extent hold for every entry, including those in closed branches, which it does not place.
int CNavigationArea::FittingWidth(HTREEITEM item, const std::wstring& text) const
{
    const HTREEITEM first = FirstItem();
    RECT firstText{};
    std::memcpy(&firstText, &first, sizeof first); // the tree takes the item in the rectangle's first bytes
    if (!first || !Send(TVM_GETITEMRECT, TRUE, &firstText))
        return 0;
    const int margins = win::Width(firstText) - ExtentOf(m_hwnd, TextOf(m_hwnd, first));
    int depth = 0;
    for (HTREEITEM parent = Relative(item, TVGN_PARENT); parent; parent = Relative(parent, TVGN_PARENT))
        ++depth;
    const int textStart =
        firstText.left + ::GetScrollPos(m_hwnd, SB_HORZ) + depth * static_cast<int>(Send(TVM_GETINDENT));
    return textStart + ExtentOf(m_hwnd, text) + margins + ::GetSystemMetrics(SM_CXVSCROLL);
}

int CNavigationArea::FittingWidth() const
{
    int widest = 0;
    for (const HTREEITEM item : std::views::keys(m_entries))
        widest = std::max(widest, FittingWidth(item, TextOf(m_hwnd, item)));
    return widest;
}

void CNavigationArea::Fit(int width)
{
    if (width <= m_fittingWidth)
        return;
    m_fittingWidth = width;
    if (onWider)
        onWider(width);
}

bool CNavigationArea::RemoveEntry(HTREEITEM item)
{
    if (!m_entries.contains(item) || Relative(item, TVGN_CHILD))
        return false;
    // Moving away first keeps the next page from being opened in the middle of the deletion.
    if (item == SelectedItem()) {
        const HTREEITEM parent = Relative(item, TVGN_PARENT);
        SelectItem(parent ? parent : Relative(item, TVGN_PREVIOUS));
    }
    if (m_entries.erase(item))
        Send(TVM_DELETEITEM, 0, item);
    return true;
}

void CNavigationArea::RemoveChildren(HTREEITEM item)
{
    if (!m_entries.contains(item))
        return;
    for (const HTREEITEM child : Children(item)) {
        RemoveChildren(child);
        RemoveEntry(child);
    }
}

void CNavigationArea::RemoveAll()
{
    m_entries.clear();
    m_fittingWidth = 0;
    Send(TVM_DELETEITEM, 0, TVI_ROOT);
}

HTREEITEM CNavigationArea::FindItem(ViewId view) const
{
    const auto found = std::ranges::find(m_entries, view, [](const auto& pair) { return pair.second.view; });
    return found != m_entries.end() ? found->first : nullptr;
}

CNavigationEntry* CNavigationArea::FindEntryByTag(const std::wstring& tag)
{
    const auto found = std::ranges::find(m_entries, tag, [](const auto& pair) { return pair.second.tag; });
    return found != m_entries.end() ? &found->second : nullptr;
}

CNavigationEntry* CNavigationArea::GetEntry(HTREEITEM item)
{
    const auto found = m_entries.find(item);
    return found != m_entries.end() ? &found->second : nullptr;
}

bool CNavigationArea::SelectView(ViewId view)
{
    const HTREEITEM item = FindItem(view);
    if (item)
        SelectItem(item);
    return item != nullptr;
}

void CNavigationArea::ShowSelection(ViewId view)
{
    if (const CNavigationEntry* selected = GetEntry(SelectedItem()); selected && selected->view == view)
        return;
    // A view that the tree does not hold, such as a page that another one leads to, clears the selection: the entry
    // that stayed selected would name another page than the one shown. The tree that selects an entry by itself
    // as it gets the focus opens nothing (OnSelectionChanged).
    const HTREEITEM item = FindItem(view);
    const HTREEITEM previous = SelectedItem();
    if (!item && !previous)
        return;
    const bool wasSilent = std::exchange(m_selectionIsSilent, true);
    if (!item || IsWhollyShown(item)) {
        // Nothing scrolls: the tree paints the two entries whose selection changed, with the page. Holding its drawing
        // would cost more than that, as the window system paints the whole tree and its frame again when it may draw.
        SelectItem(item);
    } else {
        // An entry out of sight scrolls the tree, which paints itself at once as it scrolls, before the page is even
        // drawn; with its drawing held it is painted once, together with the page. The drawing is held by the window
        // system alone: the tree itself would lay out every entry anew when it may draw again, which costs more than
        // the painting.
        ::DefWindowProcW(m_hwnd, WM_SETREDRAW, FALSE, 0);
        SelectItem(item);
        ::DefWindowProcW(m_hwnd, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
    m_selectionIsSilent = wasSilent;
}

bool CNavigationArea::ItemRect(HTREEITEM item, RECT& line) const
{
    *reinterpret_cast<HTREEITEM*>(&line) = item;
    return Send(TVM_GETITEMRECT, FALSE, &line) != 0;
}

bool CNavigationArea::IsWhollyShown(HTREEITEM item) const
{
    RECT line{};
    return ItemRect(item, line) && line.top >= 0 && line.bottom <= ClientRect().bottom;
}

void CNavigationArea::ExpandBelow(HTREEITEM parent, UINT action) const
{
    for (const HTREEITEM item : Children(parent)) {
        Send(TVM_EXPAND, action, item);
        ExpandBelow(item, action);
    }
}

void CNavigationArea::ExpandAll()
{
    ExpandBelow(nullptr, TVE_EXPAND);
    if (const HTREEITEM selected = SelectedItem())
        Send(TVM_ENSUREVISIBLE, 0, selected);
}

void CNavigationArea::CollapseAll()
{
    // The tree moves the selection out of a closing branch, which is no wish to see another page.
    const bool wasSilent = std::exchange(m_selectionIsSilent, true);
    ExpandBelow(nullptr, TVE_COLLAPSE);
    m_selectionIsSilent = wasSilent;
}

void CNavigationArea::ShowImages(bool show)
{
    if (std::exchange(m_showImages, show) == show)
        return;
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, show ? m_stateImages.get() : nullptr);
    if (show) {
        UpdateItemState(FirstItem(), true);
        // The icons stand before the texts.
        Fit(FittingWidth());
    }
}

void CNavigationArea::RefreshStates()
{
    if (m_showImages)
        UpdateItemState(FirstItem(), false);
}

StatusLevel CNavigationArea::ShownLevel(HTREEITEM item) const
{
    TVITEMW record{};
    record.mask = TVIF_IMAGE;
    record.hItem = item;
    Send(TVM_GETITEMW, 0, &record);
    return static_cast<StatusLevel>(record.iImage);
}

bool CNavigationArea::UpdateItemState(HTREEITEM item, bool force)
{
    const CNavigationEntry* entry = GetEntry(item);
    const IApplicationView* view = entry ? m_controller.FindView(entry->view) : nullptr;
    if (!view)
        return false;

    bool childChanged = false;
    StatusLevel highest = view->GetStatus();
    for (const HTREEITEM child : Children(item)) {
        childChanged |= UpdateItemState(child, force);
        highest = std::max(highest, ShownLevel(child));
    }
    const StatusLevel level = childChanged ? highest : view->GetStatus();
    if (level == ShownLevel(item))
        return force;

    TVITEMW record{};
    record.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    record.hItem = item;
    record.iImage = record.iSelectedImage = static_cast<int>(level);
    Send(TVM_SETITEMW, 0, &record);
    return true;
}

void CNavigationArea::OnSelectionChanged(const NMTREEVIEWW& change)
{
    // A tree without a selection, as while a page without an entry is shown, selects its first entry in sight itself
    // when it gains the focus. That is nobody's choice: it must neither take the user away from the page nor mark
    // another page as the one shown, and is taken back.
    if (!m_selecting && change.action == TVC_UNKNOWN && !change.itemOld.hItem && change.itemNew.hItem) {
        SelectItem(nullptr);
        return;
    }
    if (const CNavigationEntry* entry = GetEntry(change.itemNew.hItem); entry && !m_selectionIsSilent)
        m_controller.ActivateView(entry->view);
}

bool CNavigationArea::OnKeyWithoutSelection(WPARAM key) const
{
    constexpr WPARAM kMovingKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_PRIOR, VK_NEXT};
    if (SelectedItem() || std::ranges::find(kMovingKeys, key) == std::end(kMovingKeys))
        return false;
    // The tree would not move from nothing; the first entry in sight is where a move begins, and opens as any other.
    if (const HTREEITEM first = Relative(nullptr, TVGN_FIRSTVISIBLE))
        SelectItem(first);
    return true;
}

// Under Wine the tree sets its scroll bars again whenever it paints, and the window system draws them anew each time,
// some 3 ms, more than the entries cost: every page whose opening moves the selection paid it. Where the bars change,
// as entries come, go, open or close, or the tree scrolls, the tree sets them then and there; as it paints they stand
// as they are. So it paints with them taken out of its style, which the window system then leaves undrawn, and gets
// them back unchanged; the tree is not told of a change of its style that lasts only while it paints.
LRESULT CNavigationArea::PaintEntries(const win::Message& message)
{
    const DWORD bars = Style() & (WS_VSCROLL | WS_HSCROLL);
    if (!bars)
        return DefaultProcessing(message);
    m_barsTakenOut = bars;
    ::SetWindowLongW(m_hwnd, GWL_STYLE, static_cast<LONG>(Style() & ~bars));
    const LRESULT result = DefaultProcessing(message);
    // A bar that the tree showed anew as it painted is in the style already, with its frame drawn.
    if ((Style() & bars) != bars)
        ::SetWindowLongW(m_hwnd, GWL_STYLE, static_cast<LONG>(Style() | bars));
    m_barsTakenOut = 0;
    return result;
}

// The window system asks for the frame with nearly every paint of the entries, also where only rows of entries
// changed. Only where the part to draw reaches outside the client area, where the bars stand, as when the tree is
// uncovered, are the bars drawn with the frame: left undrawn there, they would show whatever stood there before.
bool CNavigationArea::FrameToDrawReachesBars(WPARAM region) const
{
    RECT client = ClientRect();
    ::MapWindowPoints(m_hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT whole = ScreenRect();
    const win::Region outside(::CreateRectRgnIndirect(&whole));
    const win::Region inside(::CreateRectRgnIndirect(&client));
    int kind = ::CombineRgn(outside.get(), outside.get(), inside.get(), RGN_DIFF);
    // A region of 1 is the whole frame; any other is the part to draw, in screen coordinates.
    constexpr WPARAM kWholeFrame = 1;
    if (kind != NULLREGION && region != kWholeFrame)
        kind = ::CombineRgn(outside.get(), outside.get(), reinterpret_cast<HRGN>(region), RGN_AND);
    return kind != NULLREGION && kind != ERROR;
}

LRESULT CNavigationArea::PaintFrameWithBars(const win::Message& message)
{
    const DWORD bars = m_barsTakenOut;
    ::SetWindowLongW(m_hwnd, GWL_STYLE, static_cast<LONG>(Style() | bars));
    const LRESULT result = DefaultProcessing(message);
    ::SetWindowLongW(m_hwnd, GWL_STYLE, static_cast<LONG>(Style() & ~bars));
    return result;
}

// A frame measured while the entries paint, as when the tree shows or hides a bar as it paints, keeps the room of the
// bars taken out, as the window system leaves it for a bar in the style: measured without it, the client area would
// reach under the bar that the style gets back. Putting them into the style for it would change the style twice more.
LRESULT CNavigationArea::MeasureFrameWithBars(const win::Message& message)
{
    const LRESULT result = DefaultProcessing(message);
    RECT& client = message.wParam ? message.Record<NCCALCSIZE_PARAMS>().rgrc[0] : message.Record<RECT>();
    const DWORD missing = m_barsTakenOut & ~Style();
    if ((missing & WS_VSCROLL) && win::Width(client) >= ::GetSystemMetrics(SM_CXVSCROLL))
        client.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    if ((missing & WS_HSCROLL) && win::Height(client) > ::GetSystemMetrics(SM_CYHSCROLL))
        client.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    return result;
}

// Under Wine an entry's rectangle ends on its last row of pixels, elsewhere just below it; the tree's height of a line
// is the same on both.
int CNavigationArea::EntriesHeight() const
{
    RECT first{};
    RECT last{};
    const HTREEITEM lastItem = Relative(nullptr, TVGN_LASTVISIBLE);
    if (!lastItem || !ItemRect(FirstItem(), first) || !ItemRect(lastItem, last))
        return 0;
    return static_cast<int>(last.top - first.top + Send(TVM_GETITEMHEIGHT));
}

// Under Wine the tree measures its open entries one pixel short, and so takes entries that overflow it by a single
// pixel for fitting: it shows no vertical scroll bar and takes no scroll message, so that the last entry never comes
// wholly into sight. Told a client one pixel lower in just that case, it shows the bar and scrolls as at
// any other overflow; both heights hold the same number of whole lines, so it counts as many entries in sight.
int CNavigationArea::HeightToTell(int height) const
{
    return EntriesHeight() == height + 1 ? height - 1 : height;
}

// The tree shows and hides its bars in the middle of its own work, which sizes its client anew while it still holds to
// what it decided with the height told before: a new width alone keeps the height told, so that it stays of one mind,
// and its entries' new height is told once it is done (TellHeightAgainIfDue).
LRESULT CNavigationArea::Resize(const win::Message& message)
{
    const int height = HIWORD(message.lParam);
    if (height != m_height) {
        m_height = height;
        m_toldHeight = HeightToTell(height);
    }
    return DefaultProcessing({message.id, message.wParam, MAKELPARAM(LOWORD(message.lParam), m_toldHeight)});
}

// Entries that come, go, open or close change the height to tell; once the tree is done with them, a size told again
// lets it lay out its bars anew. That costs a paint of the whole tree, which only a change into or out of the overflow
// by one pixel pays.
void CNavigationArea::TellHeightAgainIfDue()
{
    const RECT client = ClientRect();
    const int toTell = HeightToTell(client.bottom);
    if (m_height < 0 || (client.bottom == m_height && toTell == m_toldHeight))
        return;
    m_height = client.bottom;
    m_toldHeight = toTell;
    DefaultProcessing({WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, m_toldHeight)});
}

void CNavigationArea::SelectItemUnderPointer() const
{
    const DWORD position = ::GetMessagePos();
    TVHITTESTINFO hit{{GET_X_LPARAM(position), GET_Y_LPARAM(position)}, 0, nullptr};
    ::ScreenToClient(m_hwnd, &hit.pt);
    if (Send(TVM_HITTEST, 0, &hit) && (hit.flags & TVHT_ONITEM))
        SelectItem(hit.hItem);
}

win::Result CNavigationArea::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_HELP: m_controller.ShowHelp(ViewId{}, message.Record<HELPINFO>().dwContextId); return TRUE;
    case WM_DESTROY: m_entries.clear(); break;
    case WM_KEYDOWN:
        if (OnKeyWithoutSelection(message.wParam))
            return 0;
        break;
    case WM_PAINT: return PaintEntries(message);
    case WM_SIZE:
        if (message.wParam == SIZE_RESTORED)
            return Resize(message);
        break;
    case TVM_INSERTITEMW:
    case TVM_DELETEITEM:
    case TVM_EXPAND:
    case TVM_SETITEMHEIGHT: {
        const LRESULT result = DefaultProcessing(message);
        TellHeightAgainIfDue();
        return result;
    }
    case WM_NCPAINT:
        if (m_barsTakenOut && FrameToDrawReachesBars(message.wParam))
            return PaintFrameWithBars(message);
        break;
    case WM_NCCALCSIZE:
        if (m_barsTakenOut)
            return MeasureFrameWithBars(message);
        break;
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        if (m_barsTakenOut)
            return 0;
        break;
    case win::Reflected(WM_NOTIFY):
        if (message.Record<NMHDR>().code == TVN_SELCHANGEDW)
            OnSelectionChanged(message.Record<NMTREEVIEWW>());
        else if (message.Record<NMHDR>().code == TVN_ITEMEXPANDEDW) // by the user
            TellHeightAgainIfDue();
        else if (message.Record<NMHDR>().code == NM_RCLICK)
            SelectItemUnderPointer();
        return 0;
    }
    return CWindowBase::OnMessage(message);
}
