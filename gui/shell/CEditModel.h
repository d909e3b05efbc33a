// The positioner's edit model: it starts and ends the session with the DTM, creates the pages, and keeps the tree and
// the header in step with the DTM.
#pragma once

#include "common/RequestType.h"
#include "gui/framework/CEditModelBase.h"
#include "gui/framework/IFdtControlFactory.h"
#include "gui/framework/descriptors/CParameterDescriptionFactory.h"
#include "gui/pages/common/CGlobalSupport.h"
#include "gui/shell/CGenericViews.h"
#include "gui/shell/CMethodProxy.h"
#include "gui/shell/CNavigationTree.h"

class CEditModel : public CEditModelBase, public ICustomFdtControlFactory {
public:
    void Initialise() override;
    void Release() override;
    bool HandleEvent(CUIEventBase& event) override;
    void ShowHelp(ViewId view, DWORD contextId) override;
    void Update(NotificationId id, const std::wstring& text) override;

    /// The caption band, the bar and the date picker of generic views.
    std::unique_ptr<IFdtControl> CreateControl(const xml::Node& element, const ControlContext& context) override;

private:
    void StartSession();
    void ReadBranding();
    void AddToolbarButtons();
    void AskForTheTag() const;
    void HandOverAtClose();

    /// For the memory of the present mode; true when the DTM has queued it.
    bool Request(RequestType type, const std::wstring& argument = {}) const;
    std::wstring GetItemText(const wchar_t* key) const;
    std::wstring GetDtmName() const;
    /// True from the frame's handing the DTM a channel until it takes it back.
    bool HasChannel() const;
    void OpenHelp(ViewId topic) const;
    void RequestClose() const;

    bool CreateView(ViewId view);
    void OnAction(int actionId);
    void ToggleNavigationPane() const;
    void RefreshCurrentView(bool requestReads);
    void RequestViewParameters(const std::wstring& viewData) const;

    CNavigationTree Tree() const { return {*m_controller, *m_texts}; }
    bool IsOnline() const { return m_mode == Memory::Diagnosis; }
    void SetMode(MemoryId mode);
    void EnsureRootEntry();
    void BuildOnlineTree();
    void RebuildTree();
    void OnOnlineChange(OnlineChange change);
    void OnFreeWindow(ViewId view);
    void OnParameterChanged(const std::wstring& parameter, MemoryId memory);
    /// The two lines below the tag, and the tag's own line, each from the device's latest answers.
    void ShowIdentificationLines();
    void ShowTagLine();
    void OnDeviceTag();

    com::Ptr<IDTMParameterAccess> m_access;
    // Both stay after Release, for a page whose handler is still waiting under a dialog.
    std::unique_ptr<CParameterDescriptionFactory> m_descriptions;
    std::unique_ptr<CGlobalSupport> m_support;
    CMethodProxy m_methodProxy;
    std::unique_ptr<CGenericViews> m_genericViews;
    /// The memory that the control was opened for: the stored data set, or the device.
    MemoryId m_mode = Memory::Current;
};
