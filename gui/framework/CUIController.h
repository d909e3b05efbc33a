// Owns the areas and the views, shows one view at a time, and passes events and notifications on.
#pragma once

#include "gui/framework/CPaneNavigator.h"
#include "gui/framework/IApplicationView.h"
#include "gui/framework/IFdtControlFactory.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/areas/CActionArea.h"
#include "gui/framework/areas/CIdentificationArea.h"
#include "gui/framework/areas/CNavigationArea.h"
#include "gui/framework/areas/CStatusArea.h"
#include "gui/framework/areas/CToolbarArea.h"
#include "platform/window/CSplitter.h"

class IUIEditModel;

class CUIController : public IUIController {
public:
    explicit CUIController(const ITextResource& texts) : m_texts(texts), m_status(texts) {}

    /// The windows are children of the parent, and end with it; call ReleaseAreaWindows before they do.
    void CreateAreaWindows(HWND parent);
    void ReleaseAreaWindows();
    /// From top to bottom: identification, toolbar, tree and page, actions, status.
    void ArrangeAreas();

    void SetEditModel(IUIEditModel* editModel) { m_editModel = editModel; }
    void OnNotification(NotificationId id, const std::wstring& text);

    bool HandleEvent(CUIEventBase& event) override;
    void ShowHelp(ViewId view, DWORD contextId) override;

    void ActivateView(ViewId id) override;
    ViewId GetCurrentViewId() const override { return m_currentView; }
    IApplicationView* FindView(ViewId id) const override;
    HWND GetViewParentWindow() const override { return m_splitter.Handle(); }
    RECT GetViewBounds() const override { return m_splitter.RightPaneBounds(); }
    bool RegisterView(ViewId id, std::unique_ptr<IApplicationView> view) override;
    void RemoveView(ViewId id) override;
    void RemoveAllViews() override;

    void LoadLayout(const std::wstring& document) override;
    void SetControlFactory(std::unique_ptr<IFdtControlFactory> factory) override { m_factory = std::move(factory); }

    void SetViewData(ViewId id, const std::wstring& document) override;
    void NotifyViewDataChanged(ViewId id, const std::wstring& item) override;
    void RefreshViews(ViewId id, int controlId) override;
    void UpdateViewsEnabled() override;

    CActionArea* GetActionArea() override { return &m_actions; }
    CIdentificationArea* GetIdentificationArea() override { return &m_identification; }
    CNavigationArea* GetNavigationArea() override { return &m_navigation; }
    CStatusArea* GetStatusArea() override { return &m_status; }
    CToolbarArea* GetToolbarArea() override { return &m_toolbar; }

    void HideActionArea(bool hide) override;
    void HideToolbar(bool hide) override;
    void HideNavigationPane(bool hide) override;
    bool IsNavigationPaneHidden() const override { return m_splitter.IsLeftPaneHidden(); }
    /// A pane narrower than the tree's widest entry is widened to it.
    bool SetSplitterPosition(int position) override;

    bool IsDataSetLocked() const override { return m_dataSetLocked; }
    void SetDataSetLocked(bool locked) override { m_dataSetLocked = locked; }
    bool IsPrivateDialogEnabled() const override { return m_privateDialogEnabled; }
    void SetPrivateDialogEnabled(bool enabled) override { m_privateDialogEnabled = enabled; }
    std::wstring GetUserLevel() const override { return m_userLevel; }
    void SetUserLevel(const std::wstring& level) override;
    bool IsEditAllowed() const override { return m_userLevel != kObserverLevel && m_dataSetLocked; }

private:
    using ViewCall = std::function<void(IApplicationView&)>;

    /// The view survives the call, whatever happens under a dialog that it opens.
    void CallView(ViewId id, const ViewCall& call) const;
    void CallAllViews(const ViewCall& call) const;
    IApplicationView* FindOrRequestView(ViewId id);
    void HideShownView();
    void Withdraw(IApplicationView& view);
    void ReadDtmInfoChange(const xml::Document& info);

    const ITextResource& m_texts;
    IUIEditModel* m_editModel = nullptr;

    win::CSplitter m_splitter;
    CNavigationArea m_navigation{*this};
    CStatusArea m_status;
    CIdentificationArea m_identification;
    CActionArea m_actions{*this};
    CToolbarArea m_toolbar{*this};
    CPaneNavigator m_paneNavigator;

    std::unique_ptr<IFdtControlFactory> m_factory;
    std::map<ViewId, std::shared_ptr<IApplicationView>> m_views;
    ViewId m_currentView = ViewId::None;

    std::wstring m_userLevel;
    bool m_dataSetLocked = false;
    bool m_privateDialogEnabled = false;
};
