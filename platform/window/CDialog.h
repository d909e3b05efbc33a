// A modeless dialog made from a template resource of this module.
#pragma once

#include "platform/window/CDialogTemplate.h"
#include "platform/window/CWindowBase.h"
#include "platform/window/Gdi.h"

#include <exception>
#include <vector>

namespace win {

class CDialog : public CWindowBase {
public:
    /// Creates the window and runs OnInitDialog. If either fails, no window is left and the exception passes on.
    /// Given its bounds in the parent, the dialog takes them before it makes its items, so that showing it there later
    /// moves nothing: a dialog moved with its items costs the window system as much again as showing it.
    void CreateFromTemplate(int templateId, HWND parent, const RECT* bounds = nullptr);

    /// The colour behind the dialog and its texts; the palette's page colour unless set.
    void SetBackground(COLORREF colour);
    /// Gives a static item a text colour of its own.
    void SetItemColour(int id, COLORREF colour);
    /// Shows the picture, which the caller keeps, in an owner-drawn button (BS_OWNERDRAW): on the dialog's background,
    /// without a frame, and in greys while the button is disabled, as every disabled item looks.
    void SetItemPicture(int id, HBITMAP picture);

    RECT DialogUnitsToPixels(RECT rect) const;

    /// The item of that identifier, found without asking the window system for the items that the dialog made.
    CWindow Item(int id) const;

    /// Asks a dialog for a text that it draws in place of an item: wParam is the index, and lParam null or a RECT* that
    /// takes the item's place in the content. The answer points to the text, valid while the dialog lives and the
    /// texts stay, or is 0 past the last.
    static UINT DrawnTextQuery();
    /// Asks the same of the text at index wParam: TRUE when it is the caption of a frame.
    static UINT DrawnFrameQuery();
    /// Asks a dialog for the identifier of the template that it was made from, so that a benchmark can have the
    /// system's dialog manager make the same.
    static UINT TemplateQuery();

protected:
    virtual void OnInitDialog() {}
    Result OnMessage(const Message& message) override;

    /// Runs before OnInitDialog, for the bases between this class and the final one.
    virtual void OnWindowCreated() {}

    /// The width in dialog units that the dialog is made with, from the one that its template gives it.
    virtual int DialogWidth(int templateWidth) const { return templateWidth; }
    /// Changes the places of the template's items before they are made, for the width in pixels that the template
    /// gives the dialog (see CDialogTemplate::CreateItems). Runs before the dialog's window is ours.
    virtual void PlaceItems(HWND /*dialog*/, std::span<ItemPlace> /*places*/, LONG /*templateWidth*/) const {}

    /// The labels and frames of the template that the dialog draws itself; a base may put their final texts in
    /// before they are first shown.
    std::vector<DrawnText>& DrawnTexts() { return m_drawnTexts; }
    /// What an item of the template shows of the text that the template gives it, for the items and texts that the
    /// dialog makes itself; by default that text. Runs before OnWindowCreated.
    virtual std::wstring ItemCaption(const wchar_t* text) const { return text; }
    /// The windows that the dialog made of its template's items, until OnInitDialog has run; none when the system's
    /// dialog manager made them, as it does for a template that we leave to it.
    const std::vector<TemplateItem>& TemplateItems() const { return m_templateItems; }
    /// The size of the client area that the template gives the dialog, in pixels, whatever bounds it was made with.
    SIZE TemplateSize() const { return m_templateSize; }
    /// Where the content's origin lies in the client area; moves as the content scrolls.
    virtual POINT ContentOrigin() const { return {0, 0}; }

private:
    struct ItemWindow {
        int id;
        HWND window;
    };

    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    Result OnItemColour(HDC dc, CWindow item) const;
    bool DrawItemPicture(const DRAWITEMSTRUCT& item) const;
    void DrawTexts(HDC dc) const;
    void RememberItems();

    COLORREF m_background = 0;
    Brush m_backgroundBrush;
    std::map<int, COLORREF> m_itemColours;
    std::map<int, HBITMAP> m_itemPictures;
    std::vector<DrawnText> m_drawnTexts;
    std::vector<TemplateItem> m_templateItems;
    std::vector<ItemWindow> m_itemWindows; ///< sorted by identifier
    std::exception_ptr m_initFailure;
    const CDialogTemplate* m_creating = nullptr; ///< whose items WM_INITDIALOG creates
    const RECT* m_bounds = nullptr;              ///< that WM_INITDIALOG gives the dialog
    SIZE m_templateSize{};
    int m_templateId = 0;
};

} // namespace win
