/*
 * Builds a status bar of eight fixed panes and a message pane that takes the rest, and turns
 * states into an icon and a text for them. A state is looked up in a constant table and handed to
 * Present; a word from an information document is first turned into a state, so both ways end in
 * the same setter. The message pane goes its own way, through SetStatusText, which compares with
 * the last text and repaints later. Create must come first, since the other methods send messages
 * to its window.
 */
#include "gui/framework/areas/CStatusArea.h"

#include "gui/framework/XmlUtilities.h"

#include <commctrl.h>

#include <array>
#include <utility>

namespace {

constexpr int kStatusBarId = 59393;
constexpr int kIconPane = 24;
// The index is the Pane value. There is no entry for kMessage, so Present must not be called with
// that pane.
constexpr std::array kPaneWidths = {120, kIconPane, 140, kIconPane, kIconPane, kIconPane, kIconPane, kIconPane};

template <class State>
struct Row {
    State state;
    CStatusArea::Display display;
    // Compared only when a row is looked up by word; tables without words are searched by state
    // alone.
    const wchar_t* word = L"";
};

// The first row of each table also serves whatever the table does not know.
constexpr Row<ConnectionState> kConnectionRows[] = {
    {ConnectionState::Offline, {IconId::Disconnected, TextId::Disconnected}},
    {ConnectionState::Online, {IconId::Connected, TextId::Connected}, L"Online"},
    {ConnectionState::GoingOnline, {IconId::Connecting}, L"GoingOnline"},
    {ConnectionState::GoingOffline, {IconId::Disconnecting}, L"GoingOffline"},
    {ConnectionState::Aborted, {IconId::ConnectionAborted}, L"Aborted"},
};

constexpr Row<DataSetState> kDataSetRows[] = {
    {DataSetState::Default, {IconId::None, TextId::DefaultDataSet}},
    {DataSetState::ValidModified, {IconId::Modified, TextId::ValidModified}, L"validModified"},
    {DataSetState::InvalidModified, {IconId::Invalid, TextId::InvalidModified}, L"invalidModified"},
    {DataSetState::AllDataLoaded, {IconId::None, TextId::AllDataLoaded}, L"allDataLoaded"},
};

// The empty display of the first row blanks the pane when there is no lock to show.
constexpr Row<LockState> kLockRows[] = {
    {LockState::None, {}},
    {LockState::DataSet, {IconId::DataSet, TextId::DataSet}},
    {LockState::DataSetLocked, {IconId::DataSetLocked, TextId::DataSetLocked}},
    {LockState::Device, {IconId::Device, TextId::Device}},
    {LockState::DeviceLocked, {IconId::DeviceLocked, TextId::DeviceLocked}},
};

constexpr Row<DeviceStatus> kDeviceStatusRows[] = {
    {DeviceStatus::None, {}},
    {DeviceStatus::Failure, {IconId::Failure, TextId::Failure}},
    {DeviceStatus::FunctionalCheck, {IconId::FunctionalCheck, TextId::FunctionalCheck}},
    {DeviceStatus::OffSpecification, {IconId::OffSpecification, TextId::OffSpecification}},
    {DeviceStatus::MaintenanceRequired, {IconId::MaintenanceRequired, TextId::MaintenanceRequired}},
    {DeviceStatus::Ok, {IconId::DeviceOk, TextId::Ok}},
};

// The key's type picks the comparison at compile time: a State is compared with the state,
// anything else with the word. Words must match exactly, case included: "Online" finds its row,
// while "online" falls through to the first one, Offline.
template <class State, std::size_t N, class Key>
const Row<State>& Find(const Row<State> (&rows)[N], const Key& key)
{
    for (const Row<State>& row : rows) {
        if constexpr (std::is_same_v<Key, State>) {
            if (row.state == key)
                return row;
        } else if (key == row.word) {
            return row;
        }
    }
    return rows[0];
}

} // namespace

