// frame.exe: an FDT frame that shows the DTM with a simulated positioner behind it.

#include "platform/com/Apartment.h"
#include "platform/widgets/Text.h"
#include "testbed/frame_app/Unattended.h"

#include <commctrl.h>

#include <cstdio>

namespace {

constexpr int kBadUsage = 2;

void RunMessageLoop()
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

/// As it was typed: a path from Linux keeps its forward slashes.
std::string Typed(const std::filesystem::path& path)
{
    return widgets::ToUtf8(path.wstring());
}

/// The part of the path that is there says what is wrong with the rest.
void RequireFolder(const std::string& what, const std::filesystem::path& folder)
{
    if (folder.empty() || std::filesystem::is_directory(folder))
        return;
    std::filesystem::path there = folder;
    while (!std::filesystem::exists(there) && there.has_relative_path())
        there = there.parent_path();
    if (std::filesystem::exists(there) && !std::filesystem::is_directory(there))
        throw std::runtime_error(what + ": " + Typed(there) + " is not a folder.");
    throw std::runtime_error(what + ": there is no folder " + Typed(folder) + '.');
}

/// A file that the program writes: in a folder that is there, and not a folder itself.
void RequireFilePlace(const std::string& what, const std::filesystem::path& file)
{
    const std::string cannot = "Cannot write the " + what + ' ' + Typed(file);
    RequireFolder(cannot, file.parent_path());
    if (std::filesystem::is_directory(file))
        throw std::runtime_error(cannot + ": " + Typed(file) + " is a folder.");
}

/// Found out before the frame goes online rather than once the page has been read. The tour makes its folder, but
/// only in one that is there.
void RequireFolders(const testbed::Options& options)
{
    if (!options.screenshot.empty())
        RequireFilePlace("picture", options.screenshot);
    if (!options.trace.empty())
        RequireFilePlace("trace file", options.trace);
    // The reports go into the folder as they would to a printer, which makes no folder either.
    if (!options.print.empty())
        RequireFolder("Cannot print into " + Typed(options.print), options.print);
    if (!options.tour.empty()) {
        if (std::filesystem::exists(options.tour) && !std::filesystem::is_directory(options.tour))
            throw std::runtime_error("Cannot save the tour's pictures in " + Typed(options.tour) + ": " +
                                     Typed(options.tour) + " is not a folder.");
        RequireFolder("Cannot make the folder " + Typed(options.tour) + " for the tour's pictures",
                      options.tour.parent_path());
    }
}

bool Run(const testbed::Options& options)
{
    RequireFolders(options);
    testbed::CFrameWindow window(options);
    // Going online, the control chooses a page of its own; ours has to come after that.
    window.AwaitDtm();
    if (options.IsUnattended() && !options.offline && window.Frame().Status(L"state") != L"Online")
        throw std::runtime_error("The DTM did not go online.");
    if (options.view && !window.Host().ShowView(*options.view))
        throw std::runtime_error("The control has no page for view " + std::to_string(static_cast<int>(*options.view)) +
                                 (options.offline ? " offline." : " online."));
    if (options.IsUnattended())
        return RunUnattended(window, options);
    RunMessageLoop();
    return true;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    testbed::Options options;
    try {
        options = testbed::ParseOptions(std::span(__wargv, __argc).subspan(1));
    } catch (const testbed::CUsageError& error) {
        std::printf("%s\nUsage: %s\n%s\n", error.what(), testbed::kUsage, testbed::kMoreHelp);
        return kBadUsage;
    }
    if (options.help) {
        std::printf("Usage: %s\n%s\n", testbed::kUsage, testbed::kMoreHelp);
        return EXIT_SUCCESS;
    }
    const com::Apartment apartment(com::Apartment::Kind::Ole);
    ::InitCommonControls();
    try {
        return Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::printf("%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
