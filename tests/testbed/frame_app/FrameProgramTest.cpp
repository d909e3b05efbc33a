// frame.exe as a person or a script runs it. It loads the registered components, whose trace file all runs share.

#include "platform/window/CWindow.h"
#include "testbed/frame/Pump.h"
#include "testbed/frame_app/FrameIds.h"
#include "tests/support/CProcess.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testing;
using testbed::PumpUntil;

namespace {

class FrameProgramSerial : public Test {
protected:
    FrameProgramSerial() { std::filesystem::current_path(test::TempFolder()); }

    static test::CProcess Start(const std::wstring& options)
    {
        return test::CProcess(L"\"" + (test::InstallFolder() / L"testbed" / L"frame.exe").wstring() + L"\" " + options);
    }

    static std::vector<std::string> Exchanges()
    {
        std::vector<std::string> lines;
        std::ifstream file("exchanges.txt");
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    static bool HasExchanged(const std::string& command)
    {
        return Matches(Contains(StartsWith(command + " ")))(Exchanges());
    }
};

} // namespace

TEST_F(FrameProgramSerial, TakesAScreenshotAndTracesTheExchanges)
{
    EXPECT_EQ(Start(L"--view 259 --screenshot page.png --trace exchanges.txt").ExitCode(), 0u);
    EXPECT_GT(std::filesystem::file_size("page.png"), 1000u);
    ASSERT_TRUE(HasExchanged("200"));
    EXPECT_THAT(Exchanges().front(), StartsWith("0 - 0 FE"));

    EXPECT_EQ(Start(L"--offline --screenshot page.png --trace exchanges.txt").ExitCode(), 0u);
    EXPECT_THAT(Exchanges(), IsEmpty());
}

TEST_F(FrameProgramSerial, ToursThePagesWithoutAFault)
{
    EXPECT_EQ(Start(L"--tour pages").ExitCode(), 0u);
    EXPECT_TRUE(std::filesystem::exists("pages/online/259.png"));
    EXPECT_TRUE(std::filesystem::exists("pages/online/1.png"));
    EXPECT_TRUE(std::filesystem::exists("pages/offline/1000.png"));
}

TEST_F(FrameProgramSerial, FailsForWhatItCannotDo)
{
    for (const wchar_t* options :
         {L"--fly", L"--view", L"--view x", L"--view 4711 --screenshot page.png", L"--screenshot nowhere/page.png"})
        EXPECT_NE(Start(options).ExitCode(), 0u) << options;
}

TEST_F(FrameProgramSerial, ConnectsAndUploadsFromItsMenu)
{
    const test::CProcess frame = Start(L"--offline --trace exchanges.txt");
    win::CWindow window;
    ASSERT_TRUE(
        PumpUntil([&] { return (window = win::CWindow(::FindWindowW(nullptr, L"Tarno 610 test frame"))).Exists(); }));
    // Like a person, we choose again while the frame is busy and takes no notice.
    const auto chooseUntil = [&](WPARAM command, const std::function<bool()>& done) {
        return PumpUntil([&] {
            window.Post(WM_COMMAND, command);
            return done();
        });
    };

    EXPECT_TRUE(chooseUntil(ID_CONNECT, [] { return HasExchanged("0"); }));
    EXPECT_FALSE(HasExchanged("13"));
    EXPECT_TRUE(chooseUntil(ID_UPLOAD, [] { return HasExchanged("13"); }));
    ASSERT_TRUE(chooseUntil(ID_EXIT, [&] { return !window.Exists(); }));
    EXPECT_EQ(frame.ExitCode(), 0u);
}
