#include "gui/pages/common/PageEntry.h"

#include "gui/pages/transfer/CConfigUpDown.h"

std::span<const PageEntry> TransferPages()
{
    static constexpr PageEntry kPages[] = {
        PageFor<CConfigUpDown>(ViewId::ConfigurationTransfer),
    };
    return kPages;
}
