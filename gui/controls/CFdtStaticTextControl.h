// A text between the fields of a generic page, wrapped at words.
#pragma once

#include "gui/controls/CSingleWindowControl.h"
#include "platform/window/Gdi.h"

class CFdtStaticTextControl : public CSingleWindowControl {
public:
    CFdtStaticTextControl(int controlId, const ControlContext& context);

    void Create() override;
    std::wstring GetTypeName() const override { return L"FdtStaticTextControl"; }
    /// Only a label changes it.
    void Update(const xml::Node& data) override;
    void UpdateEnabled() override {}

private:
    win::Font m_font;
};
