// The navigation tree's window.
#pragma once

#include "gui/framework/StatusLevel.h"
#include "gui/framework/areas/INavigationArea.h"
#include "platform/window/CWindowBase.h"
#include "platform/window/Gdi.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class IUIController;

class CNavigationArea : public win::CWindowBase, public INavigationArea {
public:
    explicit CNavigationArea(IUIController& controller) : m_controller(controller) {}

    void Create(HWND parent);

    HTREEITEM FirstItem() const { return Relative(nullptr, TVGN_ROOT); }
    HTREEITEM SelectedItem() const { return Relative(nullptr, TVGN_CARET); }
    void SelectItem(HTREEITEM item) const
    {
        const bool wasSelecting = std::exchange(m_selecting, true);
        Send(TVM_SELECTITEM, TVGN_CARET, item);
        m_selecting = wasSelecting;
    }

    CNavigationEntry* AddEntry(ViewId view, const std::wstring& label, HTREEITEM parent,
                               HTREEITEM insertAfter) override;
    bool RemoveEntry(HTREEITEM item) override;
    void RemoveChildren(HTREEITEM item) override;
    void RemoveAll() override;
    HTREEITEM FindItem(ViewId view) const override;
    CNavigationEntry* FindEntryByTag(const std::wstring& tag) override;
    CNavigationEntry* GetEntry(HTREEITEM item) override;
    bool SelectView(ViewId view) override;
    void ShowSelection(ViewId view) override;
    void ExpandAll() override;
    void CollapseAll() override;
    void Expand(HTREEITEM item) override { Send(TVM_EXPAND, TVE_EXPAND, item); }
    void ShowImages(bool show) override;
    void RefreshStates() override;

    /// How wide its pane must be for every entry to show whole, beside the vertical scroll bar that a long tree
    /// shows: measured on the entries' texts with the tree's font and its own indent, whether their branches are open
    /// or not. 0 for an empty tree.
    int FittingWidth() const;
    /// Hears the fitting width whenever an entry or the icons make it larger than it was.
    std::function<void(int width)> onWider;

protected:
    win::Result OnMessage(const win::Message& message) override;

private:
    HTREEITEM Relative(HTREEITEM item, UINT relation) const;
    /// The top-level items for a null parent.
    std::vector<HTREEITEM> Children(HTREEITEM parent) const;
    void ExpandBelow(HTREEITEM parent, UINT action) const;
    /// The entry's whole line, for one whose branches are open; false for any other.
    bool ItemRect(HTREEITEM item, RECT& line) const;
    /// Open and within the window, so that selecting it scrolls nothing.
    bool IsWhollyShown(HTREEITEM item) const;
    StatusLevel ShownLevel(HTREEITEM item) const;
    bool UpdateItemState(HTREEITEM item, bool force);
    /// The pane's width that shows this entry whole, 0 while the tree cannot tell where entries begin.
    int FittingWidth(HTREEITEM item, const std::wstring& text) const;
    void Fit(int width);
    void OnSelectionChanged(const NMTREEVIEWW& change);
    /// True when it has taken a key that moves in the tree while no entry is selected.
    bool OnKeyWithoutSelection(WPARAM key) const;
    void SelectItemUnderPointer() const;
    /// Paints the entries, without drawing the scroll bars again.
    LRESULT PaintEntries(const win::Message& message);
    /// Whether the part of the frame to draw, as WM_NCPAINT gives it, reaches where the bars stand.
    bool FrameToDrawReachesBars(WPARAM region) const;
    /// Draws the frame with the bars that PaintEntries took out of the style.
    LRESULT PaintFrameWithBars(const win::Message& message);
    /// Measures the frame with room for the bars that PaintEntries took out of the style.
    LRESULT MeasureFrameWithBars(const win::Message& message);
    /// The height of the open entries, from the top of the first to the bottom of the last; 0 for an empty tree.
    int EntriesHeight() const;
    /// The client height to tell the tree, so that it shows its vertical scroll bar exactly when the entries overflow.
    int HeightToTell(int height) const;
    /// Passes a new size on, with the height to tell.
    LRESULT Resize(const win::Message& message);
    /// Tells the tree its size again where its entries changed what height it must be told.
    void TellHeightAgainIfDue();

    IUIController& m_controller;
    std::map<HTREEITEM, CNavigationEntry> m_entries;
    win::ImageList m_stateImages;
    bool m_showImages = false;
    int m_fittingWidth = 0; ///< the largest told through onWider
    bool m_selectionIsSilent = false;
    /// The scroll bars taken out of the style while the entries paint; none at any other time.
    DWORD m_barsTakenOut = 0;
    int m_height = -1;     ///< the client height of the last size that the tree was told; none before the first
    int m_toldHeight = -1; ///< the height that it was told then
    mutable bool m_selecting = false;
};
