// What the command line asks of the frame program.
#pragma once

#include "common/ViewId.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>

namespace testbed {

inline constexpr char kUsage[] =
    "frame [--offline] [--view ID] [--screenshot FILE.png|FILE.bmp] [--trace FILE] [--tour FOLDER] [--print FOLDER]"
    " [--silence SECONDS]";
/// The frame program is started through this script, which also knows the views' names.
inline constexpr char kMoreHelp[] = "scripts/run --help says what each option does and lists the views.";

struct Options {
    bool help = false;
    bool offline = false;
    std::optional<ViewId> view;
    std::filesystem::path screenshot;
    std::filesystem::path trace;
    std::filesystem::path tour;
    /// Where the pages print, in place of a printer: each page of a report as a picture.
    std::filesystem::path print;
    /// How long the silence of the Device menu's "Positioner falls silent for a while" lasts.
    std::chrono::seconds silence{kDefaultSilence};

    static constexpr std::chrono::seconds kDefaultSilence{20};
    static constexpr std::chrono::seconds kLongestSilence{3600};

    /// The program does its work and ends; nobody is there to answer a dialog.
    bool IsUnattended() const { return !screenshot.empty() || !tour.empty(); }
};

/// Arguments that are not what kUsage says. The text names the argument at fault.
class CUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws CUsageError.
Options ParseOptions(std::span<wchar_t* const> arguments);

} // namespace testbed
