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

// Held while its columns or its rows change, the list lays out its headings and scroll bars once for all of them.
void CGrid::HoldLayout(const std::function<void()>& change)
{
    Send(WM_SETREDRAW, FALSE);
    change();
    Send(WM_SETREDRAW, TRUE);
    Invalidate(false);
}

void CGrid::MakeColumns()
{
    while (Send(LVM_DELETECOLUMN, 0)) {
    }
    m_wanted.clear();
    for (int index = 0; index < GetColumnCount(); ++index) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = kNarrowestColumn;
        column.pszText = const_cast<wchar_t*>(GetCell(0, index).c_str());
        Send(LVM_INSERTCOLUMNW, index, &column);
        m_wanted.push_back(GetColumnWidth(index) / kTwipsPerPixel);
    }
    FitColumns();
}

// The columns take the widths wanted of them as far as the list's width allows, and the last one whatever the others
// leave: the heading row ends at the list's edge, with no empty cell after it, and a list that grows a scroll bar
// needs no second one below. Within the list's own edge, which a template's list view has sunken and a list made in
// a placeholder plain, and beside the vertical scroll bar while there is one.
void CGrid::FitColumns()
{
    // Each width set here tells of itself again.
    if (std::exchange(m_fitting, true))
        return;
    const HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
    const int count = header ? std::min(Header_GetItemCount(header), static_cast<int>(m_wanted.size())) : 0;
    int room = ClientRect().right;
    for (int index = 0; index < count; ++index) {
        const int following = count - 1 - index;
        const int wanted = following == 0 ? room : m_wanted[index];
        const int width = std::max(kNarrowestColumn, std::min(wanted, room - following * kNarrowestColumn));
        if (width != Send(LVM_GETCOLUMNWIDTH, index))
            Send(LVM_SETCOLUMNWIDTH, index, MAKELPARAM(width, 0));
        room -= width;
    }
    m_fitting = false;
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
    if (items != shown)
        Send(LVM_SETITEMCOUNT, items, LVSICF_NOSCROLL);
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
    // The heading row is the list's own child, and tells it of a column's new width: one that the user has dragged
    // is the one wanted of the column from then on.
    case WM_NOTIFY: {
        const auto& change = message.Record<NMHEADERW>();
        if (!m_fitting && change.hdr.hwndFrom == reinterpret_cast<HWND>(Send(LVM_GETHEADER)) &&
            (change.hdr.code == HDN_ITEMCHANGEDW || change.hdr.code == HDN_ITEMCHANGEDA) && change.pitem &&
            (change.pitem->mask & HDI_WIDTH) && change.iItem >= 0 && change.iItem < std::ssize(m_wanted))
            m_wanted[change.iItem] = change.pitem->cxy;
        break;
    }
    // The list's width within its edge changes as its vertical scroll bar comes and goes.
    case WM_SIZE: {
        const LRESULT result = DefaultProcessing(message);
        FitColumns();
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
