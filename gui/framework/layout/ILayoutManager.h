// Places the controls of one generic page and tells the page how much room they take.
#pragma once

class IApplicationViewLayout;
class ILayoutItem;

class ILayoutManager {
public:
    virtual ~ILayoutManager() = default;

    virtual void SetContainer(IApplicationViewLayout* container) = 0;
    /// The item stays the page's.
    virtual void AddItem(ILayoutItem* item) = 0;
    virtual void Arrange() = 0;
};
