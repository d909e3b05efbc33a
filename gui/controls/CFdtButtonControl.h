// A push button of a generic page; a click tells the edit model which button it was.
#pragma once

#include "gui/controls/CSingleWindowControl.h"

class CFdtButtonControl : public CSingleWindowControl {
public:
    CFdtButtonControl(int controlId, const ControlContext& context);

    void Create() override;
    std::wstring GetTypeName() const override { return L"FdtButtonControl"; }
    void Refresh() override { UpdateEnabled(); }
    /// Of the button's element, and later of its ControlData: the tooltip and the enabled flag.
    void Update(const xml::Node& data) override;

protected:
    win::Result OnWindowMessage(const win::Message& message) override;
};
