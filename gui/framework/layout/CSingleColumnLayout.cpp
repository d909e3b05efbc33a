#include "gui/framework/layout/CSingleColumnLayout.h"

#include "gui/framework/layout/IApplicationViewLayout.h"
#include "gui/framework/layout/ILayoutItem.h"

#include <algorithm>

void CSingleColumnLayout::AddItem(ILayoutItem* item)
{
    if (!item)
        return;
    m_items.push_back(item);
    const SIZE size = item->GetSize();
    m_extent = {std::max(m_extent.cx, size.cx), m_extent.cy + size.cy + kSpacing};
}

void CSingleColumnLayout::Arrange()
{
    POINT previous{};
    SIZE previousSize{};
    bool inGroup = false;
    for (ILayoutItem* item : m_items) {
        const bool grouped = item->GetGroupType() != 0;
        if (grouped && inGroup)
            item->SetLocation(previous.x + previousSize.cx + kSpacing, previous.y);
        else
            item->SetLocation(kSpacing, previous.y + previousSize.cy + kSpacing);
        inGroup = grouped;
        previous = item->GetLocation();
        previousSize = item->GetSize();
    }
    if (m_container)
        m_container->SetScrollSize({m_extent.cx + kSpacing, m_extent.cy});
}
