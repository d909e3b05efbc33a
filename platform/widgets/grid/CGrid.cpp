#include "platform/widgets/grid/CGrid.h"

#include "platform/widgets/drawing/Shape.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace widgets {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kNarrowestColumn = 60;
// What a list view leaves on either side of a cell's text.
constexpr int kCellMargins = 12;

// The list view's items are the rows below the headings.
constexpr int ItemOf(int row)
{
    return row - 1;
}

constexpr int RowOf(int item)
{
    return item + 1;
}

// The widths of columns in a room: each the width wanted of it as far as the columns after it keep their narrowest,
// the last whatever the others leave.
std::vector<int> Fitted(const std::vector<int>& wanted, int room)
{
    std::vector<int> widths;
    for (int index = 0; index < std::ssize(wanted); ++index) {
        const int following = static_cast<int>(std::ssize(wanted)) - 1 - index;
        const int width = following == 0 ? room : std::min(wanted[index], room - following * kNarrowestColumn);
        widths.push_back(std::max(kNarrowestColumn, width));
        room -= widths.back();
    }
    return widths;
}

// Sets a flag for as long as it lives, however its scope ends.
class CHeld {
public:
    explicit CHeld(bool& flag) : m_flag(flag), m_before(std::exchange(flag, true)) {}
    ~CHeld() { m_flag = m_before; }
    CHeld(const CHeld&) = delete;
    CHeld& operator=(const CHeld&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

} // namespace

const CWidget::SystemControl* CGrid::BuiltOn() const
{
    static constexpr SystemControl kListView{WC_LISTVIEWW, GRID_LIST_STYLE};
    return &kListView;
}

void CGrid::OnCreated(bool)
{
    // Without a repaint: the list is drawn first with the page. The list makes its heading row now.
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
         LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP | LVS_EX_INFOTIP);
}

win::Result CGrid::OnNotify(NMHDR& header)
{
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        const LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
        if ((item.mask & LVIF_TEXT) && RowOf(item.iItem) < GetRowCount() && item.iSubItem < GetColumnCount())
            lstrcpynW(item.pszText, GetCell(RowOf(item.iItem), item.iSubItem).c_str(), item.cchTextMax);
        return 0;
    }
    case LVN_GETINFOTIPW: {
        auto& tip = reinterpret_cast<NMLVGETINFOTIPW&>(header);
        if (tip.pszText && tip.cchTextMax > 0)
            lstrcpynW(tip.pszText, ClippedTexts(RowOf(tip.iItem)).c_str(), tip.cchTextMax);
        return 0;
    }
    case NM_CUSTOMDRAW: return OnCustomDraw(header);
    case NM_CLICK: Choose(RowOf(reinterpret_cast<NMITEMACTIVATE&>(header).iItem)); return 0;
    default: return win::kUnhandled;
    }
}

// The system's selection fades almost away without the focus, just when the user edits what belongs to the row.
LRESULT CGrid::OnCustomDraw(NMHDR& header) const
{
    auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(header);
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || RowOf(static_cast<int>(draw.nmcd.dwItemSpec)) != GetCurrentRow())
        return CDRF_DODEFAULT;
    draw.nmcd.uItemState &= ~CDIS_SELECTED;
    draw.clrText = palette::kText;
    draw.clrTextBk = palette::kSelection;
    return CDRF_NEWFONT;
}

std::wstring CGrid::ClippedTexts(int row) const
{
    std::wstring texts;
    if (row <= 0 || row >= GetRowCount())
        return texts;
    for (int column = 0; column < GetColumnCount(); ++column) {
        const std::wstring& text = GetCell(row, column);
        const auto width = Send(LVM_GETSTRINGWIDTHW, 0, text.c_str()) + kCellMargins;
        if (width <= Send(LVM_GETCOLUMNWIDTH, column))
            continue;
        if (!texts.empty())
            texts += L'\n';
        texts += text;
    }
    return texts;
}

// A heading's text.
void CGrid::OnColumnsChanged()
{
    HoldLayout([this] { MakeColumns(); });
}

void CGrid::OnTableReplaced()
{
    HoldLayout([this] {
        MakeColumns();
        ForgetRows();
        CountRows();
    });
    if (!IsShown())
        Show();
}

void CGrid::OnRowsChanged()
{
    CountRows();
    Invalidate(false);
}

// As the list would be once emptied and filled again: with no row chosen, and seen from its top.
void CGrid::OnRowsReplaced()
{
    ForgetRows();
    OnRowsChanged();
}

// A list view lays out its scroll bars within the messages that change its rows, its drawing or its size, and
// resizes itself for each bar that comes or goes. A column widened in the midst of that leaves it a horizontal bar,
// and with it a vertical one that the rows would not need; so the columns are fitted once it is done.
template <class Change>
void CGrid::ThenFit(const Change& change)
{
    if (m_layingOut) {
        change(); // the outer change fits
        return;
    }
    {
        const CHeld layingOut(m_layingOut);
        change();
    }
    FitColumns();
}

// Held while its columns or its rows change, the list lays out its headings and scroll bars once for all of them.
// However the change ends, it draws again.
void CGrid::HoldLayout(const std::function<void()>& change)
{
    Send(WM_SETREDRAW, FALSE);
    try {
        change();
    } catch (...) {
        Send(WM_SETREDRAW, TRUE);
        Invalidate(false);
        throw;
    }
    ThenFit([this] { Send(WM_SETREDRAW, TRUE); });
    Invalidate(false);
}

