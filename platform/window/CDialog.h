// A modeless dialog made from a template resource of this module.
#pragma once

#include "platform/window/CDialogTemplate.h"
#include "platform/window/CWindowBase.h"
#include "platform/window/Gdi.h"

#include <exception>

namespace win {

class CDialog : public CWindowBase {
public:
    /// Creates the window and runs OnInitDialog. If either fails, no window is left and the exception passes on.
    void CreateFromTemplate(int templateId, HWND parent);

    /// The colour behind the dialog and its texts; the palette's page colour unless set.
    void SetBackground(COLORREF colour);
    /// Gives a static item a text colour of its own.
    void SetItemColour(int id, COLORREF colour);

    RECT DialogUnitsToPixels(RECT rect) const;

protected:
    virtual void OnInitDialog() {}
    Result OnMessage(const Message& message) override;

    /// Runs before OnInitDialog, for the bases between this class and the final one.
    virtual void OnWindowCreated() {}

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    Result OnItemColour(HDC dc, CWindow item) const;

    COLORREF m_background = 0;
    Brush m_backgroundBrush;
    std::map<int, COLORREF> m_itemColours;
    std::exception_ptr m_initFailure;
    const CDialogTemplate* m_creating = nullptr; ///< whose items WM_INITDIALOG creates
};

} // namespace win
