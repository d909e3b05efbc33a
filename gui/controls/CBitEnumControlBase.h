// A 32-bit value shown as a label, a status icon and a column of check boxes, one for each bit or mask that it names.
#pragma once

#include "gui/controls/CControlWindow.h"
#include "gui/controls/CFdtControlBase.h"
#include "gui/framework/validators/IValidator.h"

#include <cstdint>
#include <memory>

/// One check box: its text, and the bit number or mask that it stands for.
struct BitEnumEntry {
    std::wstring label;
    std::uint32_t value = 0;
    std::wstring tooltip; ///< kept with the entry, and not shown
};

class CBitEnumControlBase : public CFdtControlBase {
public:
    void SetEntries(const std::vector<BitEnumEntry>& entries);
    void SetValidator(std::unique_ptr<IValidator> validator) { m_validator = std::move(validator); }

    void Create() override;
    /// The check boxes go with the object, the label and the icon with the page.
    void Destroy() override {}
    void SetLabel(const std::wstring& label) override { WriteWindowText(m_label.Handle(), label); }
    void Refresh() override;
    void Update(const xml::Node& data) override;
    void UpdateEnabled() override;

    std::uint32_t GetValue() const { return m_value; }
    HWND CheckBox(std::size_t index) const;

protected:
    CBitEnumControlBase(int controlId, const ControlContext& context, bool entriesAreBitNumbers);
    std::vector<HWND> Windows() const override;

private:
    struct Row {
        BitEnumEntry entry;
        std::unique_ptr<CControlWindow> box;
    };

    std::uint32_t MaskOf(const BitEnumEntry& entry) const;
    bool IsChecked(const BitEnumEntry& entry) const;
    void OnClicked(const Row& row);
    void OnBitChanged(std::uint32_t mask, bool checked);
    void UpdateCheckBoxes() const;
    void EnableCheckBoxes(bool enable) const;
    bool Validate();
    bool IsModified() const { return IsMarkedModified() || (m_referenceKnown && m_reference != m_value); }
    void UpdateStatus();

    bool m_entriesAreBitNumbers;
    win::CWindow m_label;
    win::CWindow m_icon;
    std::uint32_t m_value = 0;
    std::uint32_t m_reference = 0;
    bool m_eventsBlocked = false;
    bool m_referenceKnown = false;
    std::vector<Row> m_rows;
    std::unique_ptr<IValidator> m_validator;
    std::wstring m_validationError;
};

/// Each entry names a bit by its number, counted modulo 32.
class CFdtBitEnumControl : public CBitEnumControlBase {
public:
    CFdtBitEnumControl(int controlId, const ControlContext& context) : CBitEnumControlBase(controlId, context, true) {}
    std::wstring GetTypeName() const override { return L"FdtBitEnumControl"; }
    void SetBits(const std::vector<BitEnumEntry>& bits) { SetEntries(bits); }
};

/// Each entry names a mask, shown checked when all of its bits are set.
class CFdtBitEnumeratedControl : public CBitEnumControlBase {
public:
    CFdtBitEnumeratedControl(int controlId, const ControlContext& context)
        : CBitEnumControlBase(controlId, context, false)
    {
    }
    std::wstring GetTypeName() const override { return L"FdtBitEnumeratedControl"; }
    void SetBitEnumerators(const std::vector<BitEnumEntry>& entries) { SetEntries(entries); }
};
