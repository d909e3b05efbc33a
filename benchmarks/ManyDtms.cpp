// What a DTM costs a frame that holds a whole plant: the time from its creation to Configured, whether that grows with
// the number of DTMs in the process, and the memory that each one commits. Built for 32 bits, where a frame's process
// has 2 GB in all, it gives the memory alone: the times of its emulator are not those of a machine.
#include "platform/com/Apartment.h"
#include "testbed/frame/CFrame.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <span>

namespace {

constexpr int kDtms = 1000;
constexpr int kSamples = 9;             // a single creation is too short to be compared with another
constexpr std::size_t kShowEvery = 100; // DTMs between the lines that say how far it has come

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
        // In the emulator the plant takes minutes.
        if (plant.size() % kShowEvery == 0)
            std::fprintf(stderr, "%d of %d DTMs\n", static_cast<int>(plant.size()), kDtms);
    }
    const double megabytesEach = (CommittedMegabytes() - before) / (kDtms - 1);
    const double second = Median(std::span(times).first(kSamples));
    const double last = Median(std::span(times).last(kSamples));

    if constexpr (sizeof(void*) == sizeof(std::uint32_t)) {
        std::printf("committed_mb_per_dtm_x86 %.2f 2\n", megabytesEach);
        return 0;
    }
    std::printf("create_dtm_ms %.1f 100\n", second);
    std::printf("last_of_%d_dtms_to_second %.2f 1.2\n", kDtms, last / second);
    std::printf("committed_mb_per_dtm %.2f 2\n", megabytesEach);
}
