// What the tests of the calibration pages share.
#pragma once

#include "tests/support/pages/CPageDriver.h"

namespace test {

class CCalibrationPageDriver : public CPageDriver {
public:
    using CPageDriver::CPageDriver;

    /// Goes to a page that has nothing to do with calibration, and waits for what the page sends as it is left.
    void LeavePage()
    {
        ShowWithoutTicks(ViewId::PressureControl);
        AwaitDtm();
    }

    /// Runs the step of the next tick and leaves the page before the positioner's answer can reach it: the request
    /// is carried out, its answer held back until the page is gone.
    void LeaveBeforeTheAnswer()
    {
        Channel().HoldAnswers(true);
        TickWithoutWaiting();
        ShowWithoutTicks(ViewId::PressureControl);
        Channel().HoldAnswers(false);
        AwaitDtm();
    }

    /// As a frame does that lets the control print.
    void AllowDialogs()
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        AwaitDtm();
    }
};

} // namespace test
