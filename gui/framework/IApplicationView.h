// A page, as the controller and the page's own controls see it.
#pragma once

#include "common/NotificationId.h"
#include "gui/framework/StatusLevel.h"

#include <windows.h>

#include <string>

class IUIController;

class IApplicationView {
public:
    static constexpr int kAllControls = -1;

    virtual ~IApplicationView() = default;

    virtual HWND GetHwnd() const = 0;
    virtual void SetController(IUIController* controller) = 0;

    virtual bool IsActive() const = 0;
    /// During both, the controller's current view is still the one that was shown before.
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;

    /// Every notification of the DTM while the page is the current one, the answers of dialogs among them.
    virtual void OnDialogResult(NotificationId id, const std::wstring& text) = 0;
    /// A parameter has a new value; the item is its identifier in decimal.
    virtual void OnEditModelChanged(const std::wstring& item) = 0;

    virtual void SetTooltip(HWND window, const std::wstring& text) = 0;
    virtual void RemoveTooltip(HWND window) = 0;

    /// Hands each generic control the ControlData element of the document that carries its tag.
    virtual void UpdateControls(const std::wstring& viewData) = 0;
    virtual void RefreshControls(int controlId) = 0;
    virtual void UpdateControlsEnabled() = 0;
    virtual std::wstring GetListOfControls() const = 0;

    /// A control's status level has changed.
    virtual void UpdateStatus(int controlId) = 0;
    virtual StatusLevel GetStatus() const = 0;
};
