// A labelled calendar date, written as ISO text (year-month-day), with a drop-down month calendar.
#pragma once

#include "gui/controls/CControlWindow.h"
#include "gui/controls/CFdtControlBase.h"
#include "gui/framework/validators/IValidator.h"

#include <optional>

class CFdtDatePickerControl : public CFdtControlBase {
public:
    CFdtDatePickerControl(int controlId, const ControlContext& context);

    void Create() override;
    void Destroy() override;
    void SetLabel(const std::wstring& label) override { WriteWindowText(m_label.Handle(), label); }
    std::wstring GetTypeName() const override { return L"FdtDatePickerControl"; }
    void Refresh() override {}
    void Update(const xml::Node& data) override;
    void UpdateEnabled() override { m_picker.Enable(IsEnabledFlagSet() && IsEditAllowed()); }

    void SetValidator(std::unique_ptr<IValidator> validator) { m_validator = std::move(validator); }
    HWND Picker() const { return m_picker.Handle(); }
    std::wstring GetDateText() const;

    /// No value for a text that does not begin with a date in that form.
    static std::optional<SYSTEMTIME> ParseIsoDate(const std::wstring& text);
    static std::wstring FormatIsoDate(const SYSTEMTIME& date);

protected:
    std::vector<HWND> Windows() const override { return {m_label.Handle(), m_icon.Handle(), m_picker.Handle()}; }

private:
    win::Result OnPickerMessage(const win::Message& message);
    /// The user has chosen a date, in the calendar or by typing.
    void OnDateChosen();
    bool Validate();
    void UpdateStatus();
    void RaiseGenericSet();

    std::unique_ptr<IValidator> m_validator;
    std::wstring m_validationError;
    win::CWindow m_label;
    win::CWindow m_icon;
    CControlWindow m_picker{[this](const win::Message& message) { return OnPickerMessage(message); }};
    bool m_eventsBlocked = false;
    bool m_dropped = false;        ///< the calendar is open
    bool m_typedChange = false;    ///< changed in the field, and not yet reported
    std::wstring m_unreadableDate; ///< the value that the DTM gave and that is no date
};
