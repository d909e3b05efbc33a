// A heading of a generic page: its text in bold, and an etched line that fills the rest of its width.
#pragma once

#include "gui/controls/CSingleWindowControl.h"
#include "platform/window/Gdi.h"

class CFdtCaptionControl : public CSingleWindowControl {
public:
    CFdtCaptionControl(int controlId, const ControlContext& context);

    void Create() override;
    void SetLabel(const std::wstring& label) override;
    std::wstring GetTypeName() const override { return L"FdtCaptionControl"; }
    void SetLocation(int x, int y) override;
    HWND Separator() const { return m_separator.Handle(); }

    /// The etched line: a shadow row at the middle of the rectangle and a highlight row below it, on the background
    /// of the page, so that the line seems to be cut into it.
    static void DrawSeparator(HDC dc, const RECT& client, COLORREF background = ::GetSysColor(COLOR_3DFACE));

private:
    void LayOutSeparator();

    win::Font m_boldFont;
    CControlWindow m_separator;
};
