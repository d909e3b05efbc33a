// Leaves every control where the description put it, and only measures the page.
#pragma once

#include "gui/framework/layout/ILayoutManager.h"

#include <windows.h>

#include <vector>

class CDummyLayout : public ILayoutManager {
public:
    void SetContainer(IApplicationViewLayout* container) override { m_container = container; }
    void AddItem(ILayoutItem* item) override;
    void Arrange() override;

private:
    void GrowToHold(const ILayoutItem& item);

    std::vector<ILayoutItem*> m_items;
    SIZE m_extent{};
    IApplicationViewLayout* m_container = nullptr;
};
