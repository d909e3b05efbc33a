#include "gui/pages/common/PageEntry.h"

#include "gui/pages/alarms/CAlarmAnnunciate.h"

std::span<const PageEntry> AlarmPages()
{
    static constexpr PageEntry kPages[] = {
        PageFor<CAlarmAnnunciate>(ViewId::AlarmAnnunciator),
    };
    return kPages;
}
