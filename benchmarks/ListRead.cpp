// The DTM's own time for a full command 200, from the request to its last notification, with a device that answers at
// once and the trace log on. It may add 1 % to what the exchange takes on the wire.
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "platform/com/Apartment.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/positioner/CPositionerChannel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kValues = 21; // of one byte each: the most notifications that one command can cause
constexpr int kRuns = 200;

constexpr double kMsPerCharacter = 9.167;
/// Each way five preambles, delimiter, long address, command, count and check byte; back also two status bytes.
constexpr int kFramingBytes = 2 * (5 + 1 + 5 + 1 + 1 + 1) + 2;
constexpr int kDataBytes = kValues * 2 + kValues * (2 + 1);
constexpr double kLimitMs = (kFramingBytes + kDataBytes) * kMsPerCharacter / 100;

} // namespace

int main()
{
    const com::Apartment apartment;
    testbed::CFrame frame({.channel = com::Make<testbed::CPositionerChannel>()});
    testbed::CNotificationRecorder ui(frame);

    constexpr ParameterId kLast = Param::SignatureConfig;
    CParameterListBuilder list;
    for (int i = 1; i < kValues; ++i)
        list.AddParameter(Param::ControlEnable);
    const std::wstring request = list.AddParameter(kLast).GetXml();

    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        ui.Clear();
        const auto start = std::chrono::steady_clock::now();
        if (!frame.Ask(&IDTMParameterAccess::RequestTransfer, Memory::Diagnosis,
                       static_cast<long>(RequestType::ReadList), request) ||
            !ui.WaitFor(Notification::ParameterChanged, std::to_wstring(kLast)))
            return 1;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // The median leaves out the first run, which also connects.
    std::ranges::sort(times);
    std::printf("full_command_200_ms %.2f %.2f\n", times[times.size() / 2], kLimitMs);
}
