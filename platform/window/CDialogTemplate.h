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
#include <span>
#include <string>
#include <utility>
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

/// Where an item is to stand, before its window is made.
struct ItemPlace {
    const wchar_t* className;
    DWORD style; ///< of its window
    RECT bounds; ///< in pixels, within the dialog's content
};

/// Changes the places of the items, given the template's width in pixels, before they are made.
using PlaceItems = std::function<void(std::span<ItemPlace> places, LONG templateWidth)>;

class CDialogTemplate {
public:
    /// Throws when the module has no such template. Registers the window classes of ours that its items name, so
    /// runs while styles are active.
    explicit CDialogTemplate(int templateId);

    /// The dialog without its items when they are ours to create, else the whole template.
    const DLGTEMPLATE* Dialog() const;
    /// In dialog units.
    short Width() const { return m_width; }
    /// Makes the dialog of another width than the template's, in dialog units; its items keep their places.
    void SetWidth(short width);
    /// Creates the items that Dialog() left out where `place` puts them, each with its caption, but for those that the
    /// dialog draws, which it returns; the windows made go to `windows`. The items that the system's dialog manager has
    /// made already are moved where `place` puts them. Throws when one cannot be created. Runs while styles are active.
    std::vector<DrawnText> CreateItems(HWND dialog, const CaptionOf& caption, const PlaceItems& place,
                                       std::vector<TemplateItem>& windows) const;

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
    /// The style and the extended style of the item's window.
    static std::pair<DWORD, DWORD> WindowStyles(const Item& item);

    /// False, and no items, for a template that holds what we leave to the dialog manager: the old format, or an item
    /// with creation data.
    bool ReadItems(const BYTE* bytes, DWORD size);
    /// Those that the dialog manager has made.
    static void PlaceMadeItems(HWND dialog, const PlaceItems& place, LONG templateWidth);

    std::vector<DWORD> m_dialog; ///< the template's copy, without items when they are ours; aligned to DWORD
    std::size_t m_widthOffset = 0;
    short m_width = 0;
    bool m_ours = false;
    std::vector<Item> m_items;
};

} // namespace win
