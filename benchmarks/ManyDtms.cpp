// What a DTM costs a frame that holds a whole plant: the time from its creation to Configured, whether that grows with
// the number of DTMs in the process, and the memory that each one commits. Built for 32 bits, where a frame's process
// has 2 GB in all, it gives the memory alone: the times of its emulator are not those of a machine.
//
// The plant takes half a minute to build, in which the machine's load may change as much as the figure. So a second
// process of this program builds it, and then adds one DTM at a time, in turn with this process, which adds one to a
// plant of its own that has only just begun: each pair of times is taken within milliseconds, on the same CPU.
//   ManyDtms.exe           measures
//   ManyDtms.exe --plant   the second process: builds the plant, says "ready", then for each line "add" that it reads
//                          adds a DTM and writes its milliseconds, and at the end of its input the megabytes of each
#include "platform/com/Apartment.h"
#include "testbed/frame/CFrame.h"

#include <fcntl.h>
#include <io.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kDtms = 1000;
constexpr int kSamples = 9;             // a single creation is too short to be compared with another
constexpr std::size_t kShowEvery = 100; // DTMs between the lines that say how far it has come
constexpr char kPlantOption[] = "--plant";
constexpr char kReady[] = "ready";
constexpr char kAdd[] = "add";

void Require(bool holds, const char* otherwise)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", otherwise);
        std::exit(1);
    }
}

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

// The DTMs of one process, each with its frame.
class CPlant {
public:
    std::size_t Size() const { return m_frames.size(); }

    /// Adds a DTM, and gives the milliseconds until it was configured.
    double Add()
    {
        const auto start = std::chrono::steady_clock::now();
        m_frames.emplace_back();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    /// What each DTM after the first has committed.
    double MegabytesEach() const { return (CommittedMegabytes() - m_before) / static_cast<double>(Size() - 1); }

private:
    std::deque<testbed::CFrame> m_frames = std::deque<testbed::CFrame>(1); // the first one warms the process up
    double m_before = CommittedMegabytes();
};

// Builds the plant up to that many DTMs, saying how far it has come: in the emulator it takes minutes.
void Grow(CPlant& plant, std::size_t size)
{
    while (plant.Size() < size) {
        plant.Add();
        if (plant.Size() % kShowEvery == 0)
            std::fprintf(stderr, "%d of %d DTMs\n", static_cast<int>(plant.Size()), kDtms);
    }
}

std::string ReadLine(std::FILE* input)
{
    char line[64] = "";
    if (!std::fgets(line, sizeof line, input))
        return {};
    return std::string(line, std::strcspn(line, "\r\n"));
}

// The second process: the plant of nearly all the DTMs, which adds the last ones when it is told to.
int HoldPlant()
{
    const com::Apartment apartment;
    CPlant plant;
    Grow(plant, kDtms - kSamples);
    std::printf("%s\n", kReady);
    std::fflush(stdout);
    while (ReadLine(stdin) == kAdd) {
        std::printf("%.4f\n", plant.Add());
        std::fflush(stdout);
    }
    std::printf("%.4f\n", plant.MegabytesEach());
    std::fflush(stdout);
    return 0;
}

using Handle = std::unique_ptr<void, decltype(&::CloseHandle)>;
using Stream = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

struct Pipe {
    Handle read{nullptr, &::CloseHandle};
    Handle write{nullptr, &::CloseHandle};
};

// Both ends may be inherited; the caller takes that from the end it keeps.
Pipe MakePipe()
{
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    Require(::CreatePipe(&read, &write, &inherited, 0), "No pipe to the plant's process");
    return {Handle(read, &::CloseHandle), Handle(write, &::CloseHandle)};
}

Stream OpenStream(Handle& end, int flags, const char* mode)
{
    const int descriptor = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(end.get()), flags);
    Stream stream(descriptor < 0 ? nullptr : ::_fdopen(descriptor, mode), &std::fclose);
    Require(stream != nullptr, "No stream to the plant's process");
    static_cast<void>(end.release()); // the stream closes it
    return stream;
}

// This program's second process, holding the plant; its messages go where this program's go.
class CPlantProcess {
public:
    CPlantProcess()
    {
        Pipe toPlant = MakePipe();
        Pipe fromPlant = MakePipe();
        ::SetHandleInformation(toPlant.write.get(), HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(fromPlant.read.get(), HANDLE_FLAG_INHERIT, 0);
        const HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
        ::SetHandleInformation(errors, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

        wchar_t program[MAX_PATH] = L"";
        Require(::GetModuleFileNameW(nullptr, program, MAX_PATH) < MAX_PATH, "The program's path is too long");
        std::wstring commandLine = L"\"" + std::wstring(program) + L"\" --plant";
        STARTUPINFOW startup{.cb = sizeof startup,
                             .dwFlags = STARTF_USESTDHANDLES,
                             .hStdInput = toPlant.read.get(),
                             .hStdOutput = fromPlant.write.get(),
                             .hStdError = errors};
        PROCESS_INFORMATION started{};
        Require(::CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                 &started),
                "The plant's process did not start");
        m_process.reset(started.hProcess);
        const Handle thread(started.hThread, &::CloseHandle);
        m_input = OpenStream(toPlant.write, _O_WRONLY | _O_TEXT, "w");
        m_output = OpenStream(fromPlant.read, _O_RDONLY | _O_TEXT, "r");
        Require(ReadLine(m_output.get()) == kReady, "The plant's process did not build its plant");
    }

    CPlantProcess(const CPlantProcess&) = delete;
    CPlantProcess& operator=(const CPlantProcess&) = delete;

    // The plant's process ends once its input has.
    ~CPlantProcess()
    {
        m_input.reset();
        m_output.reset();
        ::WaitForSingleObject(m_process.get(), INFINITE);
    }

    double Add() const
    {
        std::fprintf(m_input.get(), "%s\n", kAdd);
        std::fflush(m_input.get());
        return Number();
    }

    /// Ends the plant's additions, and gives what each of its DTMs committed.
    double MegabytesEach()
    {
        m_input.reset();
        return Number();
    }

private:
    double Number() const
    {
        const std::string line = ReadLine(m_output.get());
        char* end = nullptr;
        const double number = std::strtod(line.c_str(), &end);
        Require(!line.empty() && *end == '\0', "The plant's process gave no number");
        return number;
    }

    Handle m_process{nullptr, &::CloseHandle};
    Stream m_input{nullptr, &std::fclose};
    Stream m_output{nullptr, &std::fclose};
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kPlantOption) == 0)
        return HoldPlant();

    if constexpr (sizeof(void*) == sizeof(std::uint32_t)) {
        const com::Apartment apartment;
        CPlant plant;
        Grow(plant, kDtms);
        std::printf("committed_mb_per_dtm_x86 %.2f 2\n", plant.MegabytesEach());
        return 0;
    }

    CPlantProcess full;
    const com::Apartment apartment;
    CPlant young;
    std::vector<double> second;
    std::vector<double> last;
    for (int sample = 0; sample < kSamples; ++sample) {
        second.push_back(young.Add());
        last.push_back(full.Add());
    }
    const double megabytesEach = full.MegabytesEach();
    const double secondMedian = Median(second);
    std::printf("create_dtm_ms %.1f 100\n", secondMedian);
    std::printf("last_of_%d_dtms_to_second %.2f 1.2\n", kDtms, Median(last) / secondMedian);
    std::printf("committed_mb_per_dtm %.2f 2\n", megabytesEach);
}
