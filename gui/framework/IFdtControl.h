// A generic control, as its factory and its page see it.
#pragma once

#include "common/ViewId.h"
#include "gui/framework/StatusLevel.h"

#include <string>

class ILayoutItem;

namespace xml {
class Node;
}

class IFdtControl {
public:
    virtual ~IFdtControl() = default;

    /// Create and destroy the control's windows, which are children of its page.
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual ILayoutItem& GetLayoutItem() = 0;

    virtual void SetLabel(const std::wstring& label) = 0;
    /// The name of the element that describes this kind of control.
    virtual std::wstring GetTypeName() const = 0;
    virtual int GetControlId() const = 0;
    virtual std::wstring GetTag() const = 0;
    virtual void SetViewId(ViewId view) = 0;

    /// Asks the edit model for the value and shows the answer.
    virtual void Refresh() = 0;
    /// Applies a ControlData element.
    virtual void Update(const xml::Node& controlData) = 0;
    virtual void UpdateEnabled() = 0;
    virtual StatusLevel GetStatusLevel() const = 0;
};
