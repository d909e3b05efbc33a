// What the longest log, six channels of 2,592,000 points, costs to paint, to extend, to hold and to save.
#include "platform/widgets/drawing/CCanvas.h"
#include "platform/widgets/plot/CPlotPainter.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

using namespace widgets;

constexpr int kChannels = 6;
constexpr int kShortLog = 2'000;
constexpr int kLongestLog = 2'592'000;
constexpr SIZE kPlotSize{640, 300};
constexpr double kPeak = 98;
constexpr int kRuns = 20; ///< of each measure, of which the quickest counts

template <class Action>
double Milliseconds(Action action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Noisy waves below 80, in each of which a single sample shoots up.
class CLog : public CPlotModel {
public:
    explicit CLog(int length) : m_length(length)
    {
        AddXAxis({L"Time", L"Time (s)", {0, static_cast<double>(length)}});
        AddYAxis({L"Percent", L"Percent", {0, 100}});
        for (int channel = 0; channel < kChannels; ++channel)
            AddChannel({.colour = RGB(200, 30 * channel, 0), .markerShape = channel, .markers = true});
    }

    int PeakOf(int channel) const { return m_length / (kChannels + 1) * (channel + 1) + 1; }

    void Append(int samples)
    {
        for (const int end = m_samples + samples; m_samples < end; ++m_samples) {
            const double wave = 8 * std::sin(20.0 * m_samples / m_length);
            for (int channel = 0; channel < kChannels; ++channel) {
                const double value = 12 + 10 * channel + wave + m_noise(m_random);
                GetChannels()[channel].AddPoint(m_samples, m_samples == PeakOf(channel) ? kPeak : value);
            }
        }
    }

    double Paint() const
    {
        return Milliseconds([this] {
            CCanvas canvas(kPlotSize, palette::kPage);
            CPlotPainter(*this, canvas, true).PaintPlot();
        });
    }

    int CountLostPeaks() const
    {
        CCanvas canvas(kPlotSize, palette::kPage);
        CPlotPainter painter(*this, canvas, true);
        painter.PaintPlot();
        int lost = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            const Spot peak = painter.Layout().PlaceOf(GetChannels()[channel], {1.0 * PeakOf(channel), kPeak});
            const bool isBlank = GetBValue(canvas.Picture().ColourAt(ToPoint(peak))) > 200;
            lost += isBlank;
        }
        return lost;
    }

private:
    int m_length;
    int m_samples = 0;
    std::minstd_rand m_random;
    std::uniform_real_distribution<double> m_noise{-2, 2};
};

double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return memory.PeakWorkingSetSize / (1024.0 * 1024.0);
}

void Report(const char* name, double value, double limit)
{
    std::printf("%s %.2f %g\n", name, value, limit);
}

// What the longest log costs to paint, and to hold and save beside a short one.
void ReportLongestLog()
{
    CLog shortLog(kShortLog);
    shortLog.Append(kShortLog);
    CLog longLog(kLongestLog);
    longLog.Append(kLongestLog);

    // The quickest of several runs is the one that the machine's other work disturbed least.
    double shortPaint = INFINITY;
    double longPaint = INFINITY;
    for (int run = 0; run < kRuns; ++run) {
        shortPaint = std::min(shortPaint, shortLog.Paint());
        longPaint = std::min(longPaint, longLog.Paint());
    }
    Report("plot_repaint_longest_ms", longPaint, 100);
    Report("plot_repaint_longest_over_short", longPaint / shortPaint, 3);
    Report("plot_peaks_lost", longLog.CountLostPeaks(), 0);

    // Of the whole process. The 32-bit product holds the same doubles with smaller pointers.
    const auto file = std::filesystem::temp_directory_path() / "PlotBenchmark.lgr";
    longLog.SaveData(file.wstring());
    std::filesystem::remove(file);
    Report("plot_longest_log_saved_peak_mb", PeakMegabytes(), 300);
}

// Whether a batch of points costs more at the end of the longest log than at the start of one. The longest log's last
// batches are appended in turn with a young log's first ones, so that a change of the machine's load falls on both.
double AppendLateOverEarly()
{
    constexpr int kBatches = 200;
    constexpr int kBatch = kLongestLog / kBatches;
    CLog longLog(kLongestLog);
    longLog.Append((kBatches - kRuns) * kBatch);
    CLog youngLog(kLongestLog);
    double early = INFINITY;
    double late = INFINITY;
    for (int run = 0; run < kRuns; ++run) {
        early = std::min(early, Milliseconds([&] { youngLog.Append(kBatch); }));
        late = std::min(late, Milliseconds([&] { longLog.Append(kBatch); }));
    }
    return late / early;
}

} // namespace

int main()
{
    const CGdiplusScope gdiplus;
    ReportLongestLog();
    // After the peak of memory was taken: a young log beside the longest would raise it.
    Report("plot_append_late_over_early", AppendLateOverEarly(), 1.5);
}
