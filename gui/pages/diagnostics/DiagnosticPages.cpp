/*
 * Lists the diagnostic pages, pairing each page class with its view identifier, and hands the list
 * out as a span.
 */
#include "gui/pages/common/PageEntry.h"

#include "gui/pages/diagnostics/CDataLogger.h"
#include "gui/pages/diagnostics/CPartialStroke.h"
#include "gui/pages/diagnostics/CPartialStrokeCompare.h"
#include "gui/pages/diagnostics/CRampCompare.h"
#include "gui/pages/diagnostics/CRampTest.h"
#include "gui/pages/diagnostics/CStepCompare.h"
#include "gui/pages/diagnostics/CStepTest.h"

std::span<const PageEntry> DiagnosticPages()
{
    // Static storage keeps the table alive after the return; the span only points at it and would
    // dangle over a local array.
    static constexpr PageEntry kPages[] = {
        PageFor<CRampTest>(ViewId::RampTest),
        PageFor<CRampCompare>(ViewId::RampCompare),
        PageFor<CStepTest>(ViewId::StepTest),
        PageFor<CStepCompare>(ViewId::StepCompare),
        PageFor<CDataLogger>(ViewId::DataLogger),
        PageFor<CPartialStroke>(ViewId::PartialStrokeTest),
        PageFor<CPartialStrokeCompare>(ViewId::PartialStrokeCompare),
    };
    return kPages;
}
