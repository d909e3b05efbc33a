/*
 * Arms a fault on one exchange of a page's operation, starts the operation and drives the page
 * until the fault has taken effect. The positioner's exchange records tell when the step has come,
 * so they are cleared before the start. Releases end there, while the other cuts go on until the
 * page has put its retry question and the DTM has finished. The same enum and step types also
 * supply the printed parameters and the test names.
 */
#include "tests/support/pages/OperationFaults.h"

#include "testbed/frame/Pump.h"

#include <algorithm>
#include <cctype>

namespace test {
namespace {

using testbed::Fault;
using testbed::FaultKind;

std::size_t CountOf(testbed::CPositioner& device, unsigned command)
{
    return static_cast<std::size_t>(std::ranges::count(device.Exchanges(), command, &testbed::Exchange::command));
}

} // namespace

// The first text is for printed parameters; the second becomes part of a GoogleTest name, so it
// must stay free of spaces and punctuation.
struct CutNames {
    const char* text;
    const char* inTestName;
};

// In the order of Cut.
constexpr CutNames kCutNames[] = {
    {"connection cut", "ConnectionCut"},
    {"answer lost with the connection", "AnswerLost"},
    {"positioner silent", "Silence"},
    {"control and channel released", "Release"},
    {"channel released under the page", "ReleaseUnderPage"},
};

const char* NameOf(Cut cut)
{
    // The enum's value is the index: a new Cut needs its row at the same position, or this reads
    // the wrong row or past the end.
    return kCutNames[static_cast<std::size_t>(cut)].text;
}

void PrintTo(Cut cut, std::ostream* out)
{
    *out << NameOf(cut);
}

void PrintTo(const OperationStep& step, std::ostream* out)
{
    *out << step.name;
}

std::string NameOfCase(const testing::TestParamInfo<FaultCase>& info)
{
    const auto& [step, cut] = info.param;
    std::string name;
    // Set at the start and after every character that is dropped, so the next letter kept becomes
    // a capital: "read valve-type" with Cut::Silence gives "ReadValveType_Silence".
    bool capital = true;
    for (const char* c = step.name; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        capital = false;
    }
    return name + "_" + kCutNames[static_cast<std::size_t>(cut)].inTestName;
}

void Strike(CPageDriver& driver, const OperationStep& step, Cut cut, const std::function<void()>& start,
            const std::function<void()>& whileSilent)
{
    testbed::CPositioner& device = driver.Device();
    device.ClearRecords();
    // Strictly greater, because the skipped exchanges come first: with a skip of 2, the third
    // exchange of the command is the step.
    const auto reached = [&] { return CountOf(device, step.command) > static_cast<std::size_t>(step.skip); };
    const auto fault = [&](FaultKind kind) { return Fault{.kind = kind, .command = step.command, .skip = step.skip}; };
    if (cut == Cut::Connection)
        device.Inject(fault(FaultKind::Abort));
    else if (cut == Cut::LostAnswer)
        device.Inject(fault(FaultKind::LostAnswer));
    else if (cut == Cut::Silence)
        device.Inject(fault(FaultKind::Silence));

    start();

    if (IsRelease(cut)) {
        driver.TickUntil(reached, kTicksToAStep);
        if (cut == Cut::ReleaseUnderPage) {
            ASSERT_TRUE(driver.Frame().Disconnect());
            driver.Host().Close();
        } else {
            driver.Host().Close();
            ASSERT_TRUE(driver.Frame().Disconnect());
        }
        return;
    }

    const auto retryQuestions = [&] {
        return std::ranges::count_if(driver.Dialogs(),
                                     [&](const std::wstring& text) { return driver.IsRetryQuestion(text); });
    };
    // Questions asked earlier stay in the dialog records, so only a rise above this number counts
    // as the page's answer to the fault.
    const auto asked = retryQuestions();
    if (cut == Cut::Silence) {
        // Once the step has gone unanswered, nothing else is answered either.
        for (int ticks = 0; !reached(); ++ticks) {
            ASSERT_LT(ticks, kTicksToAStep) << "The operation never reached " << step.name;
            driver.TickWithoutWaiting();
            // Pumping also ends when the driver no longer waits though the step has not come, so
            // that the loop can tick the operation onwards.
            ASSERT_TRUE(testbed::PumpUntil([&] { return reached() || !driver.IsWaiting(); }));
        }
        device.Inject({.kind = FaultKind::Silence, .count = Fault::kAlways});
        for (int ticks = 0; ticks < kSilentTicks; ++ticks) {
            driver.TickSilently(1);
            if (whileSilent)
                whileSilent();
        }
        // Lifted before the connection is dropped, so that requests on a new connection are not
        // met with silence.
        device.ClearFaults();
        driver.Channel().DropConnection();
    } else {
        // The armed fault breaks the connection itself here, so its loss is the sign that the step
        // was struck.
        for (int ticks = 0; driver.Channel().IsConnected(); ++ticks) {
            ASSERT_LT(ticks, kTicksToAStep) << "The operation never reached " << step.name;
            driver.Tick();
        }
    }
    // The page hears of the failure, and asks on one of its next ticks.
    for (int ticks = 0; retryQuestions() == asked; ++ticks) {
        ASSERT_LT(ticks, kSilentTicks) << "The page did not ask whether to retry";
        driver.TickWithoutWaiting();
        ASSERT_TRUE(testbed::PumpUntil([&] { return retryQuestions() > asked || !driver.IsWaiting(); }));
    }
    driver.AwaitDtm();
}

void ShowAgain(CPageDriver& driver, ViewId view)
{
    // A view can be shown and then lost as the control rebuilds its tree, so it is judged only
    // after the DTM has finished and two more ticks have passed.
    for (int tries = 0; tries < 3; ++tries) {
        driver.Show(view);
        driver.AwaitDtm();
        driver.Tick(2);
        if (driver.CurrentView() == view)
            return;
    }
    FAIL() << "The view does not stay shown";
}

} // namespace test
