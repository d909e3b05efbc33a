// Works a page as a user would: in the built control, on the built DTM, against a simulated positioner.
#pragma once

#include "common/ViewId.h"
#include "gui/pages/common/Colours.h"
#include "gui/pages/common/PageIds.h"
#include "platform/widgets/Inspection.h"
#include "platform/widgets/report/PrintFolder.h"
#include "testbed/frame/CControlHost.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/frame/CPageProbe.h"
#include "testbed/positioner/CPositionerChannel.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <memory>
#include <span>

namespace test {

struct DriverOptions {
    bool online = true;
    testbed::UserLevel userLevel = testbed::UserLevel::PlanningEngineer;
};

/// What typing into a number's entry shows, and where its arrows then stand.
struct TypedNumber {
    int entry;
    int spin;
    const wchar_t* typed;
    const wchar_t* shown;
    double spun;
};

/// How a user leaves an entry that has the keyboard focus.
enum class Leaving {
    ClickOnButton, ///< a click on a button of the page, which the button takes the focus with
    Tab,
    ClickElsewhere, ///< a click into the page's status line, which takes the focus and does nothing
    Enter,          ///< which keeps the focus in the entry
};
std::string NameOf(Leaving leaving);

/// The page's timer does not run: the test delivers each tick, which also moves the positioner's clock by 500 ms.
/// Whatever cannot be done throws. At its end the driver fails the test if a page threw or shows a "##" key.
class CPageDriver {
public:
    explicit CPageDriver(const DriverOptions& options = {});
    ~CPageDriver();

    testbed::CPositioner& Device() { return m_channel->Device(); }
    testbed::CPositionerChannel& Channel() { return *m_channel; }
    testbed::CFrame& Frame() { return m_frame; }
    testbed::CControlHost& Host() { return *m_host; }

    /// Hands the DTM its channel, and waits until the control shows the dashboard.
    void Connect();
    /// Waits until the DTM has done all that is queued, and the control has heard of it. What the positioner refused
    /// is tried again in the DTM's own time, half a second apart, and this waits for those tries' end too.
    void AwaitDtm();
    /// Waits for what the DTM does in its own time, which no count of ticks bounds: a connection made again, a write
    /// that reaches the positioner, a message that it shows. Throws with `otherwise` at a limit that only a hang
    /// reaches.
    void Await(const std::function<bool()>& condition, const std::string& otherwise);
    /// Closes the device's window, with the channel kept, runs `whileClosed`, and opens a new one for the device.
    void ReopenWindow(const std::function<void()>& whileClosed = {});
    /// Opens a second window for the device beside the one that the driver works, as a frame may; without
    /// `awaitDtm`, while the DTM may still be waiting on a silent positioner.
    void OpenSecondWindow(bool awaitDtm = true);
    /// The driver works the other window from now on; Host() is that window.
    void SwitchWindow();

    // Pages and ticks

    /// Opens the view and lets it read what it shows. The positioner's records are then empty.
    void Show(ViewId view);
    /// Opens the view, and delivers no tick.
    void ShowWithoutTicks(ViewId view);
    ViewId CurrentView() const { return m_host->CurrentView(); }
    bool IsNavigationShown() const;
    /// Goes to the root page, and waits for what the page sends as it is left. A page is let go only when the DTM
    /// echoes its leaving, so a test that opens it again as a new page leaves it so, not by showing another one.
    void Leave();

    /// Each tick with its answers, and with the answers to its dialogs.
    void Tick(int count = 1);
    /// For a positioner that is silent or whose answers are held.
    void TickWithoutWaiting() { m_probe->TickWithoutWaiting(); }
    /// Ticks without waiting, each with the messages that wait then: the page's time passes while the positioner is
    /// silent. Nothing that the DTM does meanwhile is waited for; Await that.
    void TickSilently(int count);
    /// The page waits for an answer, or for the user's answer to a question.
    bool IsWaiting() const { return m_probe->IsWaiting(); }
    /// Ticks until the page is idle.
    void Settle();
    /// For what the page does on its ticks, each of which waits for the page's own answers. What the DTM does besides
    /// in its own time (the tries of an owed write, the end of a write that it sends again) is AwaitDtm's or Await's.
    void TickUntil(const std::function<bool()>& condition, int maxTicks = 2000);
    /// For a page with a timer of its own besides the tick.
    void FireTimer(UINT_PTR id);

    // The frame of the page

    /// The navigation tree of the window that the driver works.
    HWND Tree() const;
    /// Every entry of the tree, open or not, in order, by its view and its text.
    std::vector<std::pair<ViewId, std::wstring>> TreeEntries() const;
    /// Opens the entry's branches and clicks the entry, as a user reaches its page, and waits for the page's reads.
    void ShowThroughTree(ViewId view);
    /// A line of the header band.
    std::wstring HeaderLine(int id) const;

    // Items

