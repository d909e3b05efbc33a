// The device's half of the user interface: it creates the pages, answers events and follows the DTM.
#pragma once

#include "common/ViewId.h"
#include "gui/framework/IInternalUpdateUI.h"

#include <unknwn.h>

class CUIEventBase;
class ITextResource;
class IUIController;

class IUIEditModel : public IInternalUpdateUI {
public:
    virtual void Attach(IUIController& controller, ITextResource& texts, IUnknown* dtm,
                        const std::wstring& invokeId) = 0;
    virtual void SetFunctionCall(const std::wstring& document) = 0;
    virtual void SetUserLevel(const std::wstring& level) = 0;

    /// The areas have their windows by now.
    virtual void Initialise() = 0;
    /// The views have been deactivated and removed by now, but a handler of one may still be running under a dialog.
    virtual void Release() = 0;

    virtual bool HandleEvent(CUIEventBase& event) = 0;
    virtual void ShowHelp(ViewId view, DWORD contextId) = 0;
};
