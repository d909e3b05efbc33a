// A picture of a window is what the window shows, or no picture at all: a window whose pixels cannot be had is an
// error, and no file is left behind by a picture that fails, neither the one asked for nor the one it was written to.

#include "testbed/frame/Screenshot.h"
#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/drawing/CPicture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

using namespace testing;

namespace {

namespace fs = std::filesystem;

constexpr SIZE kSize{120, 80};
constexpr int kShown = COLOR_HIGHLIGHT; // which no picture starts out with

// A window of a colour and nothing else.
HWND MakeWindow()
{
    static const ATOM kind = [] {
        const WNDCLASSW kind{.lpfnWndProc = ::DefWindowProcW,
                             .hbrBackground = reinterpret_cast<HBRUSH>(kShown + 1), // a system colour's own brush
                             .lpszClassName = L"Plain"};
        return ::RegisterClassW(&kind);
    }();
    return ::CreateWindowExW(0, MAKEINTATOM(kind), L"", WS_POPUP | WS_VISIBLE, 0, 0, kSize.cx, kSize.cy, nullptr,
                             nullptr, nullptr, nullptr);
}

class Screenshot : public Test {
protected:
    ~Screenshot() override { ::DestroyWindow(window); }

    // What the folder of the pictures holds, by name.
    static std::vector<std::wstring> Files()
    {
        std::vector<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(Folder()))
            names.push_back(entry.path().filename().wstring());
        return names;
    }

    static fs::path Folder()
    {
        static const fs::path folder = test::TempFolder() / L"pictures";
        fs::create_directories(folder);
        return folder;
    }

    static std::wstring Picture() { return (Folder() / L"shot.png").wstring(); }

    HWND window = MakeWindow();
};

} // namespace

TEST_F(Screenshot, ShowsWhatTheWindowShows)
{
    ASSERT_NE(window, nullptr);
    ASSERT_NE(::GetSysColor(kShown), RGB(255, 255, 255));
    for (const auto save : {&testbed::SaveScreenshot, &testbed::SaveWindowScreenshot}) {
        save(window, Picture());
        const auto picture = widgets::CPicture::Load(Picture(), RGB(255, 255, 255));
        EXPECT_EQ(picture.Size().cx, kSize.cx);
        EXPECT_EQ(picture.Size().cy, kSize.cy);
        EXPECT_EQ(picture.ColourAt({kSize.cx / 2, kSize.cy / 2}), ::GetSysColor(kShown));
        EXPECT_THAT(Files(), ElementsAre(L"shot.png"));
    }
}

TEST_F(Screenshot, ThatFailsSavesNothingAndSaysWhatFailed)
{
    ASSERT_NE(window, nullptr);
    const HWND gone = MakeWindow();
    ::DestroyWindow(gone);
    const fs::path taken = Folder() / L"taken.png";
    fs::create_directory(taken); // a file cannot take its place
    const struct {
        const char* what;
        std::function<void()> save;
        std::string says;
    } cases[] = {
        {"a window that is gone", [&] { testbed::SaveWindowScreenshot(gone, Picture()); },
         "Cannot take a picture of the window: GetWindowDC failed"},
        {"the client area of a window that is gone", [&] { testbed::SaveScreenshot(gone, Picture()); },
         "Cannot take a picture of the window: GetDC failed"},
        {"a context that cannot be copied from", [&] { testbed::SavePicture(nullptr, {}, kSize, Picture()); },
         "Cannot take a picture of the window: BitBlt failed"},
        {"a folder that is not there",
         [&] { testbed::SaveWindowScreenshot(window, (Folder() / L"nowhere" / L"shot.png").wstring()); },
         "Cannot write the picture"},
        {"a name that a folder has", [&] { testbed::SaveWindowScreenshot(window, taken.wstring()); },
         "Cannot put the picture in place"},
    };
    for (const auto& each : cases) {
        std::string says;
        try {
            each.save();
        } catch (const widgets::CWidgetError& error) {
            says = error.what();
        }
        EXPECT_THAT(says, HasSubstr(each.says)) << each.what;
        EXPECT_THAT(Files(), ElementsAre(L"taken.png")) << each.what;
    }
}
