// What the tests of the calibration pages share.
#pragma once

#include "tests/support/pages/CPageDriver.h"

namespace test {

class CCalibrationPageDriver : public CPageDriver {
public:
    /// Goes to a page that has nothing to do with calibration, and waits for what the page sends as it is left.
    void LeavePage()
    {
        ShowWithoutTicks(ViewId::PressureControl);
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
