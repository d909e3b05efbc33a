// A dialog template of this module, taken apart into the dialog and its items, so that we create the items ourselves.
//
// The dialog manager creates each item by its class name, and for a name the system looks up the common controls'
// module again at every window, which costs more than the window itself. We create the items as the dialog manager
// would, in their order, with their font, but by class atom (CVisualStyles::ClassOf).
#pragma once

#include <windows.h>

#include <vector>

namespace win {

class CDialogTemplate {
public:
    /// Throws when the module has no such template. Registers the window classes of ours that its items name, so
    /// runs while styles are active.
    explicit CDialogTemplate(int templateId);

    /// The dialog without its items when they are ours to create, else the whole template.
    const DLGTEMPLATE* Dialog() const;
    /// Creates the items that Dialog() left out; throws when one cannot be created. Runs while styles are active.
    void CreateItems(HWND dialog) const;

private:
    struct Item {
        DWORD helpId;
        DWORD extendedStyle;
        DWORD style;
        RECT place; ///< in dialog units, as x, y, width and height
        int id;
        const wchar_t* className;
        const wchar_t* text;
    };

    /// False, and no items, for a template that holds what we leave to the dialog manager: the old format, or an item
    /// with creation data or a resource in place of its text.
    bool ReadItems(const BYTE* bytes, DWORD size);

    const DLGTEMPLATE* m_template = nullptr;
    std::vector<DWORD> m_dialog; ///< the template's copy without items; a template is aligned to DWORD
    std::vector<Item> m_items;
};

} // namespace win
