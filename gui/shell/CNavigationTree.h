// Fills the navigation area with the device's entries. An entry that is there already is never added again.
#pragma once

#include "common/NotificationId.h"
#include "common/ViewId.h"

#include <span>

class INavigationArea;
class ITextResource;
class IUIController;

class CNavigationTree {
public:
    /// An entry goes behind its sibling `after`, or else last; and to the top level when its parent is missing.
    struct Row {
        ViewId view;
        const wchar_t* labelKey;
        ViewId parent;
        ViewId after = ViewId::None;
    };

    CNavigationTree(IUIController& controller, const ITextResource& texts);

    void Clear() const;
    void BuildOfflineTree() const;
    /// The root and the dashboard, unless there is a root.
    void EnsureRootEntry() const;
    /// Everything below the root but the dashboard.
    void BuildOnlineTree() const;

    /// Removes those of the technician's entries that are there, and adds the others if it may.
    void ToggleTechnicianEntries(bool mayAdd) const;
    /// Adds, if it may, or removes the entry of an output card that the notification names; ignores any other.
    void UpdateCardEntries(NotificationId id, bool mayAdd) const;

private:
    void AddRoot() const;
    void Add(const Row& row) const;
    void AddAll(std::span<const Row> rows) const;
    /// False when the view has no entry.
    bool Remove(ViewId view) const;

    IUIController& m_controller;
    INavigationArea& m_area;
    const ITextResource& m_texts;
};
