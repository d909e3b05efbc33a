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

/// Found out before the frame goes online rather than once the page has been read.
void RequireFolderOf(const std::filesystem::path& picture)
{
    const std::filesystem::path folder = picture.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder))
        throw std::runtime_error("Cannot write the picture " + widgets::ToUtf8(picture.wstring()) +
                                 ": there is no folder " + widgets::ToUtf8(folder.wstring()) + '.');
}

bool Run(const testbed::Options& options)
{
    if (!options.screenshot.empty())
        RequireFolderOf(options.screenshot);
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
