// What a DTM costs a frame that holds a whole plant: the time from its creation to Configured, whether that grows with
// the number of DTMs in the process, and the memory that each one commits.
#include "platform/com/Apartment.h"
#include "testbed/frame/CFrame.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <span>

namespace {

constexpr int kDtms = 200;
constexpr int kSamples = 9; // a single creation is too short to be compared with another

double CommittedMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PagefileUsage) / (1024 * 1024);
}

double Median(std::span<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main()
{
    const com::Apartment apartment;
    std::deque<testbed::CFrame> plant(1); // the first one warms the process up

    const double before = CommittedMegabytes();
    std::vector<double> times;
    while (plant.size() < kDtms) {
        const auto start = std::chrono::steady_clock::now();
        plant.emplace_back();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double megabytesEach = (CommittedMegabytes() - before) / (kDtms - 1);
    const double second = Median(std::span(times).first(kSamples));
    const double last = Median(std::span(times).last(kSamples));

    std::printf("create_dtm_ms %.1f 100\n", second);
    std::printf("last_of_200_dtms_to_second %.2f 1.2\n", last / second);
    std::printf("committed_mb_per_dtm %.2f 2\n", megabytesEach);
}
