// The pages of a technician's day, each worked and checked in a file of its own, since their item names clash.
#pragma once

#include "common/MemoryId.h"
#include "tests/support/pages/CPageDriver.h"

namespace day {

/// A parameter's value as the DTM holds it in a memory.
std::wstring ModelValue(const testbed::CFrame& frame, ParameterId id, MemoryId memory);

struct Gains {
    double openP, openI, openD, closeP, closeI, closeD, openRate, closeRate;
};

/// Shows the gains page, checks that it shows what the positioner holds, changes the opening P gain and applies.
void ChangeOpeningPGain(test::CPageDriver& driver, const Gains& held, int newGain);

/// Runs the stroke calibration to its end under the initials; returns the calibration record that it wrote.
std::wstring CalibrateStroke(test::CPageDriver& driver, const std::wstring& initials);

struct StepSettings {
    double start, stop, hold;
};

/// Runs a step test to its end and checks the curves that it draws.
void RunStepTest(test::CPageDriver& driver, const StepSettings& settings);
/// Prints the step test that the page shows; gives what was printed.
widgets::PrintedReport PrintStepTest(test::CPageDriver& driver);

} // namespace day
