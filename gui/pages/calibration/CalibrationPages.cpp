/*
 * Maps the calibration view identifiers to the functions that create their pages, as a table for
 * the caller to search or walk.
 */
#include "gui/pages/common/PageEntry.h"

#include "gui/pages/calibration/CCalibrationAnalogIn.h"
#include "gui/pages/calibration/CCalibrationAnalogOut.h"
#include "gui/pages/calibration/CCalibrationErrors.h"
#include "gui/pages/calibration/CCalibrationMain.h"
#include "gui/pages/calibration/CCalibrationTriple.h"
#include "gui/pages/calibration/CCalibrationZeroSupply.h"

namespace {

// The two cards differ only in their parameters.
template <const OutputCard& card>
std::unique_ptr<CPage> OutputCardPage(CGlobalSupport& support)
{
    // The card is a template argument, so each card gets its own plain function, whose address
    // fits a table entry without captured state.
    return std::make_unique<CCalibrationAnalogOut>(support, card);
}

} // namespace

std::span<const PageEntry> CalibrationPages()
{
    // Static storage keeps the entries alive after the return; the span only points at them.
    static constexpr PageEntry kPages[] = {
        PageFor<CCalibrationMain>(ViewId::CalibrationMenu),
        PageFor<CCalibrationTriple>(ViewId::StrokeCalibration),
        PageFor<CCalibrationZeroSupply>(ViewId::ZeroSupplyCalibration),
        PageFor<CCalibrationAnalogIn>(ViewId::AnalogInCalibration),
        PageFor<CCalibrationErrors>(ViewId::CalibrationErrors),
        {ViewId::AnalogOutCalibration, &OutputCardPage<kOutputCard1>},
        {ViewId::AnalogOut2Calibration, &OutputCardPage<kOutputCard2>},
    };
    return kPages;
}
