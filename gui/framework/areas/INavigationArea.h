// The tree through which the user moves between the pages.
#pragma once

#include "gui/framework/areas/CNavigationEntry.h"

class INavigationArea {
public:
    /// A null parent is the top level, a null predecessor the end of the list. Null when the tree refuses the item.
    virtual CNavigationEntry* AddEntry(ViewId view, const std::wstring& label, HTREEITEM parent,
                                       HTREEITEM insertAfter) = 0;
    /// Refuses an item that has children.
    virtual bool RemoveEntry(HTREEITEM item) = 0;
    virtual void RemoveChildren(HTREEITEM item) = 0;
    virtual void RemoveAll() = 0;

    virtual HTREEITEM FindItem(ViewId view) const = 0;
    virtual CNavigationEntry* FindEntryByTag(const std::wstring& tag) = 0;
    virtual CNavigationEntry* GetEntry(HTREEITEM item) = 0;

    /// Selects the view's entry as the user would, which activates the view; false when it has none.
    virtual bool SelectView(ViewId view) = 0;
    /// Moves the selection to the view's entry, or clears it for a view that has none, and activates nothing.
    virtual void ShowSelection(ViewId view) = 0;
    virtual void ExpandAll() = 0;
    virtual void CollapseAll() = 0;
    /// Shows the item's children.
    virtual void Expand(HTREEITEM item) = 0;

    /// Whether each entry has an icon for the status level of its view.
    virtual void ShowImages(bool show) = 0;
    virtual void RefreshStates() = 0;

protected:
    ~INavigationArea() = default;
};