void CStatusArea::Create(HWND parent)
{
    // A new bar shows no message; a text kept from an earlier window would make SetStatusText skip
    // the same text as already shown.
    m_message.clear();
    CreateWindowOfClass(STATUSCLASSNAMEW, parent, {},
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SBARS_TOOLTIPS, kStatusBarId);
    // The bar has chosen its height; from here on the frame's layout places it.
    Send(WM_SIZE);
    // Must be measured before the next line adds the styles that stop the bar from sizing and
    // placing itself.
    m_height = win::Height(ScreenRect());
    ModifyStyle(SBARS_SIZEGRIP, CCS_NORESIZE | CCS_NOPARENTALIGN);

    struct {
        int horizontal, vertical, betweenParts;
    } borders{};
    Send(SB_GETBORDERS, 0, &borders);
    // Right edges, not widths. With 2 pixels between parts the first three are 120, 120 + 2 + 24 =
    // 146 and 146 + 2 + 140 = 288.
    std::array<int, kPaneWidths.size() + 1> edges{kPaneWidths.front()};
    for (std::size_t pane = 1; pane < kPaneWidths.size(); ++pane)
        edges[pane] = edges[pane - 1] + borders.betweenParts + kPaneWidths[pane];
    // An edge of -1 lets the message pane reach the right end of the bar.
    edges.back() = -1;
    Send(SB_SETPARTS, edges.size(), edges.data());
}

void CStatusArea::Present(Pane pane, const Display& display) const
{
    const std::wstring text = display.text ? m_texts.GetText(*display.text) : L"";
    const bool wide = kPaneWidths[pane] > kIconPane;
    // Text and tooltip are both sent each time, one of them empty, so that nothing of the previous
    // display remains. A display without a text empties both.
    Send(SB_SETTEXTW, pane, wide ? text.c_str() : L"");
    Send(SB_SETTIPTEXTW, pane, wide ? L"" : text.c_str());
    Send(SB_SETICON, pane, GetResourceIcon(display.icon));
}

// The bar would paint a changed part at once, before the page that set the text has been shown; it paints it with
// the page instead.
void CStatusArea::SetStatusText(const std::wstring& text)
{
    // The new text is stored and the old one compared in one step; an unchanged text causes no
    // drawing.
    if (std::exchange(m_message, text) == text)
        return;
    // Holding the drawing drops what waits to be painted, which must be painted all the same.
    RECT waiting{};
    const bool pending = ::GetUpdateRect(m_hwnd, &waiting, FALSE);
    Send(WM_SETREDRAW, FALSE);
    Send(SB_SETTEXTW, kMessage, text.c_str());
    Send(WM_SETREDRAW, TRUE);
    if (pending)
        ::InvalidateRect(m_hwnd, &waiting, FALSE);
    RECT part{};
    // Only marks the message part as out of date; the next WM_PAINT draws it, and the other panes
    // are not repainted for it.
    if (Send(SB_GETRECT, kMessage, &part))
        ::InvalidateRect(m_hwnd, &part, FALSE);
}

void CStatusArea::SetConnectionState(ConnectionState state)
{
    Present(kConnection, Find(kConnectionRows, state).display);
}

void CStatusArea::SetDataSetState(DataSetState state)
{
    Present(kDataSet, Find(kDataSetRows, state).display);
}

void CStatusArea::SetLockState(LockState state)
{
    Present(kLock, Find(kLockRows, state).display);
}

void CStatusArea::SetDeviceStatus(DeviceStatus status)
{
    Present(kDeviceStatus, Find(kDeviceStatusRows, status).display);
}

void CStatusArea::SetCommunicating(bool communicating)
{
    // The default Display takes both the icon and the tooltip away again.
    Present(kCommunicating, communicating ? Display{IconId::Busy, TextId::Communicating} : Display{});
}

void CStatusArea::SetConnectionStateText(const std::wstring& state)
{
    // A word that the table does not know arrives here as Offline, the state of the first row.
    SetConnectionState(Find(kConnectionRows, state).state);
}

void CStatusArea::SetDataSetStateText(const std::wstring& state)
{
    SetDataSetState(Find(kDataSetRows, state).state);
}

void CStatusArea::ShowDtmInfo(const xml::Document& info)
{
    // Each value is taken by itself: one that comes back empty leaves its pane as it was, so a
    // document may report only part of the state.
    if (const std::wstring state = GetXmlNodeValue(info, L"//@state"); !state.empty())
        SetConnectionStateText(state);
    if (const std::wstring state = GetXmlNodeValue(info, L"//@dataSetState"); !state.empty())
        SetDataSetStateText(state);
    if (const std::wstring flag = GetXmlNodeValue(info, L"//@isCommunicating"); !flag.empty())
        SetCommunicating(flag == L"1");
}