// Each column is made at the width that it will keep, beside the scroll bar that the rows will bring: a list view lays
// out its headings again for every width that changes. What may fail comes before the list changes.
void CGrid::MakeColumns()
{
    std::vector<int> wanted;
    for (int index = 0; index < GetColumnCount(); ++index)
        wanted.push_back(GetColumnWidth(index) / kTwipsPerPixel);
    std::vector<int> widths = Fitted(wanted, Room());

    const CHeld fitting(m_fitting);
    while (Send(LVM_DELETECOLUMN, 0)) {
    }
    for (int index = 0; index < std::ssize(widths); ++index) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = widths[index];
        column.pszText = const_cast<wchar_t*>(GetCell(0, index).c_str());
        Send(LVM_INSERTCOLUMNW, index, &column);
    }
    m_wanted = std::move(wanted);
    m_shown = std::move(widths);
}

// The list's width within its own edge, which a template's list view has sunken and a list made in a placeholder
// plain, without the vertical scroll bar unless the rows are more than its height shows. And no wider than the list
// is now: it lays out a horizontal scroll bar before it lets its vertical one go, and columns wider than itself would
// keep both. They widen once the bar has gone.
int CGrid::Room() const
{
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    const int now = static_cast<int>(ClientRect().right);
    const int whole = now + ((Style() & WS_VSCROLL) ? scrollBar : 0);
    const bool scrolls = GetRowCount() - 1 > Send(LVM_GETCOUNTPERPAGE);
    return std::min(now, whole - (scrolls ? scrollBar : 0));
}

// The heading row ends at the list's edge, with no empty cell after it, and a list that grows a scroll bar needs no
// second one below.
void CGrid::FitColumns()
{
    // Each width set here tells of itself again.
    if (m_fitting)
        return;
    const CHeld fitting(m_fitting);
    const std::vector<int> widths = Fitted(m_wanted, Room());
    for (int index = 0; index < std::ssize(m_shown); ++index) {
        if (widths[index] != m_shown[index])
            Send(LVM_SETCOLUMNWIDTH, index, MAKELPARAM(widths[index], 0));
    }
}

void CGrid::ForgetRows()
{
    if (Send(LVM_GETITEMCOUNT) > 0) {
        SetCurrentRow(0);
        ShowRow(1);
    }
}

void CGrid::CountRows()
{
    const int items = GetRowCount() - 1;
    const auto shown = Send(LVM_GETITEMCOUNT);
    if (items < shown) {
        ShowRow(1);
        if (GetCurrentRow() >= GetRowCount())
            SetCurrentRow(0);
    }
    if (items == shown)
        return;
    // Narrowed before a scroll bar comes, so that the list never needs one below.
    FitColumns();
    ThenFit([&] { Send(LVM_SETITEMCOUNT, items, LVSICF_NOSCROLL); });
}

int CGrid::GetCurrentRow() const
{
    return Exists() ? RowOf(static_cast<int>(Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED))) : 0;
}

void CGrid::SetCurrentRow(int row)
{
    constexpr int kEveryItem = -1;
    const bool exists = row > 0 && row < GetRowCount();
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = exists ? item.stateMask : 0;
    Send(LVM_SETITEMSTATE, exists ? ItemOf(row) : kEveryItem, &item);
    ShowRow(row);
}

void CGrid::ShowRow(int row)
{
    if (row > 0 && row < GetRowCount())
        Send(LVM_ENSUREVISIBLE, ItemOf(row), FALSE);
}

void CGrid::Choose(int row)
{
    if (row > 0)
        Raise(onRowChosen, row);
}

bool CGrid::OnInspect(Topic topic, const Inquiry& inquiry)
{
    if (topic == Topic::Grid && inquiry.index == 0)
        return Answer(inquiry, GridState{GetRowCount(), GetColumnCount(), GetCurrentRow(), Handle()});
    const int row = inquiry.group;
    const int column = inquiry.index;
    if (topic != Topic::GridCell || row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount())
        return false;

    RECT cell{LVIR_LABEL, column, 0, 0};
    Send(LVM_GETSUBITEMRECT, ItemOf(row), &cell);
    GridCellState state{{}, ToPoint(CentreOf(cell))};
    Copy(GetCell(row, column), state.text);
    return Answer(inquiry, state);
}

win::Result CGrid::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case win::Reflected(WM_NOTIFY):
        if (const win::Result result = OnNotify(message.Record<NMHDR>()))
            return result;
        break;
    // The heading row is the list's own child, and tells it of every width that a column takes: one that the user has
    // dragged is the one wanted of the column from then on, and the columns after it take what it leaves.
    case WM_NOTIFY: {
        const auto& change = message.Record<NMHEADERW>();
        if ((change.hdr.code != HDN_ITEMCHANGEDW && change.hdr.code != HDN_ITEMCHANGEDA) || !change.pitem ||
            !(change.pitem->mask & HDI_WIDTH) || change.iItem < 0 || change.iItem >= std::ssize(m_shown) ||
            change.hdr.hwndFrom != reinterpret_cast<HWND>(Send(LVM_GETHEADER)))
            break;
        m_shown[change.iItem] = change.pitem->cxy;
        if (m_fitting)
            break;
        m_wanted[change.iItem] = change.pitem->cxy;
        const LRESULT result = DefaultProcessing(message);
        if (change.iItem + 1 < std::ssize(m_shown))
            FitColumns();
        return result;
    }
    // The list's width within its edge changes as its vertical scroll bar comes and goes, and as it is resized.
    case WM_SIZE: {
        LRESULT result = 0;
        ThenFit([&] { result = DefaultProcessing(message); });
        return result;
    }
    // A list view does not tell when the key with which the user moved to a row is let go.
    case WM_KEYUP:
        if (message.wParam != VK_TAB && message.wParam != VK_SHIFT)
            Choose(GetCurrentRow());
        break;
    }
    return CWidget::OnMessage(message);
}

} // namespace widgets
