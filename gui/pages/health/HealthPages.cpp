#include "gui/pages/common/PageEntry.h"

#include "gui/pages/health/CHealth_Positioner_Pilot.h"

std::span<const PageEntry> HealthPages()
{
    static constexpr PageEntry kPages[] = {
        PageFor<CHealth_Positioner_Pilot>(ViewId::PilotRelay),
    };
    return kPages;
}
