// A page window, a controller and an edit model that answers as each test wants, for controls on their own.
#pragma once

#include "gui/controls/CFdtControlFactory.h"
#include "gui/framework/CEditModelBase.h"
#include "gui/framework/CTextProvider.h"
#include "gui/framework/CUIController.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/events/CUIEventBase.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace test {

/// Records what its controls tell it.
class CFakePage : public IApplicationView {
public:
    CFakePage() { m_window.CreateWindowOfClass(L"TestPage", nullptr, win::MakeRect(0, 0, 800, 600), WS_POPUP); }

    HWND GetHwnd() const override { return m_window.Handle(); }
    void SetController(IUIController*) override {}
    bool IsActive() const override { return true; }
    void OnActivate() override {}
    void OnDeactivate() override {}
    void OnDialogResult(NotificationId, const std::wstring&) override {}
    void OnEditModelChanged(const std::wstring&) override {}
    void SetTooltip(HWND window, const std::wstring& text) override { tooltips[window] = text; }
    void RemoveTooltip(HWND window) override { tooltips.erase(window); }
    void UpdateControls(const std::wstring&) override {}
    void RefreshControls(int) override {}
    void UpdateControlsEnabled() override {}
    std::wstring GetListOfControls() const override { return {}; }
    void UpdateStatus(int controlId) override { statusUpdates.push_back(controlId); }
    StatusLevel GetStatus() const override { return StatusLevel::Normal; }

    std::map<HWND, std::wstring> tooltips;
    std::vector<int> statusUpdates;

private:
    win::CWindowBase m_window;
};

/// Hands every event to the test's handler, which answers whether it took it.
class CFakeEditModel : public CEditModelBase {
public:
    bool HandleEvent(CUIEventBase& event) override { return handler ? handler(event) : false; }
    std::function<bool(CUIEventBase&)> handler;
};

class ControlTest : public testing::Test {
protected:
    ControlTest()
    {
        controller.SetDataSetLocked(true);
        controller.SetUserLevel(L"Planning Engineer");
        controller.SetEditModel(&editModel);
    }

    ControlContext Context(int labelWidth = ControlContext::kDefaultLabelWidth)
    {
        return {page, controller, &texts, labelWidth};
    }

    /// The control that the factory makes of the element's text.
    std::unique_ptr<IFdtControl> Make(const std::wstring& element)
    {
        m_documents.push_back(LoadXmlDocument(element));
        return factory.CreateControl(m_documents.back().Root(), Context());
    }

    static xml::Document Data(const std::wstring& attributes, const std::wstring& children = L"")
    {
        return LoadXmlDocument(L"<ControlData " + attributes + L">" + children + L"</ControlData>");
    }

    /// Every event that reaches the edit model goes to the answer, and its type is recorded.
    void Answer(std::function<bool(CUIEventBase&)> answer)
    {
        editModel.handler = [this, answer](CUIEventBase& event) {
            seen.push_back(event.GetType());
            return answer(event);
        };
    }

    std::vector<UIEventType> seen;
    CTextProvider texts;
    CFakePage page;
    CFakeEditModel editModel;
    CUIController controller{texts};
    CFdtControlFactory factory;

private:
    std::vector<xml::Document> m_documents;
};

} // namespace test
