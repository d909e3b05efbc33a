#include "gui/shell/PageFactory.h"

#include "gui/pages/common/PageEntry.h"

std::unique_ptr<CPage> CreatePage(ViewId view, CGlobalSupport& support)
{
    for (const std::span<const PageEntry> pages : {OverviewPages(), ConfigurationPages(), CalibrationPages(),
                                                   AlarmPages(), HealthPages(), DiagnosticPages(), TransferPages()}) {
        for (const PageEntry& page : pages) {
            if (page.view == view)
                return page.create(support);
        }
    }
    return nullptr;
}
