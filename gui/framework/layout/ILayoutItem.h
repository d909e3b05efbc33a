// Something on a generic page that a layout manager can measure and place, in the page's client pixels.
#pragma once

#include <windows.h>

class ILayoutItem {
public:
    virtual ~ILayoutItem() = default;

    virtual SIZE GetSize() const = 0;
    virtual POINT GetLocation() const = 0;
    virtual void SetLocation(int x, int y) = 0;

    /// Zero for an item on a row of its own; neighbours with any other type share a row.
    int GetGroupType() const { return m_groupType; }
    void SetGroupType(int type) { m_groupType = type; }

private:
    int m_groupType = 0;
};
