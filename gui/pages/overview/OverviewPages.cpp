#include "gui/pages/common/PageEntry.h"

#include "gui/pages/overview/CBranchMenu.h"
#include "gui/pages/overview/CCustomConfigurationMenu.h"
#include "gui/pages/overview/CDashboard.h"
#include "gui/pages/overview/CRootPage.h"
#include "gui/pages/overview/CTechnicianDetails.h"
#include "gui/pages/overview/CTechnicianValues.h"

std::span<const PageEntry> OverviewPages()
{
    using enum ViewId;
    static constexpr PageEntry kPages[] = {
        PageFor<CRootPage>(Root),
        PageFor<CDashboard>(Dashboard),
        PageFor<CTechnicianValues>(TechnicianValues),
        PageFor<CTechnicianDetails>(TechnicianDetails),
        PageFor<CBranchMenu<ConfigurationTransfer>>(ConfigurationMenu),
        PageFor<CCustomConfigurationMenu>(CustomConfigurationMenu),
        PageFor<CBranchMenu<ActuatorInformation>>(InformationMenu),
        PageFor<CBranchMenu<RampTest>>(OfflineDiagnosticsMenu),
        PageFor<CBranchMenu<DataLogger>>(OnlineDiagnosticsMenu),
    };
    return kPages;
}
