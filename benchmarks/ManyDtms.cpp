// What a DTM costs a frame that holds a whole plant: the time from its creation to Configured, whether that grows with
// the number of DTMs in the process, and the memory that each one commits.
#include "platform/com/Apartment.h"
#include "testbed/frame/CFrame.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>

namespace {

constexpr int kDtms = 200;
constexpr int kSamples = 9; // a single creation is too short to be compared with another

double CommittedMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PagefileUsage) / (1024 * 1024);
}

/// The median time for one more DTM beside those that exist.
double TimeNextDtm()
{
    std::vector<double> times;
    for (int sample = 0; sample < kSamples; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        const testbed::CFrame frame;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main()
{
    const com::Apartment apartment;
    std::deque<testbed::CFrame> plant(1);
    const double second = TimeNextDtm();

    const double before = CommittedMegabytes();
    while (plant.size() < kDtms - 1)
        plant.emplace_back();
    const double megabytesEach = (CommittedMegabytes() - before) / (kDtms - 2);
    const double last = TimeNextDtm();

    std::printf("create_dtm_ms %.1f 100\n", second);
    std::printf("last_of_200_dtms_to_second %.2f 1.2\n", last / second);
    std::printf("committed_mb_per_dtm %.2f 2\n", megabytesEach);
}
