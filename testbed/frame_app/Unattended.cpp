#include "testbed/frame_app/Unattended.h"

#include "common/ItemName.h"
#include "platform/widgets/Text.h"
#include "testbed/frame/CPageProbe.h"
#include "testbed/frame/Screenshot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace testbed {
namespace {

constexpr std::chrono::milliseconds kTick{500};
constexpr int kIdleTicks = 3;

class CInspection {
public:
    explicit CInspection(CFrameWindow& window) : m_window(window), m_probe(window.Host().Control().Handle())
    {
        m_probe.beforeTick = [&window] { window.Device().Advance(kTick); };
    }

    /// Lets the page that is showing finish its first read, and takes its picture.
    void Photograph(const std::filesystem::path& file)
    {
        const std::string place = "View " + std::to_string(static_cast<int>(m_window.Host().CurrentView()));
        if (!m_probe.Settle())
            Fault(place, "does not come to rest");
        // A page's first idle ticks read the status and what it polls.
        for (int tick = 0; tick < kIdleTicks; ++tick) {
            if (!m_probe.Tick())
                Fault(place, "waits for an answer that does not come");
        }
        m_window.AwaitDtm();
        SaveWindowScreenshot(m_window.Handle(), file);
        for (const std::wstring& text : m_probe.FindMissingTexts())
            Fault(place, "shows " + std::string(text.begin(), text.end()));
        CollectFailures(place);
    }

    /// Online when the frame is connected, then offline: each page as it is in either mode.
    void Tour(const std::filesystem::path& folder)
    {
        if (m_window.Frame().IsConnected()) {
            for (const wchar_t* item : {ItemName::kAddTech, ItemName::kAddAo, ItemName::kAddAo2})
                m_window.Frame().SetItem(item);
            m_window.AwaitDtm();
            Visit(folder / L"online");
            if (!m_window.Disconnect())
                Fault("The tour", "could not go offline");
            m_window.AwaitDtm();
            CollectFailures("Going offline");
        }
        Visit(folder / L"offline");
    }

    void Visit(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        const std::string half = widgets::ToUtf8(folder.filename().wstring());
        int visited = 0;
        int shown = 0;
        for (const ViewId view : kDeviceViews) {
            const int id = static_cast<int>(view);
            // How far the tour has come, for whoever waits for it: it takes minutes in the 32-bit emulator.
            std::fprintf(stderr, "%s: view %d, %d of %d\n", half.c_str(), id, ++shown,
                         static_cast<int>(std::size(kDeviceViews)));
            if (m_window.Host().ShowView(view)) {
                Photograph(folder / (std::to_wstring(id) + L".png"));
                ++visited;
            } else {
                Fault("The tour", "found no page for view " + std::to_string(id));
            }
        }
        // With forward slashes, which both systems take, a folder named from Linux reads as it was typed.
        std::printf("Visited %d of %d pages %s: their pictures are in %s, each named by its view's number.\n", visited,
                    static_cast<int>(std::size(kDeviceViews)), half.c_str(),
                    widgets::ToUtf8(folder.generic_wstring()).c_str());
    }

    void CollectFailures(const std::string& place)
    {
        for (const std::string& failure : std::exchange(m_window.Host().failures, {}))
            Fault(place, "failed: " + failure);
        // Skip would lose what the DTM's threads write between reading and skipping.
        const std::vector<std::string> errors = m_window.DtmTrace().Errors();
        for (const std::string& error : std::span(errors).subspan(std::exchange(m_errorsSeen, errors.size())))
            Fault(place, "traced an error:\n" + error);
    }

    bool Passed() const { return m_passed; }

private:
    void Fault(const std::string& place, const std::string& what)
    {
        std::printf("%s %s\n", place.c_str(), what.c_str());
        m_passed = false;
    }

    CFrameWindow& m_window;
    CPageProbe m_probe;
    std::size_t m_errorsSeen = 0;
    bool m_passed = true;
};

} // namespace

bool RunUnattended(CFrameWindow& window, const Options& options)
{
    CInspection inspection(window);
    inspection.CollectFailures("The start");
    if (!options.screenshot.empty()) {
        inspection.Photograph(options.screenshot);
        // The name chooses the format, and a name may choose it by mistake: the user is told which one it was.
        std::string format = widgets::ToUtf8(options.screenshot.extension().wstring()).substr(1);
        std::ranges::transform(format, format.begin(), [](unsigned char c) { return std::toupper(c); });
        std::printf("Saved a %s picture of view %d in %s.\n", format.c_str(),
                    static_cast<int>(window.Host().CurrentView()),
                    widgets::ToUtf8(options.screenshot.wstring()).c_str());
    }
    if (!options.tour.empty())
        inspection.Tour(options.tour);
    window.CloseDataSet();
    inspection.CollectFailures("The end");
    return inspection.Passed();
}

} // namespace testbed
