/*
 * Shows a drop-down list between a label with status icon and a unit text, and keeps it in step
 * with the application. Data comes in by two paths: Update applies an XML element, while Refresh
 * raises a get event and applies what the controller put into it. A user's pick goes the other
 * way, as a set event from OnSelectionChanged. All three end by recomputing the status icon,
 * unless Update is cut short by an exception. List rows and m_choices share one numbering, so both
 * are refilled together in SetChoices.
 */
#include "gui/controls/CFdtComboBoxControl.h"

#include "common/CConversions.h"
#include "gui/controls/CBlockEvents.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/events/CComboBoxGetEvent.h"
#include "gui/framework/events/CComboBoxSetEvent.h"

namespace {

constexpr int kListWidth = 150;
constexpr int kListHeight = 24;

} // namespace

CFdtComboBoxControl::CFdtComboBoxControl(int controlId, const ControlContext& context)
    : CFdtControlBase(controlId, context)
{
    MutableMetrics() = LabelledMetrics(context.labelWidth, kListWidth, kListHeight);
}

void CFdtComboBoxControl::Create()
{
    m_label = CreateLabel();
    m_icon = CreateStatusIcon();
    const ControlMetrics& metrics = Metrics();
    m_list.Create(
        WC_COMBOBOXW, Page().GetHwnd(), win::MakeRect(MainWindowLeft(), 0, metrics.controlWidth, metrics.controlHeight),
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
        WS_EX_CLIENTEDGE);
    m_unit = CreateUnit();
}

void CFdtComboBoxControl::Destroy()
{
    // The list is left out here because it is a CControlWindow, which has its own Destroy.
    for (const HWND window : {m_label.Handle(), m_icon.Handle(), m_unit.Handle()})
        DestroyIfWindow(window);
    m_list.Destroy();
}

std::vector<HWND> CFdtComboBoxControl::Windows() const
{
    return {m_label.Handle(), m_icon.Handle(), m_list.Handle(), m_unit.Handle()};
}

void CFdtComboBoxControl::SetChoices(const CChoiceEntry& choices)
{
    m_choices = choices;
    m_list.Send(CB_RESETCONTENT);
    // The list is created without CBS_SORT, so row n stays choice n. Selection() can therefore be
    // used directly as an index into m_choices.
    for (int position = 0; position < m_choices.GetCount(); ++position)
        m_list.Send(CB_ADDSTRING, 0, m_choices.GetAt(position).caption.c_str());
}

bool CFdtComboBoxControl::IsModified() const
{
    // Either source is enough: the mark from the data, or a selection that differs from the
    // reference taken in Refresh. With reference 2 and row 3 selected the control counts as
    // modified; picking row 2 again ends that, unless the mark is set.
    return IsMarkedModified() || (m_referenceKnown && m_referenceIndex != Selection());
}

void CFdtComboBoxControl::UpdateStatus()
{
    ShowStatus(m_icon.Handle(), {.readOnly = m_readOnly, .modified = IsModified()});
}

void CFdtComboBoxControl::UpdateEnabled()
{
    m_list.Enable(IsEnabledFlagSet() && !m_readOnly && IsEditAllowed());
}

void CFdtComboBoxControl::Update(const xml::Node& data)
{
    const CBlockEvents block(m_eventsBlocked);
    try {
        // Forgets the reference of the last Refresh, so that after an update only the "modified"
        // attribute decides until a new reference arrives.
        m_referenceKnown = false;
        m_referenceIndex = CChoiceEntry::kNoSelection;
        m_readOnly = false;

        // Data without a ChoiceCollection keeps the present choices; an empty collection clears
        // them.
        if (data.Select(L".//ChoiceCollection")) {
            CChoiceEntry choices;
            for (const xml::Node& choice : data.SelectAll(L".//Choice"))
                choices.Append({choice.Attribute(L"caption"), choice.Attribute(L"tag")});
            if (!(choices == m_choices))
                SetChoices(choices);
        }

        ReadAvailable(data);
        const std::optional<std::wstring> value = data.FindAttribute(L"value");
        // Needs ReadAvailable and the new choices first. An unavailable control shows no selection
        // even when the data carries a value.
        Select(IsAvailable() && value ? m_choices.SelectByTag(*value) : CChoiceEntry::kNoSelection);

        ReadSemanticError(data);
        ReadTooltip(data, m_list.Handle());
        ReadUnit(data, m_unit.Handle());
        SetEnabledFlag(ReadEnabled(data));
        UpdateEnabled();

        const std::optional<std::wstring> visible = data.FindAttribute(L"visible");
        // A missing attribute means visible, so an update without it shows a control that was
        // hidden before.
        const bool shown = !visible || CConversions::to_bool(*visible);
        for (const HWND window : Windows())
            win::CWindow(window).Show(shown);

        ReadModified(data);
        UpdateStatus();
    } catch (const std::exception&) {
        // What was applied stays; the page's other controls are updated all the same.
    }
}

void CFdtComboBoxControl::Refresh()
{
    const CBlockEvents block(m_eventsBlocked);
    CComboBoxGetEvent event(MakeSource());
    // The event starts with the present state, so a handler that leaves a field alone hands that
    // state back.
    event.available = m_list.IsEnabled();
    event.choices = m_choices;
    event.unit = ReadWindowText(m_unit.Handle());
    if (Raise(event)) {
        SetUnit(event.unit);
        m_readOnly = event.readOnly;
        m_list.Enable(event.available && IsEnabledFlagSet() && !m_readOnly && IsEditAllowed());
        if (event.choices) {
            if (!(*event.choices == m_choices))
                SetChoices(*event.choices);
            // Taken over separately, because SetChoices is skipped when the choices compare equal.
            m_choices.SetSelectedIndex(event.choices->GetSelectedIndex());
        }
        Select(m_choices.GetSelectedIndex());
        if (event.valueGiven) {
            m_referenceKnown = true;
            m_referenceIndex = m_choices.GetSelectedIndex();
        }
    } else {
        // An event that nobody handled leaves the list without selection and disabled, but keeps
        // its rows.
        Select(CChoiceEntry::kNoSelection);
        m_list.Enable(false);
    }
    UpdateStatus();
}

void CFdtComboBoxControl::OnSelectionChanged()
{
    if (m_eventsBlocked)
        return;
    const int index = Selection();
    CComboBoxSetEvent event(MakeSource(), m_choices.GetAt(index), index);
    Raise(event);
    // Must follow Raise, which may have stored a refusal as the semantic error that the icon then
    // shows.
    UpdateStatus();
}

void CFdtComboBoxControl::OnDropDown() const
{
    const RECT bounds = m_list.Bounds();
    // The height of a drop-down combo box includes its opened list, so it is set just before
    // opening. With -1 the message returns the height of the selection field: 18 pixels give 7 *
    // 18 = 126.
    const auto rowHeight = static_cast<int>(m_list.Send(CB_GETITEMHEIGHT, -1));
    ::SetWindowPos(m_list.Handle(), nullptr, 0, 0, bounds.right - bounds.left, kVisibleRows * rowHeight,
                   SWP_NOMOVE | SWP_NOZORDER);
}

win::Result CFdtComboBoxControl::OnListMessage(const win::Message& message)
{
    if (message.id != win::Reflected(WM_COMMAND))
        return win::kUnhandled;
    switch (message.CommandCode()) {
    case CBN_SELCHANGE: OnSelectionChanged(); return 0;
    case CBN_DROPDOWN: OnDropDown(); return 0;
    default: return win::kUnhandled;
    }
}
