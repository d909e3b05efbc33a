// A labelled entry field for one value, with a status icon that follows the text as it is typed, and its unit.
#pragma once

#include "gui/controls/CControlWindow.h"
#include "gui/controls/CFdtControlBase.h"
#include "gui/framework/validators/IValidator.h"

class CFdtTextControl : public CFdtControlBase {
public:
    CFdtTextControl(int controlId, const ControlContext& context);
    /// Windows that it was only given stay.
    ~CFdtTextControl() override;

    void Create() override;
    void Destroy() override;
    void SetLabel(const std::wstring& label) override { WriteWindowText(m_label.Handle(), label); }
    std::wstring GetTypeName() const override { return L"FdtTextControl"; }
    void Refresh() override;
    void Update(const xml::Node& data) override;
    void UpdateEnabled() override;

    void SetUnit(const std::wstring& unit) const { WriteWindowText(m_unit.Handle(), unit); }
    void SetValidator(std::unique_ptr<IValidator> validator) { m_validator = std::move(validator); }
    /// A negative length changes nothing; a text that is longer is cut.
    void SetStringLength(int length);
    void SetReadOnly(bool readOnly) const { m_field.Send(EM_SETREADONLY, readOnly); }
    /// Works over windows that exist already, such as the items of a dialog, in place of making its own; it then
    /// neither creates nor destroys any, and gives the field back when that goes.
    void AttachWindows(HWND label, HWND icon, HWND field, HWND unit);
    void ShowControl(bool show) const;
    HWND Field() const { return m_field.Handle(); }
    /// Of the validator, after the last check that it refused; empty after one that it passed.
    std::wstring GetValidationErrorText() const { return m_validationError; }

protected:
    std::vector<HWND> Windows() const override;
    virtual DWORD FieldStyle() const;
    /// Typed characters go through this; a character that it refuses is not inserted.
    virtual bool AcceptsCharacter(wchar_t) const { return true; }
    /// What a paste puts into the field in place of the clipboard's text; no value for the system's own paste.
    virtual std::optional<std::wstring> FilterPaste(const std::wstring&) const { return std::nullopt; }

private:
    win::Result OnFieldMessage(const win::Message& message);
    void OnEditCommand(int command) const;
    void Paste() const;
    void SetFieldText(const std::wstring& text);
    bool TruncateToLimit();
    bool Validate();
    bool IsModified() const;
    void UpdateStatus();
    void SendValue();

    std::unique_ptr<IValidator> m_validator;
    std::wstring m_validationError;
    win::CWindow m_label;
    win::CWindow m_unit;
    win::CWindow m_icon;
    CControlWindow m_field{[this](const win::Message& message) { return OnFieldMessage(message); }};
    bool m_attached = false;
    bool m_eventsBlocked = false;
    bool m_referenceKnown = false;
    std::wstring m_referenceValue;
    bool m_readOnly = false;
    int m_stringLength = -1;
};