    win::CWindow Page() const { return m_probe->Page(); }
    win::CWindow Item(int id) const;
    std::wstring Text(int id) const { return Item(id).Text(); }
    bool IsEnabled(int id) const { return Item(id).IsEnabled(); }
    COLORREF LedColour(int id) const { return widgets::Inspect<widgets::LedState>(Item(id).Handle()).value().colour; }
    double SpinValue(int id) const { return widgets::Inspect<widgets::SpinState>(Item(id).Handle()).value().value; }
    std::vector<std::wstring> Choices(int id) const;
    /// The texts of the page's items, and of the labels and frames that the page draws itself.
    std::vector<std::wstring> ShownTexts() const;
    std::vector<widgets::PlotPointState> Points(int plotId, const wchar_t* channel) const;

    /// A button, check box, link or toggle switch; it must be enabled. Waits for the answers to dialogs that it opens.
    void Click(int id);
    /// Click, then Settle.
    void Press(int id);
    /// Replaces the text of an entry and, unless told to stay, leaves the entry.
    void Type(int id, const std::wstring& text, bool leave = true);
    /// Picks the entry of a list by its position.
    void Choose(int id, int index);
    void Spin(int id, int steps);
    /// Types each case into its entry, and expects what the entry and its arrows show after it.
    void ExpectTyped(std::span<const TypedNumber> cases);
    void DragPointer(int gaugeId, int pointer, double position);

    // The keyboard focus, as a user moves it. Only for a suite whose name holds "Serial": a window of another test
    // process would take the focus.

    /// Clicks into the entry, which takes the focus with that, selects all that it shows and types the text over it
    /// key by key, through the window's message loop as the frame's loop gets them. An empty text deletes it.
    void TypeWithFocus(int id, const std::wstring& text);
    /// A key struck at the window that has the focus, through the window's message loop.
    void Strike(UINT key);
    /// Leaves the entry that has the focus; ClickOnButton clicks `button`, which must be enabled.
    void LeaveEntry(Leaving how, int button);
    /// With the left mouse button, in the item's own coordinates.
    void Drag(int id, POINT from, POINT to);

    // Dialogs, files and paper

    /// The answer to the next of the frame's dialogs; without one it takes its default, which is No.
    void Answer(testbed::Button button) { m_frame.Script().dialogAnswers.push_back(button); }
    /// The texts of the dialogs shown so far.
    std::vector<std::wstring> Dialogs() const;
    /// What a page asks when communication with the positioner has failed.
    std::wstring RetryQuestion() const { return TextOf(L"DTMCOMMERR") + L"\n\n" + TextOf(L"DTMCOMMRETRY"); }
    /// What a page asks when the positioner has refused its request with the code, whose description has that key
    /// (none for a code that the DTM does not know).
    std::wstring RefusalQuestion(unsigned code, const std::wstring& reasonKey = {}) const
    {
        const std::wstring number = TextOf(L"DTMRESPONSECODE") + L" " + std::to_wstring(code);
        return TextOf(L"DTMDEVICEREFUSED") + L"\n\n" + (reasonKey.empty() ? L"" : TextOf(reasonKey) + L"\n") + number +
               L"\n\n" + TextOf(L"DTMCOMMRETRY");
    }
    /// Either of the two: the page offers a retry.
    bool IsRetryQuestion(const std::wstring& dialog) const
    {
        return dialog.ends_with(L"\n\n" + TextOf(L"DTMCOMMRETRY"));
    }
    /// The answer to the next file dialog; without one it is cancelled. A bare name lies in the test's own folder.
    std::filesystem::path ChooseFile(const std::filesystem::path& file);
    /// The name that the last file dialog proposed.
    std::wstring ProposedFileName() const { return m_host->proposedFileNames.back(); }
    /// Fails the test where a printed field shows a "##" key, or one caption labels two things.
    std::vector<widgets::PrintedReport> Printed() const;

    /// The text of a key, as the DTM has it.
    std::wstring TextOf(const std::wstring& key) const { return m_frame.AskText(&IDTMBaseServices::GetText, key); }
    /// Saves the control's picture, or the pages printed last, as NAME.png or NAME-1.png in PictureFolder.
    void SavePicture(const std::wstring& name) const;
    void SavePrintedPages(const std::wstring& name) const;

private:
    void AwaitQuestions() const;
    win::CWindow EnabledItem(int id) const;
    void NotifyPage(win::CWindow item, int code) const;
    void ExpectNoMissingTexts() const;

    com::Ptr<testbed::CPositionerChannel> m_channel;
    testbed::CFrame m_frame;
    testbed::CNotificationRecorder m_recorder;
    std::unique_ptr<testbed::CControlHost> m_host;
    std::unique_ptr<testbed::CPageProbe> m_probe;
    std::unique_ptr<testbed::CControlHost> m_otherHost;
    std::unique_ptr<testbed::CPageProbe> m_otherProbe;
};

/// The first descendant of a window that is of the class, or, without a class, that has the identifier.
HWND FindDescendant(HWND window, const wchar_t* className, int id = 0);

/// Matches one of the positioner's recorded writes: ElementsAre(Wrote(Param::A, 1), Wrote(Param::B, 12.5)).
inline auto Wrote(ParameterId id, double value)
{
    return testing::AllOf(
        testing::Field("id", &testbed::VariableWrite::id, id),
        testing::Field("value", &testbed::VariableWrite::value, testing::DoubleNear(value, std::abs(value) * 1e-6)));
}

} // namespace test

namespace testbed {
void PrintTo(const VariableWrite& write, std::ostream* out);
}
