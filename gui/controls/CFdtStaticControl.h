// A caption band of a generic page: a fixed 400 by 20 pixel green gradient with the label in bold.
#pragma once

#include "gui/controls/CGradientStatic.h"
#include "gui/controls/CSingleWindowControl.h"

class CFdtStaticControl : public CSingleWindowControl {
public:
    static constexpr COLORREF kStartColour = RGB(32, 151, 64);
    static constexpr COLORREF kEndColour = RGB(140, 200, 90);

    using CSingleWindowControl::CSingleWindowControl;

    void Create() override;
    std::wstring GetTypeName() const override { return L"FdtStaticControl"; }
    /// Only the user's permission counts; the band has no flag of its own.
    void UpdateEnabled() override { m_window.Enable(IsEditAllowed()); }

protected:
    win::Result OnWindowMessage(const win::Message& message) override;

private:
    CGradientStatic m_painter;
};
