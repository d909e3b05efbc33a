// How long a user waits for a page: every view opened in the control, with the DTM online against a device that answers
// at once. Timed from asking the control for the view until the page is shown and has shown the answer to its first
// request. A page sends that request on its first tick; the tick is delivered at once, since waiting for the 500 ms
// timer is the page's cadence and not its cost. A menu sends nothing, and after a moment passes on to its first page,
// which is timed as a page of its own: for a menu the time ends when it is shown.
//
// Absolute times are the machine's. So each pass also has the system's dialog manager make each page's template as it
// stands, every item a window of its own class, with no widget and no DTM behind it; the time until the page was
// created, divided by that, is what our own code adds to what the platform costs, on any machine.
//   PageOpen.exe [VIEW...]    only those views
//   PageOpen.exe --count ...  opens each view once, and prints the windows that it created and the messages sent
#include "common/ControlMessages.h"
#include "common/ItemName.h"
#include "common/ViewId.h"
#include "platform/com/Apartment.h"
#include "platform/window/CDialog.h"
#include "testbed/frame/CControlHost.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/frame/CPageProbe.h"
#include "testbed/positioner/CPositionerChannel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <span>

namespace {

// Passes over the views; a view's median is its figure. A view's first opening is always its slowest, and the largest
// of some forty medians takes up any that a slow moment of the machine moved: of five passes, two slow ones beside the
// first make a view's median a slow one, and one makes it the slowest of the rest; of eleven it takes five.
constexpr int kRuns = 11;
constexpr double kLimitMs = 100;
constexpr double kRatioLimit = 1.5; ///< of the page's creation to the dialog manager's
constexpr std::chrono::milliseconds kTick{500};

template <class Action>
double Milliseconds(Action action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Require(bool holds, const char* otherwise, ViewId view = ViewId::None)
{
    if (!holds) {
        std::fprintf(stderr, "%s (view %d)\n", otherwise, static_cast<int>(view));
        std::exit(1);
    }
}

// What opening a view asks of the window system: the windows that it creates and the messages that it sends.
// Counts repeat where timings on a busy machine do not; each costs calls to the window server, which dominate.
struct Costs {
    int windows = 0;
    std::map<std::wstring, int> classes;
    std::map<UINT, int> messages;
    std::map<std::pair<UINT, std::wstring>, int> received; ///< by message and the class of the window that took it
};
Costs* g_costs = nullptr;

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = L"?";
    ::GetClassNameW(window, name, 64);
    return name;
}

void Count(Costs& costs, UINT message, HWND window)
{
    // The probe asks the page's state while it waits for the answer: those are the bench's messages, not the page's.
    if (message == ControlMessage::QueryPageState())
        return;
    ++costs.messages[message];
    ++costs.received[{message, ClassOf(window)}];
}

// A registered message by its name, any other by its number.
std::wstring MessageName(UINT message)
{
    wchar_t name[64] = L"";
    std::wstring number(8, L'\0');
    number.resize(std::swprintf(number.data(), number.size(), L"%04x", message));
    constexpr UINT kFirstRegistered = 0xC000;
    if (message >= kFirstRegistered && ::GetClipboardFormatNameW(message, name, 64) > 0)
        return number + L"(" + name + L")";
    return number;
}

LRESULT CALLBACK CountCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (g_costs && code == HCBT_CREATEWND) {
        ++g_costs->windows;
        ++g_costs->classes[ClassOf(reinterpret_cast<HWND>(wParam))];
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CountSent(int code, WPARAM wParam, LPARAM lParam)
{
    if (const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam); g_costs && code == HC_ACTION)
        Count(*g_costs, sent->message, sent->hwnd);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CountPosted(int code, WPARAM wParam, LPARAM lParam)
{
    if (const auto* posted = reinterpret_cast<const MSG*>(lParam); g_costs && code == HC_ACTION && wParam == PM_REMOVE)
        Count(*g_costs, posted->message, posted->hwnd);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void PrintCosts(ViewId view, const Costs& costs)
{
    int total = 0;
    for (const auto& [id, count] : costs.messages)
        total += count;
    const auto count = [&](UINT id) { return costs.messages.contains(id) ? costs.messages.at(id) : 0; };
    std::fprintf(stderr,
                 "view %d: windows %d messages %d setfont %d settext %d poschanging %d paint %d erase %d ncpaint %d "
                 "stylechanged %d ctlcolor %d\n",
                 static_cast<int>(view), costs.windows, total, count(WM_SETFONT), count(WM_SETTEXT),
                 count(WM_WINDOWPOSCHANGING), count(WM_PAINT), count(WM_ERASEBKGND), count(WM_NCPAINT),
                 count(WM_STYLECHANGED),
                 count(WM_CTLCOLORSTATIC) + count(WM_CTLCOLORBTN) + count(WM_CTLCOLOREDIT) + count(WM_CTLCOLORDLG));
    // The most frequent, each with the class of the windows that took it: a tooltip's message is another than a list's.
    std::vector<std::pair<int, std::pair<UINT, std::wstring>>> top;
    for (const auto& [received, n] : costs.received)
        top.emplace_back(n, received);
    std::ranges::sort(top, std::greater{});
    std::fprintf(stderr, "   ");
    for (std::size_t i = 0; i < std::min<std::size_t>(top.size(), 12); ++i)
        std::fprintf(stderr, " %ls>%ls:%d", MessageName(top[i].second.first).c_str(), top[i].second.second.c_str(),
                     top[i].first);
    std::fprintf(stderr, "\n   ");
    for (const auto& [name, n] : costs.classes)
        std::fprintf(stderr, " %ls:%d", name.c_str(), n);
    std::fprintf(stderr, "\n");
}

// The control's module, whose templates and window classes the dialog manager is to use.
HMODULE ControlModule()
{
    const HMODULE module = ::GetModuleHandleW(L"Trn610GUI.dll");
    Require(module != nullptr, "The control's module is not loaded");
    return module;
}

INT_PTR CALLBACK PlainDialog(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// The dialog manager making a page's template where the page would be, and showing it: the same items, each a window
// of the class that the template names, and nothing else. Outside the control's manifest, as a program without one
// makes a dialog: within it the system looks for the common controls' module again for every item that it makes by
// name, which would make this measure the slower one. Its windows are gone again when this returns.
double DialogManagerMilliseconds(HMODULE module, int templateId, HWND parent, ViewId view)
{
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    const auto* dialogTemplate = static_cast<const DLGTEMPLATE*>(loaded ? ::LockResource(loaded) : nullptr);
    Require(dialogTemplate != nullptr, "The page's template is not in the control's module", view);
    HWND dialog = nullptr;
    const double time = Milliseconds([&] {
        dialog = ::CreateDialogIndirectParamW(module, dialogTemplate, parent, &PlainDialog, 0);
        ::ShowWindow(dialog, SW_SHOWNA);
    });
    Require(dialog != nullptr, "The dialog manager cannot make the page's template", view);
    ::DestroyWindow(dialog);
    testbed::PumpMessages();
    return time;
}

} // namespace

int main(int argc, char** argv)
{
    const com::Apartment apartment(com::Apartment::Kind::Ole);
    const auto channel = com::Make<testbed::CPositionerChannel>();
    testbed::CFrame frame;
    testbed::CNotificationRecorder recorder(frame, false, L"Bench.Recorder");
    testbed::CControlHost host;
    Require(host.Open(frame, testbed::Function::Configuration), "The control did not open");
    testbed::CPageProbe probe(host.Control().Handle());
    probe.beforeTick = [&] { channel->Device().Advance(kTick); };

    Require(frame.Connect(channel), "The DTM did not take the channel");
    Require(recorder.WaitFor(Notification::ParameterChanged, std::to_wstring(Param::tag)), "No online dashboard");
    // The pages of the optional cards and of the technician appear only when they are asked for.
    for (const wchar_t* item : {ItemName::kAddTech, ItemName::kAddAo, ItemName::kAddAo2})
        frame.SetItem(item);
    Require(recorder.AwaitNotifications() && recorder.AwaitIdleDtm(), "The DTM does not come to rest");

    double slowest = 0;
    ViewId slowestView = ViewId::None;
    // The views named on the command line, or all.
    std::vector<ViewId> views;
    bool counting = false;
    for (const char* id : std::span(argv + 1, argv + argc)) {
        if (std::string_view(id) == "--count")
            counting = true;
        else
            views.push_back(ViewId{std::atoi(id)});
    }
    if (counting) {
        const DWORD thread = ::GetCurrentThreadId();
        ::SetWindowsHookExW(WH_CBT, &CountCreation, nullptr, thread);
        ::SetWindowsHookExW(WH_CALLWNDPROC, &CountSent, nullptr, thread);
        ::SetWindowsHookExW(WH_GETMESSAGE, &CountPosted, nullptr, thread);
    }
    if (views.empty())
        views.assign(std::begin(kDeviceViews), std::end(kDeviceViews));
    // Each pass opens every view once, so that a stretch of time in which the machine is slow lands on a view in one
    // pass only, where the median leaves it out.
    struct Times {
        std::vector<double> shown;   ///< until the page was created
        std::vector<double> answers; ///< until it showed its first answer
        std::vector<double> ratios;  ///< of shown to the dialog manager's making of the same template
        std::vector<double> dialogs; ///< the dialog manager's times
        Costs costs;
    };
    const HMODULE module = ControlModule();
    std::map<ViewId, Times> times;
    const auto isMenu = [](ViewId view) { return std::ranges::find(kMenuViews, view) != std::end(kMenuViews); };
    const int passes = counting ? 1 : kRuns;
    for (int pass = 0; pass < passes; ++pass) {
        // How far it has come, for whoever waits: the passes take minutes together.
        std::fprintf(stderr, "pass %d of %d\n", pass + 1, passes);
        for (const ViewId view : views) {
            Times& measured = times[view];
            // From a page at rest, as a user comes from one.
            Require(host.ShowView(ViewId::Root) && recorder.AwaitIdleDtm(), "The root did not open", view);
            g_costs = counting ? &measured.costs : nullptr;
            if (counting)
                ::GlobalFindAtomW(L"PageOpen.Begin"); // marks in a trace of the server's requests (WINEDEBUG=+server)
            measured.answers.push_back(Milliseconds([&] {
                measured.shown.push_back(
                    Milliseconds([&] { Require(host.ShowView(view), "The view did not open", view); }));
                if (!isMenu(view))
                    Require(probe.Tick(), "The page waits for an answer that does not come", view);
                else
                    testbed::PumpMessages(); // its first paint
            }));
            g_costs = nullptr;
            // Asked now: a menu soon passes on to its first page.
            const win::CWindow page = probe.Page();
            const int templateId = static_cast<int>(page.Send(win::CDialog::TemplateQuery()));
            Require(templateId != 0, "The page has no template", view);
            if (counting) {
                ::GlobalFindAtomW(L"PageOpen.End");
                std::fprintf(stderr, "view %d: commands", static_cast<int>(view));
                for (const auto& exchange : channel->Device().Exchanges())
                    std::fprintf(stderr, " %u", exchange.command);
                std::fprintf(stderr, "\n");
                PrintCosts(view, measured.costs);
            }
            if (!isMenu(view))
                Require(probe.Settle(), "The page does not come to rest", view);
            Require(recorder.AwaitIdleDtm(), "The DTM does not come to rest", view);
            channel->Device().ClearRecords();
            recorder.Clear();
            if (!counting) {
                // Where the page was, with the root at rest as the page found it.
                Require(host.ShowView(ViewId::Root) && recorder.AwaitIdleDtm(), "The root did not open", view);
                const HWND parent = ::GetParent(probe.Page().Handle());
                measured.dialogs.push_back(DialogManagerMilliseconds(module, templateId, parent, view));
                measured.ratios.push_back(measured.shown.back() / measured.dialogs.back());
            }
        }
    }
    // A view's first opening also makes what the later ones find ready, such as the descriptions of its parameters.
    double slowestFirst = 0;
    ViewId slowestFirstView = ViewId::None;
    double largestRatio = 0;
    ViewId largestRatioView = ViewId::None;
    double answersSum = 0;
    double dialogsSum = 0;
    for (const ViewId view : views) {
        const double median = Median(times[view].answers);
        if (times[view].answers.front() > slowestFirst)
            std::tie(slowestFirst, slowestFirstView) = std::tuple(times[view].answers.front(), view);
        std::fprintf(stderr, "view %d: %.1f ms, of which %.1f ms until it was created (", static_cast<int>(view),
                     median, Median(times[view].shown));
        for (const double time : times[view].answers)
            std::fprintf(stderr, " %.0f", time);
        std::fprintf(stderr, " )");
        if (!counting) {
            // Each pass's ratio is taken within a second, so a slow stretch of the machine falls on both of its times.
            const double ratio = Median(times[view].ratios);
            std::fprintf(stderr, ", %.2f times the dialog manager's (", ratio);
            for (const double each : times[view].ratios)
                std::fprintf(stderr, " %.2f", each);
            std::fprintf(stderr, " )");
            // A menu is an empty page: against the dialog manager's empty dialog its ratio would tell only what every
            // page costs beside its items.
            if (ratio > largestRatio && !isMenu(view))
                std::tie(largestRatio, largestRatioView) = std::tuple(ratio, view);
            if (!isMenu(view)) {
                answersSum += median;
                dialogsSum += Median(times[view].dialogs);
            }
        }
        std::fprintf(stderr, "\n");
        if (median > slowest)
            std::tie(slowest, slowestView) = std::tuple(median, view);
    }
    std::fprintf(stderr,
                 "the slowest is view %d, at its first opening view %d, and against the dialog manager, menus aside, "
                 "view %d\n",
                 static_cast<int>(slowestView), static_cast<int>(slowestFirstView), static_cast<int>(largestRatioView));
    // All the pages' waits together, against a measure of the machine taken beside them: what two builds compare.
    if (!counting)
        std::fprintf(stderr,
                     "the pages' first answers, menus aside, take %.0f ms, %.2f times the dialog manager's %.0f\n",
                     answersSum, answersSum / dialogsSum, dialogsSum);
    std::printf("page_open_slowest_ms %.1f %g\n", slowest, kLimitMs);
    std::printf("page_open_first_slowest_ms %.1f %g\n", slowestFirst, kLimitMs);
    if (!counting)
        std::printf("page_created_to_dialog_manager_largest %.2f %g\n", largestRatio, kRatioLimit);
    host.Close();
}
