// A frame that opens and closes the device's user interface all day long, and a DTM that talks to its positioner for
// as long: neither may leave threads, handles, windows or memory behind.
//
// The figures are taken after a warm-up, which loads what a process loads once (libraries, fonts, pictures, COM's own
// threads), and again at the end. What may differ between the two is stated beside each margin.

#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/configuration/CSetPointPairIds.h"
#include "tests/support/Handles.h"
#include "tests/support/pages/CPageDriver.h"

#include <cstring>
#include <psapi.h>
#include <tlhelp32.h>

namespace {

using namespace testing;
using enum ViewId;

/// What the process holds, as another program would see it from outside.
struct Footprint {
    int threads = 0;
    // Wine's COM keeps, for every apartment that has ever offered an interface, a listening pipe and its event after
    // the apartment has ended, and hangs once there are a few dozen: they are counted, since the product's apartments
    // must not come and go with its DTMs.
    DWORD handles = 0;
    int windows = 0;
    SIZE_T privateBytes = 0;
};

int CountThreads()
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    for (BOOL more = ::Thread32First(snapshot, &thread); more; more = ::Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == ::GetCurrentProcessId();
    ::CloseHandle(snapshot);
    return count;
}

bool IsOurs(HWND window)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId();
}

/// The process's top-level and message-only windows, and all their descendants. Other test programs share the desktop.
int CountWindows()
{
    std::vector<HWND> tops;
    ::EnumWindows(
        [](HWND window, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tops));
    for (HWND window = nullptr; (window = ::FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        tops.push_back(window);

    int count = 0;
    for (const HWND top : tops) {
        if (!IsOurs(top))
            continue;
        ++count;
        ::EnumChildWindows(
            top,
            [](HWND, LPARAM counter) {
                ++*reinterpret_cast<int*>(counter);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

/// Wine's marshaller keeps the copy that it makes of a VARIANT passed by value into another apartment, as every
/// notification to a user interface is: five a request here. Each such block ends in the marshaller's own list entry
/// with its tag, which tells them apart; they are left out of the memory.
SIZE_T WineMarshallerLeftovers()
{
    struct MarshallerEntry {
        ULONG tag;
        ULONG size;
        ULONG reserved;
        void* next;
    };
    constexpr ULONG kTag = 'M' << 24 | 'E' << 16 | 'M' << 8 | 'L';
    if (!::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return 0;
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    SIZE_T bytes = 0;
    for (const HANDLE heap : heaps) {
        if (!::HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY block{};
        while (::HeapWalk(heap, &block)) {
            if (!(block.wFlags & PROCESS_HEAP_ENTRY_BUSY) || block.cbData < sizeof(MarshallerEntry))
                continue;
            MarshallerEntry entry{};
            std::memcpy(&entry, static_cast<const BYTE*>(block.lpData) + block.cbData - sizeof entry, sizeof entry);
            if (entry.tag == kTag && entry.size + sizeof entry == block.cbData)
                bytes += block.cbData + block.cbOverhead;
        }
        ::HeapUnlock(heap);
    }
    return bytes;
}

Footprint Measure()
{
    // Threads that have been told to end, and windows that have been posted their destruction, get the chance.
    testbed::PumpMessages();
    PROCESS_MEMORY_COUNTERS_EX memory{.cb = sizeof memory};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    // Wine leaves the private bytes at 0, and gives what the process has committed as its page-file usage.
    return {.threads = CountThreads(),
            .handles = test::CountHandles(),
            .windows = CountWindows(),
            .privateBytes =
                (memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage) - WineMarshallerLeftovers()};
}

// The margins. A thread of the system's pools may come or go between two looks at the process; none of the product's
// may stay. Handles: those pool threads and the system's caches hold a few. No window may stay at all. Memory: the
// heap does not give back all that it has once grown to, and the system's caches (fonts, GDI+, COM's proxies) keep
// some; a leak of a kilobyte a cycle is 500 kB at the long count, which the margin of 4 MB does not catch alone, but
// the handles and windows that such objects usually own are caught exactly.
constexpr int kThreadMargin = 2;
constexpr DWORD kHandleMargin = 24;
constexpr SIZE_T kMemoryMargin = 4 << 20;

void ExpectFlat(const Footprint& warm, const Footprint& end)
{
    EXPECT_LE(end.threads, warm.threads + kThreadMargin) << "threads after the warm-up " << warm.threads;
    EXPECT_LE(end.handles, warm.handles + kHandleMargin) << "handles after the warm-up " << warm.handles;
    EXPECT_LE(end.windows, warm.windows) << "windows after the warm-up " << warm.windows;
    EXPECT_LE(end.privateBytes, warm.privateBytes + kMemoryMargin)
        << "private bytes after the warm-up " << warm.privateBytes;
    std::printf("threads %d -> %d, handles %lu -> %lu, windows %d -> %d, private MB %.1f -> %.1f\n", warm.threads,
                end.threads, warm.handles, end.handles, warm.windows, end.windows, warm.privateBytes / 1048576.0,
                end.privateBytes / 1048576.0);
}

/// One day of the frame: it creates the DTM and its control, connects, visits pages of every kind (a polling
/// dashboard, a settings page that writes, a grid, a plot, gauges, pictures and files), and lets both go.
void Cycle()
{
    test::CPageDriver driver;
    for (const ViewId view : {Dashboard, EventHistory, RampTest, TemperatureHumidity, ActuatorInformation})
        driver.Show(view);
    driver.Show(Cutoff);
    driver.Type(IDC_LOWER_VALUE, L"2");
    driver.Press(IDC_APPLY);
    EXPECT_THAT(driver.Device().Writes(), Not(IsEmpty()));
}

TEST(EnduranceLong, OpeningVisitingAndClosingLeaveNothingBehind)
{
    constexpr int kWarmUp = 3;
    for (int cycle = 0; cycle < kWarmUp; ++cycle)
        Cycle();
    const Footprint warm = Measure();

    const int cycles = test::Scaled(4, 500);
    for (int cycle = 0; cycle < cycles && !HasFailure(); ++cycle)
        Cycle();
    ExpectFlat(warm, Measure());
}

/// Reads as a page polls: a few values and the end of the batch, which the DTM reads in one command 200.
class CPoller {
public:
    CPoller() : m_frame({.channel = m_channel}), m_ui(m_frame) {}

    void Poll()
    {
        m_ui.Clear();
        ASSERT_TRUE(m_frame.Ask(&IDTMParameterAccess::RequestTransfer, Memory::Diagnosis,
                                static_cast<long>(RequestType::ReadList), kRequest));
        ASSERT_TRUE(m_ui.WaitFor(Notification::ParameterChanged, std::to_wstring(kLast)));
    }

    /// The exchanges since the last call; the simulator's records are let go, so that they do not grow.
    std::size_t TakeExchanges()
    {
        const std::size_t count = m_channel->Device().Exchanges().size();
        m_channel->Device().ClearRecords();
        m_frame.ClearEvents();
        return count;
    }

private:
    static constexpr ParameterId kLast = Param::SignatureConfig;
    inline static const std::wstring kRequest = CParameterListBuilder()
                                                    .AddParameter(Param::ControlEnable)
                                                    .AddParameter(Param::PressureUnits)
                                                    .AddParameter(kLast)
                                                    .GetXml();

    com::Ptr<testbed::CPositionerChannel> m_channel = com::Make<testbed::CPositionerChannel>();
    testbed::CFrame m_frame;
    testbed::CNotificationRecorder m_ui;
};

TEST(EnduranceLong, ManyExchangesLeaveNothingBehind)
{
    CPoller poller;
    constexpr int kWarmUp = 200;
    for (int request = 0; request < kWarmUp; ++request)
        poller.Poll();
    poller.TakeExchanges();
    const Footprint warm = Measure();

    const int requests = test::Scaled(3'000, 100'000);
    constexpr int kBatch = 1'000;
    std::size_t exchanges = 0;
    for (int request = 0; request < requests && !HasFailure(); ++request) {
        poller.Poll();
        if (request % kBatch == 0)
            exchanges += poller.TakeExchanges();
    }
    exchanges += poller.TakeExchanges();
    EXPECT_EQ(exchanges, static_cast<std::size_t>(requests)) << "one command 200 a request";
    ExpectFlat(warm, Measure());
}

} // namespace
