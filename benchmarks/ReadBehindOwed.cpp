// How long a read of the frame's waits while the DTM tries again, in vain, writes that put the positioner back in its
// normal service: the positioner answers every such write busy, and the frame reads as soon as they are handed. No
// window is open, so the DTM also tells the user through the frame, whose message is answered at once. The read waits
// for what is on the wire before it, not for the pauses between the tries nor for the message.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWriteKind.h"
#include "common/RequestType.h"
#include "platform/com/Apartment.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/positioner/CPositionerChannel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Kind = OwedWriteKind::Id;

constexpr unsigned kWriteList = 201;
constexpr int kRuns = 3;
/// A few exchanges on the wire, far below one pause between two tries.
constexpr double kLimitMs = 150;

/// The writes that the pages owe, of every kind that tells the user.
std::vector<OwedWrite> PagesWrites()
{
    return {
        OwedWriteKind::Of(Kind::HdrlOriginals)
            .Owe(
                std::vector<OwedWrite::Value>{{Param::ControlEnable, L"0"}, {Param::PARAMETER_CmdPctDigital, L"42.5"}}),
        OwedWriteKind::Of(Kind::CommandInput).Owe(),
        OwedWriteKind::Of(Kind::StrokeCalibration).Owe(),
        OwedWriteKind::Of(Kind::OutputCard1).Owe(),
        OwedWriteKind::Of(Kind::OutputCard2).Owe(),
        OwedWriteKind::Of(Kind::EventRecording).Owe(std::vector<OwedWrite::Value>{{Param::EventTimelineConfig, L"1"}}),
    };
}

/// The milliseconds from the read's request to its value, behind so many refused writes; a negative number when the
/// read did not come.
double ReadBehind(std::size_t refused)
{
    const auto channel = com::Make<testbed::CPositionerChannel>();
    testbed::CFrame frame({.channel = channel});
    testbed::CNotificationRecorder listener(frame);
    const std::wstring read = CParameterListBuilder().AddParameter(Param::SignatureConfig).GetXml();
    const auto ask = [&] {
        return frame.Ask(&IDTMParameterAccess::RequestTransfer, Memory::Diagnosis,
                         static_cast<long>(RequestType::ReadList), read);
    };
    // The first read connects.
    if (!ask() || !listener.WaitFor(Notification::ParameterChanged, std::to_wstring(Param::SignatureConfig)) ||
        !listener.AwaitIdleDtm())
        return -1;

    channel->Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                              .value = testbed::ResponseCode::kBusy,
                              .command = kWriteList,
                              .count = testbed::Fault::kAlways});
    std::vector<OwedWrite> writes = PagesWrites();
    writes.resize(refused);
    listener.Clear();
    if (!writes.empty())
        frame.SetItem(ItemName::kHandOwedWrites, OwedWrite::Write(writes));
    const auto start = std::chrono::steady_clock::now();
    if (!ask() || !listener.WaitFor(Notification::ParameterChanged, std::to_wstring(Param::SignatureConfig)))
        return -1;
    const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Lets the tries end before the frame goes.
    return listener.AwaitIdleDtm() ? waited : -1;
}

} // namespace

int main()
{
    const com::Apartment apartment;
    for (const std::size_t refused : {0, 1, 2, 6}) {
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run)
            times.push_back(ReadBehind(refused));
        std::ranges::sort(times);
        std::printf("read_behind_%zu_refused_owed_writes_ms %.1f %.1f\n", refused, times[times.size() / 2], kLimitMs);
    }
}
