// The hub of the control: it owns the views, shows one at a time, and leads to the areas and the edit model.
#pragma once

#include "common/ViewId.h"

#include <windows.h>

#include <memory>
#include <string>

class CUIEventBase;
class IActionArea;
class IApplicationView;
class IFdtControlFactory;
class IIdentificationArea;
class INavigationArea;
class IStatusArea;
class IToolbarArea;

class IUIController {
public:
    virtual ~IUIController() = default;

    /// Passes the event to the edit model; true when that handled it.
    virtual bool HandleEvent(CUIEventBase& event) = 0;
    virtual void ShowHelp(ViewId view, DWORD contextId) = 0;

    /// Shows the view, which the edit model creates if need be, and selects its navigation entry.
    /// A view that cannot be created leaves everything as it is.
    virtual void ActivateView(ViewId id) = 0;
    /// The view activated last, even if it has been removed since.
    virtual ViewId GetCurrentViewId() const = 0;
    virtual IApplicationView* FindView(ViewId id) const = 0;
    virtual HWND GetViewParentWindow() const = 0;
    /// Where a view stands in that window once it is shown.
    virtual RECT GetViewBounds() const = 0;
    /// False when the identifier is taken; the new view is then dropped.
    virtual bool RegisterView(ViewId id, std::unique_ptr<IApplicationView> view) = 0;
    /// Deactivates and forgets the view at once, and deletes it when none of its handlers is running any more.
    virtual void RemoveView(ViewId id) = 0;
    virtual void RemoveAllViews() = 0;

    /// Builds the navigation entries and generic views of a UILayoutDescription.
    virtual void LoadLayout(const std::wstring& document) = 0;
    /// The factory that makes the controls of those views.
    virtual void SetControlFactory(std::unique_ptr<IFdtControlFactory> factory) = 0;

    virtual void SetViewData(ViewId id, const std::wstring& document) = 0;
    virtual void NotifyViewDataChanged(ViewId id, const std::wstring& item) = 0;
    /// ViewId::None stands for every view.
    virtual void RefreshViews(ViewId id, int controlId) = 0;
    virtual void UpdateViewsEnabled() = 0;

    /// The areas live as long as the controller; without their windows they do nothing.
    virtual IActionArea* GetActionArea() = 0;
    virtual IIdentificationArea* GetIdentificationArea() = 0;
    virtual INavigationArea* GetNavigationArea() = 0;
    virtual IStatusArea* GetStatusArea() = 0;
    virtual IToolbarArea* GetToolbarArea() = 0;

    virtual void HideActionArea(bool hide) = 0;
    virtual void HideToolbar(bool hide) = 0;
    virtual void HideNavigationPane(bool hide) = 0;
    virtual bool IsNavigationPaneHidden() const = 0;
    /// In pixels from the left, -1 for the centre; true when the bar moved.
    virtual bool SetSplitterPosition(int position) = 0;

    virtual bool IsDataSetLocked() const = 0;
    virtual void SetDataSetLocked(bool locked) = 0;
    virtual bool IsPrivateDialogEnabled() const = 0;
    virtual void SetPrivateDialogEnabled(bool enabled) = 0;
    virtual std::wstring GetUserLevel() const = 0;
    virtual void SetUserLevel(const std::wstring& level) = 0;
    /// The user is no observer, and the data set is locked for this control.
    virtual bool IsEditAllowed() const = 0;
};

inline constexpr wchar_t kObserverLevel[] = L"observer";
