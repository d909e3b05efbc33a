// A labelled drop-down list of choices, each a caption that the user reads and a tag that the system uses.
#pragma once

#include "gui/controls/CControlWindow.h"
#include "gui/controls/CFdtControlBase.h"
#include "gui/framework/CChoiceEntry.h"

class CFdtComboBoxControl : public CFdtControlBase {
public:
    CFdtComboBoxControl(int controlId, const ControlContext& context);

    void Create() override;
    void Destroy() override;
    void SetLabel(const std::wstring& label) override { WriteWindowText(m_label.Handle(), label); }
    std::wstring GetTypeName() const override { return L"FdtComboBoxControl"; }
    void Refresh() override;
    void Update(const xml::Node& data) override;
    void UpdateEnabled() override;

    void SetUnit(const std::wstring& unit) const { WriteWindowText(m_unit.Handle(), unit); }
    /// Refills the list, which then has no selection.
    void SetChoices(const CChoiceEntry& choices);
    HWND List() const { return m_list.Handle(); }

protected:
    std::vector<HWND> Windows() const override;

private:
    // Multiplied by the row height in OnDropDown to size the opened list.
    static constexpr int kVisibleRows = 7;

    win::Result OnListMessage(const win::Message& message);
    void OnSelectionChanged();
    void OnDropDown() const;
    void Select(int index) const { m_list.Send(CB_SETCURSEL, index); }
    int Selection() const { return static_cast<int>(m_list.Send(CB_GETCURSEL)); }
    bool IsModified() const;
    void UpdateStatus();

    win::CWindow m_label;
    win::CWindow m_unit;
    win::CWindow m_icon;
    // The handler captures this, so the control must stay at its address while the list can still
    // receive messages; the factory creates it on the heap.
    CControlWindow m_list{[this](const win::Message& message) { return OnListMessage(message); }};
    // While set, OnSelectionChanged raises no event. Update and Refresh hand it to a CBlockEvents
    // for their whole run.
    bool m_eventsBlocked = false;
    // True once a Refresh has delivered a value; Update resets it. Until then m_referenceIndex
    // takes no part in IsModified.
    bool m_referenceKnown = false;
    int m_referenceIndex = CChoiceEntry::kNoSelection;
    // Keeps the list disabled even when the enabled flag is set, and ranks above errors and
    // modification in the status.
    bool m_readOnly = false;
    CChoiceEntry m_choices;
};
