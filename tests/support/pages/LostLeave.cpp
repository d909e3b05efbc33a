#include "tests/support/pages/LostLeave.h"

#include "testbed/frame/Pump.h"
#include "tests/support/pages/OperationFaults.h"

#include <algorithm>

namespace test {
namespace {

using testbed::Fault;
using testbed::FaultKind;

/// Far more than asking, and the writes that follow, need.
constexpr int kTicksToAsk = 40;
constexpr int kTicksToSettle = 20;

/// Where the user goes as the page is left, and the page opened afterwards: both read as they open, and write nothing.
constexpr ViewId kElsewhere = ViewId::PressureControl;
constexpr ViewId kNextPage = ViewId::Dashboard;

long RetryQuestions(const CPageDriver& driver)
{
    return std::ranges::count_if(driver.Dialogs(),
                                 [&](const std::wstring& text) { return driver.IsRetryQuestion(text); });
}

/// The ticks' reads may connect again, and what the control sends on hearing of it queues behind them.
void Settle(CPageDriver& driver)
{
    driver.AwaitDtm();
    driver.Tick(kTicksToSettle);
    driver.AwaitDtm();
}

/// The fault strikes the first exchange after the leave, which is the leave's write: the page shown next sends nothing
/// before its first tick.
void LeaveAndDecline(CPageDriver& driver, const Fault& fault)
{
    driver.Device().Inject(fault);
    driver.ShowWithoutTicks(kElsewhere);
    driver.AwaitDtm();
    driver.TickUntil([&] { return RetryQuestions(driver) > 0; }, kTicksToAsk);
    driver.Tick(kTicksToSettle);
}

/// A connection that is gone already, as the DTM itself may end one, stays gone.
void DropConnection(CPageDriver& driver)
{
    if (!driver.Channel().IsConnected())
        return;
    driver.Channel().DropConnection();
    ASSERT_TRUE(testbed::PumpUntil([&] { return driver.Frame().Status(L"state") != L"Online"; }))
        << "The DTM did not hear of the broken connection";
}

} // namespace

std::string NameOfLostLeave(const testing::TestParamInfo<LostLeaveCase>& info)
{
    constexpr const char* kNames[] = {"LeftWhileSilent", "LeaveCut", "LeaveBusy"};
    const auto& [sequence, connects] = info.param;
    return std::string(kNames[static_cast<int>(sequence)]) + (connects ? "_ConnectedAgain" : "_NoConnection");
}

void LoseTheLeave(CPageDriver& driver, LostLeave sequence, bool connectsAgain)
{
    testbed::CPositioner& device = driver.Device();
    testbed::ChannelScript& channel = driver.Channel().script;
    switch (sequence) {
    case LostLeave::WhileSilent: {
        device.Inject({.kind = FaultKind::Silence, .count = Fault::kAlways});
        const std::size_t before = device.Exchanges().size();
        driver.ShowWithoutTicks(kElsewhere);
        // The leave's write is the first exchange after the leave.
        AwaitUnanswered(driver, before);
        driver.TickSilently(kSilentTicks);
        device.ClearFaults();
        // The write under way fails, and the reads queued behind it are the next requests.
        channel.failConnects = !connectsAgain;
        driver.Channel().DropConnection();
        return Settle(driver);
    }
    case LostLeave::Cut:
        channel.failConnects = true;
        LeaveAndDecline(driver, {.kind = FaultKind::Abort});
        break;
    case LostLeave::Busy:
        LeaveRefused(driver);
        channel.failConnects = true;
        DropConnection(driver);
        driver.AwaitDtm();
        break;
    }
    channel.failConnects = !connectsAgain;
    driver.ShowWithoutTicks(kNextPage);
    Settle(driver);
}

void LeaveRefused(CPageDriver& driver)
{
    // The DTM writes a refused owed write again a few times before it leaves it owed; the queue's end comes after.
    driver.Device().Inject(kBusyEveryWrite);
    driver.ShowWithoutTicks(kElsewhere);
    driver.AwaitDtm();
    driver.Device().ClearFaults();
    driver.Tick(kTicksToSettle);
}

void ConnectAgain(CPageDriver& driver)
{
    DropConnection(driver);
    driver.ShowWithoutTicks(kElsewhere);
    Settle(driver);
    ASSERT_TRUE(driver.Channel().IsConnected()) << "No request connected again";
}

void AwaitUnanswered(CPageDriver& driver, std::size_t since)
{
    const auto unanswered = [&] {
        const std::vector<testbed::Exchange>& exchanges = driver.Device().Exchanges();
        return std::any_of(exchanges.begin() + static_cast<std::ptrdiff_t>(std::min(since, exchanges.size())),
                           exchanges.end(),
                           [](const testbed::Exchange& exchange) { return exchange.fault == FaultKind::Silence; });
    };
    driver.Await(unanswered, "The DTM sent the silent positioner nothing");
}

long TimesTold(const CPageDriver& driver, const wchar_t* key)
{
    // One message may tell of several writes.
    const std::wstring text = driver.TextOf(key);
    return std::ranges::count_if(driver.Dialogs(),
                                 [&](const std::wstring& dialog) { return dialog.find(text) != dialog.npos; });
}

} // namespace test
