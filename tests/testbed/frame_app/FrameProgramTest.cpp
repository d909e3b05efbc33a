// frame.exe as a person or a script runs it. It loads the registered components, whose trace file all runs share.

#include "common/ControlMessages.h"
#include "common/ViewId.h"
#include "gui/pages/common/PageIds.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "platform/widgets/drawing/CPicture.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CWindow.h"
#include "platform/window/Palette.h"
#include "testbed/frame/Pump.h"
#include "testbed/frame/Screenshot.h"
#include "testbed/frame_app/FrameIds.h"
#include "tests/support/CProcess.h"
#include "tests/support/Sandbox.h"

#include <commctrl.h>
#include <gmock/gmock.h>

#include <fstream>

using namespace testing;
using testbed::PumpUntil;

namespace {

constexpr char kTraceColumns[] = "command request response-code response";
constexpr wchar_t kFrameTitle[] = L"Tarno 610 test frame";
/// The tour takes minutes in the 32-bit emulator, and says each page on its standard error as it comes to it. A page
/// takes about a second, in the emulator on a busy machine too; a tour that says nothing for this long has stopped.
constexpr std::chrono::minutes kPageLimit{2};

/// What the first pane of the frame's own status bar says of the connection; empty without the frame. A status bar
/// answers WM_GETTEXT with its first pane, and the message carries its text across processes.
std::wstring ConnectionShown()
{
    const HWND frame = ::FindWindowW(nullptr, kFrameTitle);
    const HWND bar = frame ? ::FindWindowExW(frame, nullptr, STATUSCLASSNAMEW, nullptr) : nullptr;
    wchar_t text[64]{};
    if (bar)
        ::SendMessageW(bar, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

/// What FindDescendant and DialogShownBy look for, and what they found.
struct WindowSearch {
    std::wstring windowClass;
    std::wstring text;
    DWORD process = 0;
    HWND found = nullptr;
};

std::wstring ClassOf(HWND window)
{
    wchar_t name[64]{};
    ::GetClassNameW(window, name, std::size(name));
    return name;
}

/// How long a message sent to the frame may take, in milliseconds; it answers at once unless it hangs.
constexpr UINT kPatience = 1000;

/// Through the window's own WM_GETTEXT: across processes GetWindowText reads only a title, which an edit does not keep.
std::wstring TextOf(HWND window)
{
    wchar_t text[128]{};
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                          kPatience, &copied);
    return text;
}

BOOL CALLBACK MatchClassAndText(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    if (ClassOf(window) != search.windowClass || TextOf(window) != search.text)
        return TRUE;
    search.found = window;
    return FALSE;
}

BOOL CALLBACK MatchShownOfProcess(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != search.process || ClassOf(window) != search.windowClass || !::IsWindowVisible(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

/// The first window below the parent, at any depth, of the class and with the text; none when there is none.
HWND FindDescendant(HWND parent, const std::wstring& windowClass, const std::wstring& text)
{
    WindowSearch search{windowClass, text};
    ::EnumChildWindows(parent, MatchClassAndText, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// A window of the process that is showing, by default a dialog (a file dialog or a message box); none while there is
/// none.
HWND DialogShownBy(DWORD process, const std::wstring& windowClass = L"#32770")
{
    WindowSearch search{windowClass, {}, process};
    ::EnumWindows(MatchShownOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct ShownSearch {
    std::wstring windowClass;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<ShownSearch*>(context);
    if (ClassOf(window) == search.windowClass && ::IsWindowVisible(window))
        search.found.push_back(window);
    return TRUE;
}

/// The windows below the parent, at any depth, of the class that are shown.
std::vector<HWND> ShownDescendants(HWND parent, const std::wstring& windowClass)
{
    ShownSearch search{windowClass};
    ::EnumChildWindows(parent, CollectShown, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// A key struck as a person strikes it, with Alt held for a menu's mnemonic; it goes to the window in the foreground.
void Strike(WORD key, bool withAlt = false)
{
    std::vector<INPUT> inputs;
    const auto add = [&](WORD virtualKey, DWORD flags) {
        INPUT input{.type = INPUT_KEYBOARD};
        input.ki.wVk = virtualKey;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (withAlt)
        add(VK_MENU, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (withAlt)
        add(VK_MENU, KEYEVENTF_KEYUP);
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

struct ItemSearch {
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK MatchShownItem(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<ItemSearch*>(context);
    if (::GetDlgCtrlID(window) != search.id || !::IsWindowVisible(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

/// The shown window below the parent, at any depth, with the identifier; none while there is none.
HWND ShownItem(HWND parent, int id)
{
    ItemSearch search{id};
    ::EnumChildWindows(parent, MatchShownItem, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// What an item of another process shows: its window's caption is not what an entry holds, which only the item tells.
std::wstring ItemText(HWND item)
{
    wchar_t text[128]{};
    ::SendMessageW(item, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

/// A click of the left button as a person makes it, at a place of the window; it waits until the mouse is there.
bool ClickAt(HWND window, POINT at)
{
    ::ClientToScreen(window, &at);
    ::SetCursorPos(at.x, at.y);
    if (!PumpUntil([at] {
            POINT cursor{};
            return ::GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
        }))
        return false;
    INPUT inputs[2]{{.type = INPUT_MOUSE}, {.type = INPUT_MOUSE}};
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return ::SendInput(2, inputs, sizeof inputs[0]) == 2;
}

bool ClickMiddle(HWND window)
{
    RECT bounds{};
    ::GetClientRect(window, &bounds);
    return ClickAt(window, {bounds.right / 2, bounds.bottom / 2});
}

/// Whether the thread runs a menu's loop: a menu of the bar, or one that pops up.
bool IsInMenu(DWORD thread)
{
    GUITHREADINFO info{.cbSize = sizeof info};
    return ::GetGUIThreadInfo(thread, &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

/// Whether the action band at the bottom of a picture of the frame shows the logo that the DTM names for it. The band
/// begins with a line across the whole picture; the logo stands 10 pixels in from the band's corner, as high as the
/// band less 20 pixels at most, in its own proportions. Where the logo has ink, the picture must have ink, and the
/// other way round: a blank band, or a logo out of place, shares little of it.
double LogoOverlap(const std::filesystem::path& picturePath)
{
    constexpr int kInset = 10;
    constexpr int kInk = 40; // how far a channel lies from the background where something is drawn
    const auto picture = widgets::CPicture::Load(picturePath.wstring(), win::palette::kPage);
    const auto logo =
        widgets::CPicture::Load((test::InstallFolder() / L"Image" / L"CorvistaneLogo.bmp").wstring(), RGB(0, 0, 0));
    const SIZE size = picture.Size();
    const auto isInk = [](COLORREF colour, COLORREF background) {
        return std::max({std::abs(GetRValue(colour) - GetRValue(background)),
                         std::abs(GetGValue(colour) - GetGValue(background)),
                         std::abs(GetBValue(colour) - GetBValue(background))}) > kInk;
    };
    const auto isLine = [&](LONG y) {
        for (LONG x = 0; x < size.cx; ++x) {
            if (picture.ColourAt({x, y}) != win::palette::kLine)
                return false;
        }
        return true;
    };
    LONG top = size.cy - 1;
    while (top > 0 && !isLine(top))
        --top;
    LONG bottom = top + 1;
    while (bottom < size.cy && picture.ColourAt({0, bottom}) == win::palette::kPanel)
        ++bottom;
    const SIZE own = logo.Size();
    const LONG height = std::min(own.cy, bottom - top - 2 * kInset);
    const LONG width = own.cx * height / own.cy;
    if (top == 0 || height <= 0)
        return 0;
    // The logo is drawn smaller by averaging its pixels; a cell of the drawing is the mean of the pixels under it.
    const auto drawnLogo = [&](LONG x, LONG y) {
        int sum[3]{};
        int count = 0;
        for (LONG sy = y * own.cy / height; sy < ((y + 1) * own.cy + height - 1) / height; ++sy) {
            for (LONG sx = x * own.cx / width; sx < ((x + 1) * own.cx + width - 1) / width; ++sx) {
                const COLORREF colour = logo.ColourAt({sx, sy});
                sum[0] += GetRValue(colour);
                sum[1] += GetGValue(colour);
                sum[2] += GetBValue(colour);
                ++count;
            }
        }
        return RGB(sum[0] / count, sum[1] / count, sum[2] / count);
    };
    const COLORREF transparent = logo.ColourAt({0, 0});
    int both = 0;
    int either = 0;
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            const bool expected = isInk(drawnLogo(x, y), transparent);
            const bool shown = isInk(picture.ColourAt({kInset + x, top + kInset + y}), win::palette::kPanel);
            both += expected && shown;
            either += expected || shown;
        }
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

/// Measured 0.67 on a whole picture and 0 on a blank band; a logo one pixel out of place comes near 0.5.
constexpr double kLogoShown = 0.5;

struct Outcome {
    DWORD exitCode;
    std::string output;
};

class FrameProgramSerial : public Test {
protected:
    static constexpr wchar_t kOutput[] = L"output.txt";
    static constexpr wchar_t kErrors[] = L"errors.txt";

    FrameProgramSerial() { std::filesystem::current_path(test::TempFolder()); }

    static test::CProcess Start(const std::wstring& options)
    {
        return test::CProcess(L"\"" + (test::InstallFolder() / L"testbed" / L"frame.exe").wstring() + L"\" " + options);
    }

    /// The program as a person starts it in a console; what it prints goes to kOutput, and its standard error to
    /// kErrors.
    static test::CProcess StartInConsole(const std::wstring& options)
    {
        return test::CProcess(L"cmd /c \"\"" + (test::InstallFolder() / L"testbed" / L"frame.exe").wstring() + L"\" " +
                              options + L" > " + kOutput + L" 2> " + kErrors + L"\"");
    }

    static std::string Output(const wchar_t* name = kOutput)
    {
        std::ifstream file(name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Dispatches messages until the condition holds, while the program started in a console goes on saying
    /// something; false when it has said nothing for kPageLimit. Bounded by its progress, which a busy machine only
    /// slows.
    static bool PumpWhileSaying(const std::function<bool()>& condition)
    {
        const auto said = [] {
            std::error_code error;
            return std::filesystem::file_size(kErrors, error);
        };
        for (auto before = said();; before = said()) {
            if (!PumpUntil([&] { return condition() || said() != before; }, kPageLimit))
                return false;
            if (condition())
                return true;
        }
    }

    static Outcome RunForOutput(const std::wstring& options)
    {
        const DWORD exitCode = StartInConsole(options).ExitCode();
        return {exitCode, Output()};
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

    /// Exchanges were traced after the first `before`, and the last of them was answered.
    static bool AnsweredSince(std::size_t before)
    {
        const std::vector<std::string> lines = Exchanges();
        return lines.size() > before && !lines.back().ends_with(" -");
    }

    /// Waits for the frame's window, and then for the frame to show that it is online.
    static void AwaitOnline(HWND& window, DWORD& process)
    {
        ASSERT_TRUE(PumpUntil([&] { return (window = ::FindWindowW(nullptr, kFrameTitle)) != nullptr; }));
        ::GetWindowThreadProcessId(window, &process);
        ASSERT_TRUE(PumpUntil([] { return ConnectionShown() == L"Online"; }));
    }

    /// Ends the frame through its menu, and expects it to end well.
    static void Exit(HWND window, const test::CProcess& frame)
    {
        ::PostMessageW(window, WM_COMMAND, ID_EXIT, 0);
        ASSERT_TRUE(PumpUntil([&] { return frame.HasEnded(); }));
        EXPECT_EQ(frame.ExitCode(), 0u);
    }
};

} // namespace

TEST_F(FrameProgramSerial, TakesAScreenshotAndTracesTheExchanges)
{
    EXPECT_EQ(Start(L"--view 259 --screenshot page.png --trace exchanges.txt").ExitCode(), 0u);
    EXPECT_GT(LogoOverlap("page.png"), kLogoShown);
    ASSERT_TRUE(HasExchanged("200"));
    ASSERT_GE(Exchanges().size(), 2u);
    EXPECT_EQ(Exchanges()[0], kTraceColumns);
    EXPECT_THAT(Exchanges()[1], StartsWith("0 - 0 FE"));

    EXPECT_EQ(Start(L"--offline --screenshot page.png --trace exchanges.txt").ExitCode(), 0u);
    EXPECT_GT(LogoOverlap("page.png"), kLogoShown);
    EXPECT_THAT(Exchanges(), ElementsAre(kTraceColumns));
    // Nothing is left beside the picture but the picture.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_THAT(entry.path().filename().string(), Not(MatchesRegex("page\\..+\\.png"))) << entry.path();
}

TEST_F(FrameProgramSerial, SavesABmpPictureWhenTheNameAsksForOne)
{
    const Outcome outcome = RunForOutput(L"--offline --screenshot page.bmp");
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_THAT(outcome.output, HasSubstr("Saved a BMP picture of view 1000 in page.bmp."));
    std::ifstream file("page.bmp", std::ios::binary);
    BITMAPFILEHEADER header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    EXPECT_EQ(header.bfType, 0x4D42); // "BM"
    EXPECT_EQ(header.bfSize, std::filesystem::file_size("page.bmp"));
    EXPECT_GT(LogoOverlap("page.bmp"), kLogoShown);
}

TEST_F(FrameProgramSerial, ToursThePagesWithoutAFault)
{
    const test::CProcess frame = StartInConsole(L"--tour pages");
    // Each half makes its folder once the DTM is in its mode; the frame's status line says that mode meanwhile.
    EXPECT_TRUE(PumpWhileSaying([] { return std::filesystem::exists("pages/online"); }));
    EXPECT_EQ(ConnectionShown(), L"Online");
    EXPECT_TRUE(PumpWhileSaying([] { return std::filesystem::exists("pages/offline"); }));
    EXPECT_EQ(ConnectionShown(), L"Offline");
    EXPECT_EQ(frame.ExitCode(), 0u);
    // Named as they were asked for, not with the separators of the system that the frame runs on.
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("pictures are in pages/online,"), HasSubstr("pictures are in pages/offline,")));
    for (const char* picture : {"pages/online/259.png", "pages/online/1.png", "pages/offline/1000.png"})
        EXPECT_GT(LogoOverlap(picture), kLogoShown) << picture;
    // How far it has come, page by page, on its standard error.
    const std::string views = std::to_string(std::size(kDeviceViews));
    const std::string last = std::to_string(static_cast<int>(std::end(kDeviceViews)[-1]));
    EXPECT_THAT(Output(kErrors), AllOf(HasSubstr("online: view 1000, 1 of " + views),
                                       HasSubstr("offline: view " + last + ", " + views + " of " + views)));
}

TEST_F(FrameProgramSerial, SaysWhatIsWrongWithItsArguments)
{
    constexpr char kUsage[] = "Usage: frame [--offline]";
    constexpr char kMoreHelp[] = "scripts/run --help says what each option does and lists the views.";
    const struct {
        const wchar_t* options;
        DWORD exitCode;
        std::vector<std::string> says;
    } cases[] = {
        {L"--fly", 2, {"\"--fly\" is no option.", kUsage, kMoreHelp}},
        {L"--offline stray", 2, {"\"stray\" is no option.", kMoreHelp}},
        {L"--view", 2, {"--view needs a value after it.", kMoreHelp}},
        {L"--view x", 2, {"--view takes the number of a view, and \"x\" is none.", kMoreHelp}},
        {L"--view 9999 --screenshot page.png", 2, {"there is no view 9999.", kMoreHelp}},
        {L"--screenshot page.jpg", 2, {"\"page.jpg\" does not.", kMoreHelp}},
        {L"--screenshot nowhere/page.png",
         1,
         {"Cannot write the picture nowhere/page.png: there is no folder nowhere."}},
        {L"--screenshot a-file/page.png", 1, {"Cannot write the picture a-file/page.png: a-file is not a folder."}},
        {L"--tour a-file/pages",
         1,
         {"Cannot make the folder a-file/pages for the tour's pictures: a-file is not a folder."}},
        {L"--tour nowhere/pages",
         1,
         {"Cannot make the folder nowhere/pages for the tour's pictures: there is no folder nowhere."}},
        {L"--tour a-file", 1, {"Cannot save the tour's pictures in a-file: a-file is not a folder."}},
        {L"--view 1 --offline --view 1", 2, {"--view is given twice.", kMoreHelp}},
        {L"--offline --offline", 2, {"--offline is given twice.", kMoreHelp}},
        {L"--silence 0",
         2,
         {"--silence takes a whole number of seconds from 1 to 3600, and \"0\" is none.", kMoreHelp}},
        {L"--silence 3601", 2, {"from 1 to 3600, and \"3601\" is none.", kMoreHelp}},
        {L"--silence 2.5", 2, {"from 1 to 3600, and \"2.5\" is none.", kMoreHelp}},
        {L"--silence -5", 2, {"from 1 to 3600, and \"-5\" is none.", kMoreHelp}},
        // An empty value is not the option left out: an empty tour never ended, an empty trace was none.
        {L"--tour \"\"", 2, {"--tour needs a value after it, not an empty one.", kMoreHelp}},
        {L"--trace \"\" --offline", 2, {"--trace needs a value after it, not an empty one.", kMoreHelp}},
        {L"--screenshot a-folder.png", 1, {"Cannot write the picture a-folder.png: a-folder.png is a folder."}},
        {L"--offline --trace a-folder.png", 1, {"Cannot write the trace file a-folder.png: a-folder.png is a folder."}},
        {L"--offline --trace nowhere/exchanges.txt",
         1,
         {"Cannot write the trace file nowhere/exchanges.txt: there is no folder nowhere."}},
        {L"--print nowhere", 1, {"Cannot print into nowhere: there is no folder nowhere."}},
        {L"--print a-file", 1, {"Cannot print into a-file: a-file is not a folder."}},
        {L"--offline --print \"\"", 2, {"--print needs a value after it, not an empty one.", kMoreHelp}},
        {L"--help", 0, {kUsage, kMoreHelp}},
    };
    std::ofstream("a-file") << "not a folder";
    std::filesystem::create_directory("a-folder.png");
    for (const auto& each : cases) {
        const Outcome outcome = RunForOutput(each.options);
        EXPECT_EQ(outcome.exitCode, each.exitCode) << each.options;
        for (const std::string& text : each.says)
            EXPECT_THAT(outcome.output, HasSubstr(text)) << each.options;
    }
    EXPECT_FALSE(std::filesystem::exists("page.png"));
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
    EXPECT_TRUE(std::filesystem::is_empty("a-folder.png"));
}

TEST_F(FrameProgramSerial, ConnectsAndUploadsFromItsMenu)
{
    const test::CProcess frame = Start(L"--offline --trace exchanges.txt");
    win::CWindow window;
    ASSERT_TRUE(PumpUntil([&] { return (window = win::CWindow(::FindWindowW(nullptr, kFrameTitle))).Exists(); }));
    // Like a person, we choose again while the frame is busy and takes no notice.
    const auto chooseUntil = [&](WPARAM command, const std::function<bool()>& done) {
        return PumpUntil([&] {
            window.Post(WM_COMMAND, command);
            return done();
        });
    };

    EXPECT_TRUE(PumpUntil([] { return ConnectionShown() == L"Offline"; }));
    EXPECT_TRUE(chooseUntil(ID_CONNECT, [] { return HasExchanged("0"); }));
    EXPECT_FALSE(HasExchanged("13"));
    EXPECT_TRUE(chooseUntil(ID_UPLOAD, [] { return HasExchanged("13"); }));
    EXPECT_TRUE(PumpUntil([] { return ConnectionShown() == L"Online"; }));
    EXPECT_TRUE(chooseUntil(ID_DISCONNECT, [] { return ConnectionShown() == L"Offline"; }));
    ASSERT_TRUE(chooseUntil(ID_EXIT, [&] { return !window.Exists(); }));
    EXPECT_EQ(frame.ExitCode(), 0u);
}

// A positioner that falls silent is what a technician meets at a cut cable: the channel ends each unanswered exchange
// with its time-out, the page asks whether to retry, and once the positioner answers again a retry brings the page
// back to the device's values.
TEST_F(FrameProgramSerial, EndsTheExchangesOfASilentPositionerWithTheChannelsTimeOut)
{
    const test::CProcess frame =
        Start(L"--view " + std::to_wstring(static_cast<int>(ViewId::Dashboard)) + L" --trace exchanges.txt");
    HWND window = nullptr;
    DWORD process = 0;
    ASSERT_NO_FATAL_FAILURE(AwaitOnline(window, process));

    HWND question = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        ::PostMessageW(window, WM_COMMAND, ID_SILENCE, 0);
        return (question = DialogShownBy(process)) != nullptr;
    })) << "the page still waits for an answer";
    EXPECT_TRUE(
        FindDescendant(question, L"Static", L"Communication with the positioner has failed.\n\nDo you want to retry?"));

    ::PostMessageW(window, WM_COMMAND, ID_ANSWER_AGAIN, 0);
    const std::size_t silent = Exchanges().size();
    // The frame may still have been busy when it was told; a refused exchange after this would ask again.
    ASSERT_TRUE(PumpUntil([&] {
        if (const HWND shown = DialogShownBy(process)) {
            ::PostMessageW(window, WM_COMMAND, ID_ANSWER_AGAIN, 0);
            ::PostMessageW(shown, WM_COMMAND, IDYES, 0);
        }
        return AnsweredSince(silent);
    })) << "nothing was answered after the retry";
    EXPECT_TRUE(PumpUntil([&] { return !DialogShownBy(process); }));

    Exit(window, frame);
}

// While a page's retry question is up a person cannot open the frame's menu, so a silence that ends by itself is how
// the question meets a positioner that answers again. No leaves the page saying that it has stopped and how to go on;
// the page opened again then reads the positioner, and Yes to a question that comes meanwhile retries it.
TEST_F(FrameProgramSerial, KeepsThePositionerSilentForAWhileThatEndsByItself)
{
    const test::CProcess frame = Start(L"--view " + std::to_wstring(static_cast<int>(ViewId::Dashboard)) +
                                       L" --silence 2 --trace exchanges.txt");
    HWND window = nullptr;
    DWORD process = 0;
    ASSERT_NO_FATAL_FAILURE(AwaitOnline(window, process));

    // Sent, not posted, so that the frame's queue never fills with them: a window timer fires only when it is empty.
    // The frame takes no notice while it is busy, so it is asked again until the question comes.
    HWND question = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        if (!(question = DialogShownBy(process)))
            ::SendMessageTimeoutW(window, WM_COMMAND, ID_SILENCE_A_WHILE, 0, SMTO_NORMAL, kPatience, nullptr);
        return question != nullptr;
    })) << "the positioner did not fall silent";
    ::PostMessageW(question, WM_COMMAND, IDNO, 0);
    EXPECT_TRUE(PumpUntil([&] {
        return FindDescendant(window, L"Edit", L"Stopped: to go on, leave this page and come back");
    })) << "the page does not say that it has stopped";

    ::PostMessageW(window, WM_COMMAND, ID_VIEW_ONLINE, 0);
    const std::size_t before = Exchanges().size();
    HWND answered = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        if (const HWND shown = DialogShownBy(process); shown && shown != answered)
            ::PostMessageW(answered = shown, WM_COMMAND, IDYES, 0);
        return AnsweredSince(before);
    })) << "the positioner stayed silent";
    EXPECT_TRUE(PumpUntil([&] { return !DialogShownBy(process); }));

    Exit(window, frame);
}

// A frame with a window allows the DTM its own dialogs, which the pages' Load, Save and Print need: the configuration
// transfer's Load opens its file dialog, not the words that the frame allows none.
TEST_F(FrameProgramSerial, LetsTheDtmOpenItsFileDialogs)
{
    const test::CProcess frame =
        Start(L"--offline --view " + std::to_wstring(static_cast<int>(ViewId::ConfigurationTransfer)));
    HWND window = nullptr;
    HWND load = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        window = ::FindWindowW(nullptr, kFrameTitle);
        return window && (load = FindDescendant(window, L"Button", L"Load...")) && ::IsWindowVisible(load);
    }));
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);

    ::PostMessageW(load, BM_CLICK, 0, 0);
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (dialog = DialogShownBy(process)) != nullptr; }));
    EXPECT_EQ(TextOf(dialog), L"Load a configuration");

    ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !DialogShownBy(process); }));
    ::PostMessageW(window, WM_COMMAND, ID_EXIT, 0);
    EXPECT_EQ(frame.ExitCode(), 0u);
}

// Wine has no printer here: a page's Print says that the report could not be printed, unless the frame prints into a
// folder in the printer's place, where each page of the report lands as a picture.
TEST_F(FrameProgramSerial, PrintsIntoTheFolderThatItIsGiven)
{
    std::filesystem::create_directory("printed");
    for (const bool intoFolder : {false, true}) {
        SCOPED_TRACE(intoFolder ? "into a folder" : "to the printer");
        const test::CProcess frame = Start(L"--offline --view " + std::to_wstring(static_cast<int>(ViewId::RampTest)) +
                                           (intoFolder ? L" --print printed" : L""));
        HWND window = nullptr;
        HWND print = nullptr;
        ASSERT_TRUE(PumpUntil([&] {
            window = ::FindWindowW(nullptr, kFrameTitle);
            return window && (print = FindDescendant(window, L"Button", L"Print Report")) && ::IsWindowVisible(print) &&
                   ::IsWindowEnabled(print);
        }));
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);

        ::PostMessageW(print, BM_CLICK, 0, 0);
        if (intoFolder) {
            EXPECT_TRUE(PumpUntil([] { return std::filesystem::exists("printed/print-1.txt"); }));
            EXPECT_TRUE(std::filesystem::exists("printed/print-1-page-1.png"));
            EXPECT_FALSE(DialogShownBy(process));
        } else {
            HWND dialog = nullptr;
            ASSERT_TRUE(PumpUntil([&] { return (dialog = DialogShownBy(process)) != nullptr; }));
            EXPECT_TRUE(
                FindDescendant(dialog, L"Static",
                               L"The report could not be printed. Check that a default printer is set up and ready."));
            EXPECT_TRUE(std::filesystem::is_empty("printed"));
            ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            ASSERT_TRUE(PumpUntil([&] { return !DialogShownBy(process); }));
        }
        ::PostMessageW(window, WM_COMMAND, ID_EXIT, 0);
        EXPECT_EQ(frame.ExitCode(), 0u);
    }
}

// Keys that come while a menu of the frame is open are the menu's: a letter that names none of its commands, an arrow,
// and a command chosen by its letter leave the user on the page where the user was, and the command does what it says.
// An arrow without a menu is the tree's.
TEST_F(FrameProgramSerial, LeavesThePageToTheKeysOfAMenuOverIt)
{
    const test::CProcess frame = Start(L"--view " + std::to_wstring(static_cast<int>(ViewId::Dashboard)));
    HWND window = nullptr;
    HWND control = nullptr;
    HWND tree = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        window = ::FindWindowW(nullptr, kFrameTitle);
        const HWND host = window ? ::FindWindowExW(window, nullptr, L"TestbedControlHost", nullptr) : nullptr;
        control = host ? ::FindWindowExW(host, nullptr, nullptr, nullptr) : nullptr;
        const auto trees = window ? ShownDescendants(window, WC_TREEVIEWW) : std::vector<HWND>{};
        tree = trees.empty() ? nullptr : trees.front();
        return control && tree;
    }));
    DWORD process = 0;
    const DWORD thread = ::GetWindowThreadProcessId(window, &process);
    // The frame takes no command until it has shown the page and waits for the user: then its Save as opens a
    // dialog.
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        ::PostMessageW(window, WM_COMMAND, ID_DATA_SET_SAVE, 0);
        return (dialog = DialogShownBy(process)) != nullptr;
    }));
    ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !DialogShownBy(process); }));
    ASSERT_TRUE(PumpUntil([&] {
        ::SetForegroundWindow(window);
        return ::GetForegroundWindow() == window;
    }));
    // The keys go to the tree, which would take a letter for the first entry that begins with it.
    ASSERT_TRUE(PumpUntil([&] {
        GUITHREADINFO info{.cbSize = sizeof info};
        return ::GetGUIThreadInfo(thread, &info) && info.hwndFocus == tree;
    }));
    const auto shown = [&] {
        return static_cast<ViewId>(::SendMessageW(control, ControlMessage::GetCurrentView(), 0, 0));
    };
    const auto selected = [&] { return ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0); };
    const auto entries = [&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0); };
    const auto menuShown = [&] { return DialogShownBy(process, L"#32768") != nullptr; };
    const auto menuLeft = [&] { return !menuShown() && !IsInMenu(thread); };
    LRESULT entriesBefore = 0;
    const struct {
        const char* what;
        WORD menu;
        std::vector<WORD> keys;
        std::function<bool()> done;
    } cases[] = {
        // Data set has no command with a "c", the first letter of Calibration in the tree; Escape leaves the menu.
        {"a letter that names no command", 'D', {'C', VK_ESCAPE, VK_ESCAPE}, menuLeft},
        {"an arrow", 'D', {VK_DOWN, VK_ESCAPE, VK_ESCAPE}, menuLeft},
        {"the letter of Add technician pages", 'P', {'T'}, [&] { return entries() > entriesBefore; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ::SendMessageW(control, ControlMessage::ShowView(), static_cast<WPARAM>(ViewId::Dashboard), 0);
        ASSERT_EQ(shown(), ViewId::Dashboard);
        const LRESULT entry = selected();
        entriesBefore = entries();
        Strike(each.menu, true);
        ASSERT_TRUE(PumpUntil(menuShown));
        for (const WORD key : each.keys)
            Strike(key);
        ASSERT_TRUE(PumpUntil(each.done));
        EXPECT_FALSE(IsInMenu(thread));
        EXPECT_EQ(shown(), ViewId::Dashboard);
        EXPECT_EQ(selected(), entry);
    }

    // Without a menu the tree takes the arrow, and goes to its next entry.
    const LRESULT next = ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, selected());
    Strike(VK_DOWN);
    EXPECT_TRUE(PumpUntil([&] { return selected() == next && shown() != ViewId::Dashboard; }));

    // A menu left open would take the command to end.
    if (IsInMenu(thread)) {
        Strike(VK_ESCAPE);
        Strike(VK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return !IsInMenu(thread); }));
    }
    Exit(window, frame);
}

