// frame.exe: an FDT frame that shows the DTM with a simulated positioner behind it.

#include "platform/com/Apartment.h"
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

bool Run(const testbed::Options& options)
{
    testbed::CFrameWindow window(options);
    // Going online, the control chooses a page of its own; ours has to come after that.
    window.AwaitDtm();
    if (options.IsUnattended() && !options.offline && window.Frame().Status(L"state") != L"Online")
        throw std::runtime_error("The DTM did not go online.");
    if (options.view && !window.Host().ShowView(*options.view))
        throw std::runtime_error("The control has no page for that view.");
    if (options.IsUnattended())
        return RunUnattended(window, options);
    RunMessageLoop();
    return true;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const auto options = testbed::ParseOptions(std::span(__wargv, __argc).subspan(1));
    if (!options) {
        std::printf("Usage: %s\n", testbed::kUsage);
        return kBadUsage;
    }
    const com::Apartment apartment(com::Apartment::Kind::Ole);
    ::InitCommonControls();
    try {
        return Run(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::printf("%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
