// Waiting the way a frame's user-interface thread waits: by dispatching messages.
#pragma once

#include <chrono>
#include <functional>

namespace testbed {

// Generous, because it is only ever used up when something is broken.
constexpr std::chrono::milliseconds kWaitLimit{30'000};

// Dispatches the messages that are waiting, and with them the calls that other threads make into this apartment.
void PumpMessages();

// Dispatches messages until the condition holds; false when it still does not at the limit.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kWaitLimit);

// Runs the call and tells whether it dispatched this thread's messages meanwhile, as a call that waits while it lets
// other apartments' calls in does: a message of the frame's own, posted just before, is gone from the queue then.
[[nodiscard]] bool PumpedInside(const std::function<void()>& call);

} // namespace testbed