// As a technician meets it in the frame: the dashboard switched to the digital command, the entry emptied, or given
// letters or a number beyond its range, and Apply clicked, which is what leaves the entry. Apply says why it writes
// nothing, and the positioner gets no command; a number beyond the range shows the nearest one within it as the entry
// is left, and that is written, as a number within the range is.
TEST_F(FrameProgramSerial, ADigitalCommandThatHoldsNoNumberMovesNoValve)
{
    const test::CProcess frame =
        Start(L"--view " + std::to_wstring(static_cast<int>(ViewId::Dashboard)) + L" --trace exchanges.txt");
    HWND window = nullptr;
    HWND entry = nullptr;
    // The dashboard's items by their numbers, once it is the page shown: the root page comes first.
    ASSERT_TRUE(PumpUntil([&] {
        window = ::FindWindowW(nullptr, kFrameTitle);
        entry = window ? ShownItem(window, IDC_DIGITAL_COMMAND) : nullptr;
        return entry && ClassOf(entry) == L"Edit" && ::GetDlgItem(::GetParent(entry), IDC_SOURCE_SWITCH);
    }));
    const HWND sourceSwitch = ::GetDlgItem(::GetParent(entry), IDC_SOURCE_SWITCH);
    const HWND apply = ::GetDlgItem(::GetParent(entry), IDC_APPLY);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    ASSERT_TRUE(PumpUntil([] { return ConnectionShown() == L"Online"; }));
    ASSERT_TRUE(PumpUntil([&] {
        ::SetForegroundWindow(window);
        return ::GetForegroundWindow() == window;
    }));

    // The lower position of the switch is the digital command; the page asks before it writes the source.
    RECT bounds{};
    ::GetClientRect(sourceSwitch, &bounds);
    HWND question = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        if (!::IsWindowEnabled(sourceSwitch))
            return false;
        EXPECT_TRUE(ClickAt(sourceSwitch, {bounds.right / 4, bounds.bottom * 3 / 4}));
        return PumpUntil([&] { return (question = DialogShownBy(process)) != nullptr; }, std::chrono::seconds(5));
    }));
    ::PostMessageW(question, WM_COMMAND, IDYES, 0);
    // The source, with the command that it starts from, is written once.
    ASSERT_TRUE(PumpUntil([] { return HasExchanged("201"); }));
    ASSERT_TRUE(
        PumpUntil([&] { return ::IsWindowEnabled(entry) && ::IsWindowEnabled(apply) && !ItemText(entry).empty(); }));

    const struct {
        std::vector<WORD> keys;
        const wchar_t* typed;
        const wchar_t* said;  // nothing for a command that is written
        const wchar_t* shown; // by the entry once Apply has left it
    } cases[] = {
        {{},
         L"",
         L"The entry is empty, so nothing was written to the positioner. Type a number from -10 to 110 %.",
         L""},
        {{'A', 'B', 'C'},
         L"abc",
         L"\"abc\" is not a number from -10 to 110 %, so nothing was written to the positioner.",
         L"abc"},
        {{'1', '5', '0'}, L"150", nullptr, L"110"},
        {{'4', '2'}, L"42", nullptr, L"42"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(each.typed)));
        ASSERT_TRUE(ClickMiddle(entry));
        ASSERT_TRUE(PumpUntil([&] {
            GUITHREADINFO info{.cbSize = sizeof info};
            return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus == entry;
        }));
        Strike(VK_END);
        for (int character = 0; character < 8; ++character)
            Strike(VK_BACK);
        for (const WORD key : each.keys)
            Strike(key);
        ASSERT_TRUE(PumpUntil([&] { return ItemText(entry) == each.typed; }));
        const std::size_t before = Exchanges().size();
        ASSERT_TRUE(ClickMiddle(apply));
        EXPECT_TRUE(PumpUntil([&] { return ItemText(entry) == each.shown; }));
        if (each.said) {
            HWND message = nullptr;
            ASSERT_TRUE(PumpUntil([&] { return (message = DialogShownBy(process)) != nullptr; }));
            EXPECT_TRUE(FindDescendant(message, L"Static", each.said));
            if (std::wstring_view(each.typed) == L"abc") {
                RECT bounds{};
                ::GetWindowRect(window, &bounds);
                const win::CClientDC screen(nullptr);
                testbed::SavePicture(screen, {bounds.left, bounds.top},
                                     {bounds.right - bounds.left, bounds.bottom - bounds.top},
                                     (test::PictureFolder() / L"DashboardEntryRefused.png").wstring());
            }
            ::PostMessageW(message, WM_COMMAND, IDOK, 0);
            ASSERT_TRUE(PumpUntil([&] { return !DialogShownBy(process) && ::IsWindowEnabled(apply); }));
            const std::vector<std::string> lines = Exchanges();
            EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
                        Each(Not(StartsWith("201 "))));
        } else {
            EXPECT_TRUE(PumpUntil([&] {
                const std::vector<std::string> lines = Exchanges();
                return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                                   [](const std::string& line) { return line.starts_with("201 "); });
            }));
        }
    }

    Exit(window, frame);
}
