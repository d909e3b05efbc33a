// Starts the HDRL test on its page, for the tests of what a run that is left or cut still owes the positioner.
#pragma once

#include "tests/support/pages/CPageDriver.h"

#include <cstddef>

namespace test {

/// How many digital commands the positioner has been given since its records were last cleared.
std::size_t HdrlCommandsWritten(CPageDriver& driver);
/// Shows the HDRL page again and starts a run of 5 s steps, until it holds the valve at its third command with nothing
/// on its way.
void StartHdrlRun(CPageDriver& driver);

} // namespace test
