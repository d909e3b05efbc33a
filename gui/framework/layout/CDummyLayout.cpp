#include "gui/framework/layout/CDummyLayout.h"

#include "gui/framework/layout/IApplicationViewLayout.h"
#include "gui/framework/layout/ILayoutItem.h"

#include <algorithm>

void CDummyLayout::AddItem(ILayoutItem* item)
{
    if (!item)
        return;
    m_items.push_back(item);
    GrowToHold(*item);
}

void CDummyLayout::Arrange()
{
    for (const ILayoutItem* item : m_items)
        GrowToHold(*item);
    if (m_container)
        m_container->SetScrollSize(m_extent);
}

void CDummyLayout::GrowToHold(const ILayoutItem& item)
{
    const POINT location = item.GetLocation();
    const SIZE size = item.GetSize();
    m_extent = {std::max(m_extent.cx, location.x + size.cx), std::max(m_extent.cy, location.y + size.cy)};
}
