#include "gui/pages/common/PageEntry.h"

#include "gui/pages/configuration/CPControl.h"

std::span<const PageEntry> ConfigurationPages()
{
    static constexpr PageEntry kPages[] = {
        PageFor<CPControl>(ViewId::PressureControl),
    };
    return kPages;
}
