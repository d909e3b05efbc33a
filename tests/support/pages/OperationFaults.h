// Strikes a page's long operation at one of its steps: the connection is cut there, the positioner falls silent there,
// or the frame lets go of the DTM there with the channel still up.
#pragma once

#include "tests/support/pages/CPageDriver.h"

namespace test {

/// A step of an operation, known by its exchange: the first of the command's exchanges after `skip` of them, counted
/// from the operation's start.
struct OperationStep {
    const char* name;
    unsigned command;
    int skip = 0;
};

enum class Cut {
    Connection,       ///< the step's request is lost with the connection
    LostAnswer,       ///< the positioner carries the step out, and the connection breaks before the answer
    Silence,          ///< the positioner falls silent at the step, until the channel gives up on it
    Release,          ///< once the step has been answered, the frame closes the control and releases the channel
    ReleaseUnderPage, ///< the same, but the channel first, while the page is still shown
};

const char* NameOf(Cut cut);
void PrintTo(Cut cut, std::ostream* out);
void PrintTo(const OperationStep& step, std::ostream* out);
inline bool IsRelease(Cut cut)
{
    return cut == Cut::Release || cut == Cut::ReleaseUnderPage;
}

/// A case of a table over steps and cuts, and its test's name: "Step_Cut", from the step's name.
using FaultCase = std::tuple<OperationStep, Cut>;
std::string NameOfCase(const testing::TestParamInfo<FaultCase>& info);

/// The cuts that a table goes through for each step.
constexpr Cut kEveryCut[] = {Cut::Connection, Cut::LostAnswer, Cut::Silence, Cut::Release, Cut::ReleaseUnderPage};

/// How many ticks a page may take to reach a step; far more than any of the operations needs.
constexpr int kTicksToAStep = 600;
/// How long the tests let a page wait on a silent positioner before the channel gives up: 20 s.
constexpr int kSilentTicks = 40;

/// Arms the fault, runs `start` (which begins the operation on the shown page), and ticks until the fault has struck.
/// After a cut the DTM has reported it and the page has had its retry question, which the frame answers No unless the
/// test has said otherwise; ticks that pass while the positioner is silent check `whileSilent`. After a release the
/// control is closed and the DTM has given the channel back. Fails the test when the step never comes.
void Strike(CPageDriver& driver, const OperationStep& step, Cut cut, const std::function<void()>& start,
            const std::function<void()>& whileSilent = {});

/// Shows the view once the connection is back. The first request after a cut brings the DTM online again, and the
/// control then rebuilds its tree, which starts at the root.
void ShowAgain(CPageDriver& driver, ViewId view);

} // namespace test
