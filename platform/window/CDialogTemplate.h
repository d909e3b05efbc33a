// A dialog template of this module, taken apart into the dialog and its items, so that we create the items ourselves.
//
// The dialog manager creates each item by its class name, and for a name the system looks up the common controls'
// module again at every window, which costs more than the window itself. We create the items as the dialog manager
// would, in their order, with their font, but by class atom (CVisualStyles::ClassOf).
//
// A label or a group's frame whose identifier is IDC_STATIC gets no window at all: no code can address it, and on a
// page such items are a third of the windows. The dialog draws them (DrawnText) instead.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win {

/// A text of the template that the dialog draws where the item would have been.
struct DrawnText {
    RECT bounds; ///< in pixels, within the dialog's content
    std::wstring text;
    UINT format; ///< of DrawTextW, as the static control would draw the text
    bool frame;  ///< of a group: an etched frame that carries the text in its top edge
};

/// An item that the dialog made a window of, with the text that the template gives it.
struct TemplateItem {
    HWND window;
    const wchar_t* text; ///< in the module's resource
};

/// What an item shows of the text that the template gives it.
using CaptionOf = std::function<std::wstring(const wchar_t* text)>;

class CDialogTemplate {
public:
    /// Throws when the module has no such template. Registers the window classes of ours that its items name, so
    /// runs while styles are active.
    explicit CDialogTemplate(int templateId);

    /// The dialog without its items when they are ours to create, else the whole template.
    const DLGTEMPLATE* Dialog() const;
    /// Creates the items that Dialog() left out, each with its caption, but for those that the dialog draws, which it
    /// returns; the windows made go to `windows`. Throws when one cannot be created. Runs while styles are active.
    std::vector<DrawnText> CreateItems(HWND dialog, const CaptionOf& caption, std::vector<TemplateItem>& windows) const;

private:
    struct Item {
        DWORD helpId;
        DWORD extendedStyle;
        DWORD style;
        RECT place; ///< in dialog units, as x, y, width and height
        int id;
        const wchar_t* className;
        const wchar_t* text; ///< or none, and the number of a resource of this module
        WORD resource;
        bool drawn; ///< by the dialog, with this format, and as a frame or not
        UINT format;
        bool frame;
    };

    /// Sets the format and the kind of a drawn item.
    static bool IsDrawn(Item& item);

    /// False, and no items, for a template that holds what we leave to the dialog manager: the old format, or an item
    /// with creation data.
    bool ReadItems(const BYTE* bytes, DWORD size);

    const DLGTEMPLATE* m_template = nullptr;
    std::vector<DWORD> m_dialog; ///< the template's copy without items; a template is aligned to DWORD
    std::vector<Item> m_items;
};

} // namespace win
