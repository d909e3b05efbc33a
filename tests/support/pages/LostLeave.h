// Loses the write that a page sends as it is left, in the ways that a technician meets: the positioner falls silent and
// the channel gives up, the connection drops on the write, or the positioner answers busy and the connection drops
// later; then the next request connects again, or fails to.
#pragma once

#include "tests/support/pages/CPageDriver.h"

namespace test {

/// Every write list is answered busy, however often the DTM writes it again.
inline constexpr testbed::Fault kBusyEveryWrite{.kind = testbed::FaultKind::ResponseCode,
                                                .value = testbed::ResponseCode::kBusy,
                                                .command = 201,
                                                .count = testbed::Fault::kAlways};

enum class LostLeave {
    WhileSilent, ///< the leave's write is never answered, then the channel breaks the connection
    Cut,         ///< the connection drops on the leave's write, and the retry is declined
    Busy,        ///< the leave's write is answered busy every time the DTM tries it, then the connection breaks
};

/// A case of a table: the sequence, and whether a connection comes back after it.
using LostLeaveCase = std::tuple<LostLeave, bool>;
std::string NameOfLostLeave(const testing::TestParamInfo<LostLeaveCase>& info);
inline auto EveryLostLeave()
{
    return testing::Combine(testing::Values(LostLeave::WhileSilent, LostLeave::Cut, LostLeave::Busy), testing::Bool());
}

/// Leaves the shown page for another and loses the write that it sends, with nothing else on its way then; the frame
/// answers the retry question No. Then the next request connects again, or every connect fails, and what follows
/// settles.
void LoseTheLeave(CPageDriver& driver, LostLeave sequence, bool connectsAgain);
/// Leaves the shown page, and the positioner answers the leave's write busy each time that the DTM tries it, until the
/// DTM leaves it owed and the user has been told; the connection stays.
void LeaveRefused(CPageDriver& driver);
/// Breaks the connection off, and lets the next request make it again.
void ConnectAgain(CPageDriver& driver);
/// Waits until the DTM has sent the silent positioner something that it leaves unanswered, after the first `since` of
/// the positioner's recorded exchanges: the DTM then waits on it, and a connection broken now breaks that exchange.
void AwaitUnanswered(CPageDriver& driver, std::size_t since);

/// In how many messages the user has been shown the text of the key.
long TimesTold(const CPageDriver& driver, const wchar_t* key);
/// Whether the user should have heard that something may stay on: not when the connection came back at once, as the
/// channel broke it, so that the write went out again unseen.
inline bool IsToldOf(LostLeave sequence, bool connectsAgain)
{
    return !(sequence == LostLeave::WhileSilent && connectsAgain);
}

} // namespace test
