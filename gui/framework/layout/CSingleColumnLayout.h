// Stacks the controls in one column; neighbours that have a group type stand side by side.
#pragma once

#include "gui/framework/layout/ILayoutManager.h"

#include <windows.h>

#include <vector>

class CSingleColumnLayout : public ILayoutManager {
public:
    void SetContainer(IApplicationViewLayout* container) override { m_container = container; }
    void AddItem(ILayoutItem* item) override;
    void Arrange() override;

private:
    static constexpr int kSpacing = 8;

    std::vector<ILayoutItem*> m_items;
    SIZE m_extent{0, kSpacing};
    IApplicationViewLayout* m_container = nullptr;
};
