#include "platform/widgets/grid/CGrid.h"

#include "platform/widgets/drawing/Shape.h"

#include <commctrl.h>

#include <algorithm>

namespace widgets {
namespace {

constexpr int kListId = 1;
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

win::Result CGrid::CList::OnMessage(const win::Message& message)
{
    if (message.id == WM_KEYUP && message.wParam != VK_TAB && message.wParam != VK_SHIFT)
        Parent().Send(message.id, message.wParam, message.lParam);
    return CWindowBase::OnMessage(message);
}

void CGrid::OnCreated(bool)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    SetWindowLongPtrW(Handle(), GWL_EXSTYLE, WS_EX_CONTROLPARENT);
    m_list.CreateWindowOfClass(WC_LISTVIEWW, Handle(), ClientRect(),
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_OWNERDATA |
                                   LVS_SINGLESEL | LVS_NOSORTHEADER,
                               kListId);
    // Without a repaint of its own: the list was only just made, and is first drawn with the page.
    m_list.Send(WM_SETFONT, Parent().GetFont(), FALSE);
    m_list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP | LVS_EX_INFOTIP);

    MapNotify(kListId, LVN_GETDISPINFOW, [this](NMHDR& header) {
        const LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
        if ((item.mask & LVIF_TEXT) && RowOf(item.iItem) < GetRowCount() && item.iSubItem < GetColumnCount())
            lstrcpynW(item.pszText, GetCell(RowOf(item.iItem), item.iSubItem).c_str(), item.cchTextMax);
        return 0;
    });
    MapNotify(kListId, LVN_GETINFOTIPW, [this](NMHDR& header) {
        auto& tip = reinterpret_cast<NMLVGETINFOTIPW&>(header);
        if (tip.pszText && tip.cchTextMax > 0)
            lstrcpynW(tip.pszText, ClippedTexts(RowOf(tip.iItem)).c_str(), tip.cchTextMax);
        return 0;
    });
    MapNotify(kListId, NM_CUSTOMDRAW, [this](NMHDR& header) { return OnCustomDraw(header); });
    MapNotify(kListId, NM_CLICK, [this](NMHDR& header) {
        Choose(RowOf(reinterpret_cast<NMITEMACTIVATE&>(header).iItem));
        return 0;
    });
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
        const auto width = m_list.Send(LVM_GETSTRINGWIDTHW, 0, text.c_str()) + kCellMargins;
        if (width <= m_list.Send(LVM_GETCOLUMNWIDTH, column))
            continue;
        if (!texts.empty())
            texts += L'\n';
        texts += text;
    }
    return texts;
}

void CGrid::OnColumnsChanged()
{
    // Held while the columns change, the list lays out its headings and scroll bars once instead of for each column.
    m_list.Send(WM_SETREDRAW, FALSE);
    while (m_list.Send(LVM_DELETECOLUMN, 0)) {
    }
    // Room for the scroll bar is kept from the start, so that a growing list never needs a second one.
    int room = ClientRect().right - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXBORDER);
    for (int index = 0; index < GetColumnCount(); ++index) {
        const int following = GetColumnCount() - 1 - index;
        const int wanted = following == 0 ? room : GetColumnWidth(index) / kTwipsPerPixel;
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = std::max(kNarrowestColumn, std::min(wanted, room - following * kNarrowestColumn));
        column.pszText = const_cast<wchar_t*>(GetCell(0, index).c_str());
        m_list.Send(LVM_INSERTCOLUMNW, index, &column);
        room -= column.cx;
    }
    m_list.Send(WM_SETREDRAW, TRUE);
    m_list.Invalidate(false);
}

void CGrid::OnRowsChanged()
{
    const int items = GetRowCount() - 1;
    const auto shown = m_list.Send(LVM_GETITEMCOUNT);
    if (items < shown) {
        ShowRow(1);
        if (GetCurrentRow() >= GetRowCount())
            SetCurrentRow(0);
    }
    if (items != shown)
        m_list.Send(LVM_SETITEMCOUNT, items, LVSICF_NOSCROLL);
    m_list.Invalidate(false);
}

// As the list would be once emptied and filled again: with no row chosen, and seen from its top.
void CGrid::OnRowsReplaced()
{
    if (m_list.Send(LVM_GETITEMCOUNT) > 0) {
        SetCurrentRow(0);
        ShowRow(1);
    }
    OnRowsChanged();
}

int CGrid::GetCurrentRow() const
{
    return m_list.Exists() ? RowOf(static_cast<int>(m_list.Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED))) : 0;
}

void CGrid::SetCurrentRow(int row)
{
    constexpr int kEveryItem = -1;
    const bool exists = row > 0 && row < GetRowCount();
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = exists ? item.stateMask : 0;
    m_list.Send(LVM_SETITEMSTATE, exists ? ItemOf(row) : kEveryItem, &item);
    ShowRow(row);
}

void CGrid::ShowRow(int row)
{
    if (row > 0 && row < GetRowCount())
        m_list.Send(LVM_ENSUREVISIBLE, ItemOf(row), FALSE);
}

void CGrid::Choose(int row)
{
    if (row > 0)
        Raise(onRowChosen, row);
}

bool CGrid::OnInspect(Topic topic, const Inquiry& inquiry)
{
    if (topic == Topic::Grid && inquiry.index == 0)
        return Answer(inquiry, GridState{GetRowCount(), GetColumnCount(), GetCurrentRow(), m_list.Handle()});
    const int row = inquiry.group;
    const int column = inquiry.index;
    if (topic != Topic::GridCell || row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount())
        return false;

    RECT cell{LVIR_LABEL, column, 0, 0};
    m_list.Send(LVM_GETSUBITEMRECT, ItemOf(row), &cell);
    GridCellState state{{}, ToPoint(CentreOf(cell))};
    Copy(GetCell(row, column), state.text);
    return Answer(inquiry, state);
}

win::Result CGrid::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_KEYUP: Choose(GetCurrentRow()); return 0;
    case WM_SETFOCUS: m_list.Focus(); return 0;
    case WM_ENABLE: m_list.Enable(message.wParam); break;
    }
    return CWidget::OnMessage(message);
}

} // namespace widgets
