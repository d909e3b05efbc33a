/*
 * Pairs view ids with their page classes; the table is static because the returned span only
 * points at it and outlives the call.
 */
#include "gui/pages/common/PageEntry.h"

#include "gui/pages/transfer/CConfigUpDown.h"
#include "gui/pages/transfer/CDiagnosticHDRLCompare.h"
#include "gui/pages/transfer/CDiagnostic_HDRL.h"

std::span<const PageEntry> TransferPages()
{
    static constexpr PageEntry kPages[] = {
        PageFor<CConfigUpDown>(ViewId::ConfigurationTransfer),
        PageFor<CDiagnostic_HDRL>(ViewId::HdrlTest),
        PageFor<CDiagnosticHDRLCompare>(ViewId::HdrlCompare),
    };
    return kPages;
}
