#include "gui/framework/layout/LayoutManagerFactory.h"

#include "gui/framework/layout/CDummyLayout.h"
#include "gui/framework/layout/CSingleColumnLayout.h"

std::unique_ptr<ILayoutManager> CreateLayoutManager(std::wstring_view name, IApplicationViewLayout& container)
{
    std::unique_ptr<ILayoutManager> manager;
    if (name == L"SingleColumnLayout")
        manager = std::make_unique<CSingleColumnLayout>();
    else if (name == L"DummyLayout")
        manager = std::make_unique<CDummyLayout>();
    if (manager)
        manager->SetContainer(&container);
    return manager;
}
