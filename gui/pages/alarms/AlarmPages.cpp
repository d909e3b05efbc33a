/*
 * Lists the alarm pages for the caller, each page class tied to its view identifier in a table
 * built at compile time.
 */
#include "gui/pages/common/PageEntry.h"

#include "gui/pages/alarms/CAlarmAnnunciate.h"
#include "gui/pages/alarms/CAlarmMgtAnnunciate.h"
#include "gui/pages/alarms/CAnnunciator_Main.h"
#include "gui/pages/alarms/CEventHistory.h"

std::span<const PageEntry> AlarmPages()
{
    // Static because the returned span merely points at the entries, which must outlive the call.
    static constexpr PageEntry kPages[] = {
        PageFor<CAlarmAnnunciate>(ViewId::AlarmAnnunciator),
        PageFor<CAlarmMgtAnnunciate>(ViewId::AlarmManagement),
        PageFor<CAnnunciator_Main>(ViewId::AlarmMenu),
        PageFor<CEventHistory>(ViewId::EventHistory),
    };
    return kPages;
}
