// A page, as its layout manager sees it.
#pragma once

#include "gui/framework/layout/ILayoutManager.h"

#include <windows.h>

#include <memory>

class IApplicationViewLayout {
public:
    virtual ~IApplicationViewLayout() = default;

    virtual ILayoutManager* GetLayoutManager() const = 0;
    virtual void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) = 0;
    /// Scrolls back to the origin and makes the extent, in pixels, the scrollable size.
    virtual void SetScrollSize(SIZE extent) = 0;
};
