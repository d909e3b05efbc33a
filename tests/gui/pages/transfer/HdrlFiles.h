// HDRL test files as a run would leave them, for the tests of the pages that read them.
#pragma once

#include "gui/pages/diagnostics/CTestFile.h"
#include "gui/pages/transfer/HdrlFile.h"
#include "tests/support/Sandbox.h"

#include <functional>

namespace test {

// Describes a run by its settings, tag, position errors and length, and writes it as a plot file.
// With the defaults the run is complete and each position equals its command, so a test names only
// what it wants different.
struct HdrlRunFile {
    // Month, day, year and settling time: the default prints as 7/4/2009 with 5 seconds. Without a
    // value the settings channel stays empty. A vector given here must reach the settling time's
    // index, which is read unchecked.
    std::optional<std::vector<double>> settings = std::vector<double>{7, 4, 2009, 5};
    std::wstring tag = L"FV-101";
    /// The position of each step less its command.
    std::function<double(int step)> offset = [](int) { return 0.0; };
    // Must not exceed the length of the profile, which is indexed by step. A smaller number gives
    // a stopped run.
    int steps = hdrl::kSteps;

    void Write(const std::wstring& name) const
    {
        widgets::CPlotModel plot;
        for (const wchar_t* channel :
             {hdrl::kPosition, hdrl::kCommand, hdrl::kPasses[0], hdrl::kPasses[1], hdrl::kPasses[2], hdrl::kPasses[3],
              hdrl::kAverageError, hdrl::kLeastSquareLine, hdrl::kSettings, hdrl::kTag})
            plot.AddChannel({.name = channel});
        const double settling = settings ? (*settings)[hdrl::kSettlingTime] : 3;
        for (int k = 0; k < steps; ++k) {
            const double command = hdrl::kProfile[static_cast<std::size_t>(k)];
            const double position = command + offset(k);
            // Each later step first repeats the previous level at its own time, which draws a
            // staircase. Step k's own point has index 2k, so 2k - 2 is the one before it, and n
            // steps give 2n - 1 points: 49 for 25, 17 for 9.
            if (k > 0) {
                plot.GetChannel(hdrl::kPosition)
                    .AddPoint(k * settling, plot.GetChannel(hdrl::kPosition).GetPointY(2 * k - 2));
                plot.GetChannel(hdrl::kCommand).AddPoint(k * settling, hdrl::kProfile[static_cast<std::size_t>(k - 1)]);
            }
            plot.GetChannel(hdrl::kPosition).AddPoint(k * settling, position);
            plot.GetChannel(hdrl::kCommand).AddPoint(k * settling, command);
            // Steps that belong to no pass add no error point. The error is command less position,
            // so an offset of 0.5 is stored as -0.5.
            if (const auto pass = CHdrlAnalysis::PassOf(k))
                plot.GetChannel(hdrl::kPasses[static_cast<std::size_t>(*pass)]).AddPoint(command, command - position);
        }
        // Readings too wild for a line leave the line out, as the page does.
        const auto average =
            steps == hdrl::kSteps ? CHdrlAnalysis::AverageError(CHdrlAnalysis::Passes(plot)) : std::nullopt;
        if (average) {
            for (const widgets::DataPoint& point : *average)
                plot.GetChannel(hdrl::kAverageError).AddPoint(point.x, point.y);
            if (const auto line = CHdrlAnalysis::FitLine(*average))
                for (const widgets::DataPoint& point : CHdrlAnalysis::LinePoints(*line))
                    plot.GetChannel(hdrl::kLeastSquareLine).AddPoint(point.x, point.y);
        }
        if (settings)
            CTestFile::WriteSettings(plot, hdrl::kSettings, *settings);
        CTestFile::WriteTag(plot, hdrl::kTag, tag, TagEncoding::LowByte);
        plot.SaveData(TempFolder() / name);
    }
};

} // namespace test
