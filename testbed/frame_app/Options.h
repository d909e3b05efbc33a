// What the command line asks of the frame program.
#pragma once

#include "common/ViewId.h"

#include <filesystem>
#include <optional>
#include <span>

namespace testbed {

inline constexpr char kUsage[] = "frame [--offline] [--view ID] [--screenshot FILE.png] [--trace FILE] [--tour FOLDER]";

struct Options {
    bool offline = false;
    std::optional<ViewId> view;
    std::filesystem::path screenshot;
    std::filesystem::path trace;
    std::filesystem::path tour;

    /// The program does its work and ends; nobody is there to answer a dialog.
    bool IsUnattended() const { return !screenshot.empty() || !tour.empty(); }
};

/// Empty when the arguments are not what kUsage says.
std::optional<Options> ParseOptions(std::span<wchar_t* const> arguments);

} // namespace testbed
