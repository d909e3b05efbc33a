// The base of every page: a scrolling dialog with a tooltip, help, and the generic controls that it may hold.
#pragma once

#include "gui/framework/IApplicationView.h"
#include "gui/framework/IFdtControl.h"
#include "gui/framework/layout/IApplicationViewLayout.h"
#include "platform/window/CScrollDialog.h"
#include "platform/window/CTooltip.h"

class ITextResource;

/// The tooltip exists by the time OnInitDialog runs. Overrides of OnActivate and OnDeactivate call these.
class CApplicationViewBase : public win::CScrollDialog, public IApplicationView, public IApplicationViewLayout {
public:
    explicit CApplicationViewBase(int templateId) : m_templateId(templateId) {}
    ~CApplicationViewBase() override;

    /// The window starts hidden. Throws, and leaves no window, when it or OnInitDialog fails.
    /// Made hidden, in the bounds that it is to be shown in, if they are given.
    void Create(HWND parent, const RECT* bounds = nullptr);

    void SetTextResource(const ITextResource* texts) { m_texts = texts; }
    void SetViewId(ViewId view) { m_viewId = view; }
    ViewId GetViewId() const { return m_viewId; }

    HWND GetHwnd() const override { return m_hwnd; }
    void SetController(IUIController* controller) override { m_controller = controller; }
    bool IsActive() const override { return m_active; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogResult(NotificationId, const std::wstring&) override {}
    void OnEditModelChanged(const std::wstring& item) override;
    void SetTooltip(HWND window, const std::wstring& text) override { m_tooltip->SetTip(window, text); }
    void RemoveTooltip(HWND window) override { m_tooltip->RemoveTip(window); }
    void UpdateControls(const std::wstring& viewData) override;
    void RefreshControls(int controlId) override;
    void UpdateControlsEnabled() override;
    std::wstring GetListOfControls() const override;
    void UpdateStatus(int controlId) override;
    StatusLevel GetStatus() const override { return m_status; }

    ILayoutManager* GetLayoutManager() const override { return m_layoutManager.get(); }
    void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) override { m_layoutManager = std::move(manager); }
    void SetScrollSize(SIZE extent) override { SetContentSize(extent); }

    IFdtControl* FindControlById(int controlId) const;
    IFdtControl* FindControlByTag(const std::wstring& tag) const;

protected:
    IUIController* GetController() const { return m_controller; }
    const ITextResource* GetTextResource() const { return m_texts; }
    /// The identifier must be free.
    IFdtControl& KeepControl(std::unique_ptr<IFdtControl> control);

    void OnWindowCreated() override;
    win::Result OnMessage(const win::Message& message) override;

private:
    int m_templateId;
    ViewId m_viewId{};
    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    std::shared_ptr<win::CTooltip> m_tooltip; ///< shared with the other pages in the same top-level window
    HWND m_relayed = nullptr;                 ///< whose mouse messages the tooltip sees while the page is active
    std::map<unsigned, std::unique_ptr<IFdtControl>> m_controls;
    std::unique_ptr<ILayoutManager> m_layoutManager;
    StatusLevel m_status = StatusLevel::Normal;
    bool m_active = false;
};
