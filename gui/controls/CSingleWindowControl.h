// The base of the kinds that consist of one window: their geometry is that window's.
#pragma once

#include "gui/controls/CControlWindow.h"
#include "gui/controls/CFdtControlBase.h"

class CSingleWindowControl : public CFdtControlBase {
public:
    CSingleWindowControl(int controlId, const ControlContext& context) : CFdtControlBase(controlId, context) {}

    void Destroy() override { m_window.Destroy(); }
    void SetLabel(const std::wstring& label) override { WriteWindowText(m_window.Handle(), label); }
    void Refresh() override {}
    /// Enabled while its flag is set and the user may edit.
    void UpdateEnabled() override { m_window.Enable(IsEnabledFlagSet() && IsEditAllowed()); }
    HWND Window() const { return m_window.Handle(); }

protected:
    std::vector<HWND> Windows() const override { return {m_window.Handle()}; }
    /// The window's messages come here first.
    virtual win::Result OnWindowMessage(const win::Message&) { return win::kUnhandled; }
    /// At the top left of the page, with the control's size.
    void CreateWindowOfKind(const wchar_t* className, DWORD style, DWORD extendedStyle = 0);

    CControlWindow m_window{[this](const win::Message& message) { return OnWindowMessage(message); }};
};
