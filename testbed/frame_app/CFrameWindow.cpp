/*
 * Runs one DTM in a window against a simulated positioner. Menu commands go through Run, one at a
 * time, and the DTM's events and dialogs come back through the script hooks that OpenDataSet sets.
 * Beside them a timer drains the device's records and ends a timed silence. While a command, a
 * wait or the closing of a data set is under way m_running is set, and menu commands and WM_CLOSE
 * are ignored. The control has to be closed before its frame is released, which CloseDataSet sees
 * to.
 */
#include "testbed/frame_app/CFrameWindow.h"

#include "common/ItemName.h"
#include "platform/window/FileDialog.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/frame_app/FrameIds.h"

#include <commctrl.h>

#include <cstdio>

namespace testbed {
namespace {

constexpr wchar_t kTitle[] = L"Tarno 610 test frame";
constexpr RECT kInitialBounds = win::MakeRect(0, 0, 1200, 860);
constexpr UINT_PTR kHousekeepingTimer = 1;
constexpr UINT kHousekeepingMilliseconds = 250;
/// How long the frame's channel waits for the positioner's answer before it ends the transaction with its time-out.
constexpr std::chrono::seconds kChannelTimeout{1};

// These index kPaneEdges, which holds right edges: the progress pane runs from 140 to 340, and -1
// takes the message pane to the end of the bar.
enum Pane { kConnectionPane, kProgressPane, kMessagePane };
constexpr int kPaneEdges[] = {140, 340, -1};

const win::FileDialogOptions kDataSetFiles{.filter = L"Data sets (*.dataset)|*.dataset|",
                                           .defaultExtension = L"dataset"};

// The icon and the buttons are looked up separately and combined. A name that is not listed gives
// 0, which is MB_OK without an icon.
const std::map<std::wstring, UINT> kBoxStyles = {
    {L"messageExclamation", MB_ICONWARNING},
    {L"messageInformation", MB_ICONINFORMATION},
    {L"messageQuestion", MB_ICONQUESTION},
    {L"messageStop", MB_ICONERROR},
    {L"buttonsAbortRetryIgnore", MB_ABORTRETRYIGNORE},
    {L"buttonsOkCancel", MB_OKCANCEL},
    {L"buttonsRetryCancel", MB_RETRYCANCEL},
    {L"buttonsYesNo", MB_YESNO},
    {L"buttonsYesNoCancel", MB_YESNOCANCEL},
};

const std::map<int, Button> kBoxAnswers = {
    {IDABORT, Button::Abort},   {IDRETRY, Button::Retry}, {IDIGNORE, Button::Ignore}, {IDOK, Button::Ok},
    {IDCANCEL, Button::Cancel}, {IDYES, Button::Yes},     {IDNO, Button::No},
};

// A missing key gives the zero value of the mapped type instead of an error.
template <class Map>
auto Lookup(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Windows takes the default button by position, so the same button needs another flag in another
// set. Cancel is third in buttonsYesNoCancel (MB_DEFBUTTON3) but second in buttonsOkCancel; Retry
// is second in buttonsAbortRetryIgnore but first in buttonsRetryCancel.
UINT BoxStyle(const UserMessage& message)
{
    const UINT buttons = Lookup(kBoxStyles, message.buttons);
    UINT preset = MB_DEFBUTTON1;
    switch (message.defaultButton) {
    case Button::No: preset = MB_DEFBUTTON2; break;
    case Button::Ignore: preset = MB_DEFBUTTON3; break;
    case Button::Retry: preset = buttons == MB_ABORTRETRYIGNORE ? MB_DEFBUTTON2 : MB_DEFBUTTON1; break;
    case Button::Cancel: preset = buttons == MB_YESNOCANCEL ? MB_DEFBUTTON3 : MB_DEFBUTTON2; break;
    default: break;
    }
    return Lookup(kBoxStyles, message.type) | buttons | preset;
}

// Throws when the condition does not hold. Inside a menu command Run turns that into a message
// box; elsewhere it goes to the caller.
void Require(bool holds, const char* otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

} // namespace

CFrameWindow::CFrameWindow(const Options& options)
    : m_unattended(options.IsUnattended()),
      m_channel(com::Make<CPositionerChannel>(m_unattended ? CPositioner::Clock::Virtual : CPositioner::Clock::Real)),
      m_trace(options.trace),
      m_silence(options.silence)
{
    m_channel->script.silenceTimeout = kChannelTimeout;
    CreateWindowOfClass(L"TestbedFrame", nullptr, kInitialBounds, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    SetText(kTitle);
    Send(WM_SETICON, ICON_BIG, ::LoadIconW(win::ThisModule(), MAKEINTRESOURCEW(IDR_FRAME)));
    ::SetMenu(m_hwnd, ::LoadMenuW(win::ThisModule(), MAKEINTRESOURCEW(IDR_FRAME)));
    // The menu says how long, as --silence set it.
    const std::wstring silenceItem =
        L"Positioner falls silent for a &while (" + std::to_wstring(m_silence.count()) + L" s)";
    ::ModifyMenuW(::GetMenu(m_hwnd), ID_SILENCE_A_WHILE, MF_BYCOMMAND | MF_STRING, ID_SILENCE_A_WHILE,
                  silenceItem.c_str());
    m_statusBar =
        win::CreateChild(STATUSCLASSNAMEW, m_hwnd, {}, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SBARS_SIZEGRIP);
    m_statusBar.Send(SB_SETPARTS, std::size(kPaneEdges), +kPaneEdges);
    m_progress = win::CreateChild(PROGRESS_CLASSW, m_statusBar.Handle(), {}, WS_CHILD);
    m_progress.Show(false);
    // The host has to be there before Arrange and OpenDataSet, which place it and use it.
    m_host.emplace(m_hwnd).scriptFileDialogs = m_unattended;
    // Wine has no printer: the reports then go into the folder, which the control is told by its full path.
    if (!options.print.empty())
        m_host->printFolder = std::filesystem::absolute(options.print).wstring();
    Arrange();
    ::ShowWindow(m_hwnd, SW_SHOW);

    // An empty data set stands for a new one.
    OpenDataSet({});
    if (!options.offline)
        Connect();
    // Commands and timer come last, so a click that is dispatched during the opening above finds
    // no command yet.
    DefineCommands();
    MapTimer(kHousekeepingTimer, [this] { Housekeep(); });
    StartTimer(kHousekeepingTimer, kHousekeepingMilliseconds);
}

CFrameWindow::~CFrameWindow()
{
    // Stopped first, so that no tick comes in while the data set is being closed.
    StopTimer(kHousekeepingTimer);
    CloseDataSet();
}

void CFrameWindow::DefineCommands()
{
    // These conditions look at m_frame and m_host when they are asked, so they stay right after
    // OpenDataSet has put another frame in place.
    const auto connected = [this] { return m_frame->IsConnected(); };
    const auto open = [this] { return m_host->IsOpen(); };
    // Only the pointer to the item's name is kept, so the name must outlive the table.
    const auto addPages = [this](const wchar_t* item) { return [this, item] { m_frame->SetItem(item); }; };
    // Exit posts WM_CLOSE instead of sending it: it then arrives after Run has cleared m_running.
    // Sent from inside the command, it would be ignored.
    m_commands = {
        {ID_DATA_SET_NEW, [this] { OpenDataSet({}); }},
        {ID_DATA_SET_OPEN, [this] { LoadFile(); }},
        {ID_DATA_SET_SAVE, [this] { SaveFile(); }},
        {ID_EXIT, [this] { Post(WM_CLOSE); }},
        {ID_VIEW_OFFLINE, [this] { OpenControl(Function::Configuration); }},
        {ID_VIEW_ONLINE, [this] { OpenControl(Function::OnlineParameterize); }, connected},
        {ID_VIEW_CLOSE, [this] { m_host->Close(); }, open},
        {ID_CONNECT, [this] { Connect(); }, std::not_fn(connected)},
        {ID_DISCONNECT, [this] { Report(L"Disconnecting", Disconnect()); }, connected},
        {ID_UPLOAD, [this] { Report(L"The upload", m_frame->Upload()); }, connected},
        {ID_DOWNLOAD, [this] { Report(L"The download", m_frame->Download()); }, connected},
        // A cable fault, as a channel sees it: the device answers nothing, and the channel ends each transaction with
        // its time-out.
        {ID_SILENCE, [this] { Device().Inject({.kind = FaultKind::Silence, .count = Fault::kAlways}); }},
        {ID_SILENCE_A_WHILE, [this] { FallSilentForAWhile(); }},
        {ID_REFUSE_CONNECTIONS, [this] { m_channel->script.failConnects = true; }},
        {ID_ANSWER_AGAIN, [this] { AnswerAgain(); }},
        {ID_BREAK_CONNECTION, [this] { m_channel->DropConnection(); }, [this] { return m_channel->IsConnected(); }},
        {ID_ADD_TECHNICIAN, addPages(ItemName::kAddTech), open},
        {ID_ADD_ANALOG_OUT, addPages(ItemName::kAddAo), open},
        {ID_ADD_ANALOG_OUT_2, addPages(ItemName::kAddAo2), open},
    };
    // The click handlers keep references to the elements, so m_commands must not grow or be
    // reassigned after this loop.
    for (const Command& command : m_commands) {
        MapClick(command.id, [this, &command] {
            if (!m_running && command.isPossible())
                Run(command.run);
        });
    }
}

// Expects that no command is running, which the click handler has checked. The flag stays set
// while the message box for a failure is open, so no other command can start behind it.
void CFrameWindow::Run(const std::function<void()>& command)
{
    m_running = true;
    ShowStatus(kMessagePane, {});
    try {
        command();
    } catch (const std::exception& failure) {
        const std::string_view reason = failure.what();
        ShowDialog({L"messageStop", {}, std::wstring(reason.begin(), reason.end())});
    }
    m_running = false;
    ShowConnection();
}

// Runs just before a menu opens and only changes its look. The click handler asks the same
// condition again, since the state may have changed by then.
void CFrameWindow::UpdateMenu() const
{
    for (const Command& command : m_commands)
        ::EnableMenuItem(::GetMenu(m_hwnd), command.id, !m_running && command.isPossible() ? MF_ENABLED : MF_GRAYED);
}

void CFrameWindow::Arrange() const
{
    // WM_SIZE already comes while the window is being created, before there is a host.
    if (!m_host)
        return;
    // On WM_SIZE the status bar fits itself to the window. Its pane and its height can be read
    // only after that.
    m_statusBar.Send(WM_SIZE);
    RECT pane{};
    // The rectangle is in the status bar's coordinates, and the progress bar is its child, so it
    // can be used as it is.
    m_statusBar.Send(SB_GETRECT, +kProgressPane, &pane);
    m_progress.Move(pane);
    RECT client = ClientRect();
    client.bottom -= win::Height(m_statusBar.Bounds());
    m_host->Move(client);
}

// The records serve tests; here they would only grow. Emptying them costs no wait its event, even one that runs now:
// each wait looks in a watch of its own.
void CFrameWindow::Housekeep()
{
    // The silence ends at the first tick after its time, so normally up to 250 ms late.
    if (m_silenceEnds && std::chrono::steady_clock::now() >= *m_silenceEnds) {
        Device().ClearFaults();
        m_silenceEnds.reset();
        ShowStatus(kMessagePane, L"The positioner answers again.");
    }
    m_trace.Drain(Device());
    // After CloseDataSet there is no frame, though the timer goes on.
    if (m_frame)
        m_frame->ClearEvents();
}

win::Result CFrameWindow::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_SIZE: Arrange(); return 0;
    case WM_INITMENU: UpdateMenu(); return 0;
    case WM_SETFOCUS:
        if (m_host)
            m_host->Focus();
        return 0;
    // Never passed on, so closing does not destroy the window: it only ends the message loop, and
    // the destructor does the rest. During a command, or when unattended, the request is dropped.
    case WM_CLOSE:
        if (!m_running && !m_unattended)
            ::PostQuitMessage(0);
        return 0;
    }
    return CWindowBase::OnMessage(message);
}

// The data set, the control and the connection.

void CFrameWindow::OpenDataSet(const DataSet& dataSet)
{
    // A data set that the DTM refuses must not cost the user the one that is open.
    auto frame = std::make_unique<CFrame>(CFrame::Unopened{});
    // Made once, before the first Open, and kept when later data sets replace the frame.
    if (!m_dtmTrace)
        m_dtmTrace.emplace();
    // The frame's window is up, and owns whatever the DTM opens: its file dialogs and reports are the user's to try.
    frame->Open({.dataSet = dataSet, .privateDialogs = true});
    // Has to be asked before CloseDataSet, which releases the old frame.
    const bool wasConnected = m_frame && m_frame->IsConnected();
    CloseDataSet();
    m_frame = std::move(frame);
    // The hooks are set only after Open, so events during the opening do not reach the window, and
    // a dialog then gets its default button.
    m_frame->Script().onEvent = [this](const FrameEvent& event) { OnEvent(event); };
    m_frame->Script().onDialog = [this](const UserMessage& message) { return ShowDialog(message); };
    // This is what the previous DTM said; the new one has not reported yet.
    m_online = false;
    ShowConnection();
    OpenControl(Function::Configuration);
    if (wasConnected)
        Connect();
}

// Called both inside a command and outside one, so it puts back the earlier value of m_running
// instead of clearing it: within the command for a new data set it stays true. Without a frame, as
// at the first opening, the reset does nothing.
void CFrameWindow::CloseDataSet()
{
    const bool wasRunning = std::exchange(m_running, true);
    m_host->Close();
    m_frame.reset();
    // Drained after the release, so that exchanges made while the DTM was closing still reach the
    // trace file.
    m_trace.Drain(Device());
    m_running = wasRunning;
}

void CFrameWindow::LoadFile()
{
    const std::optional<std::wstring> path = win::AskFileToOpen(m_host->Handle(), kDataSetFiles);
    if (!path)
        return;
    std::ifstream file(std::filesystem::path(*path), std::ios::binary);
    const DataSet dataSet(std::istreambuf_iterator<char>(file), {});
    // A file that cannot be opened also reads as empty. Passed on, an empty data set would open a
    // new one in place of the user's.
    Require(!dataSet.empty(), "The file is empty or cannot be read.");
    OpenDataSet(dataSet);
}

void CFrameWindow::SaveFile()
{
    const std::optional<std::wstring> path = win::AskFileToSave(m_host->Handle(), kDataSetFiles);
    if (!path)
        return;
    // Saved before the file is opened, because opening empties it: if Save throws, the earlier
    // content is still there.
    const DataSet dataSet = m_frame->Save();
    std::ofstream file(std::filesystem::path(*path), std::ios::binary);
    // Flushed before the check, as a full disk may show only when the buffer is written out.
    file.write(reinterpret_cast<const char*>(dataSet.data()), std::ssize(dataSet)).flush();
    Report(L"Saving", file.good());
}

void CFrameWindow::OpenControl(Function function)
{
    // The old control goes first, so after a refusal none is open.
    m_host->Close();
    Require(m_host->Open(*m_frame, function), "The control refused to open.");
}

void CFrameWindow::Connect()
{
    Require(m_frame->Connect(m_channel), "The DTM refused the channel.");
    ShowConnection();
}

// The DTM tells of going offline while it still holds the channel, so the status waits for the release.
bool CFrameWindow::Disconnect()
{
    const bool released = m_frame->Disconnect();
    ShowConnection();
    return released;
}

void CFrameWindow::AwaitDtm()
{
    // The waits dispatch messages, and a menu click among them must not start a command. The
    // earlier value is back before Require can throw.
    const bool wasRunning = std::exchange(m_running, true);
    const CNotificationRecorder listener(*m_frame, false, L"Testbed.Frame");
    // The control answers some notifications with requests of its own.
    const bool idle = listener.AwaitNotifications() && listener.AwaitIdleDtm();
    m_running = wasRunning;
    Require(idle, "The DTM does not come to rest.");
}

// For commands that return false instead of throwing: success goes to the status bar, failure to a
// dialog.
void CFrameWindow::Report(const std::wstring& action, bool succeeded) const
{
    if (succeeded)
        ShowStatus(kMessagePane, action + L" succeeded.");
    else
        ShowDialog({L"messageStop", {}, action + L" failed."});
}

// What the DTM has to say.

void CFrameWindow::OnEvent(const FrameEvent& event)
{
    switch (event.kind) {
    case EventKind::OnlineStateChanged:
        m_online = event.flag;
        ShowConnection();
        break;
    case EventKind::ErrorMessage: ShowStatus(kMessagePane, event.text); break;
    // An event with the flag off hides the bar and empties the message pane.
    case EventKind::Progress:
        m_progress.Send(PBM_SETPOS, event.percent);
        m_progress.Show(event.flag);
        ShowStatus(kMessagePane, event.flag ? event.text : L"");
        break;
    default: break;
    }
}

Button CFrameWindow::ShowDialog(const UserMessage& message) const
{
    // Nobody is there to click, so the text is printed and the default button is the answer.
    if (m_unattended) {
        std::printf("Dialog: %ls\n", message.text.c_str());
        return message.defaultButton;
    }
    const wchar_t* title = message.title.empty() ? kTitle : message.title.c_str();
    return Lookup(kBoxAnswers, ::MessageBoxW(m_hwnd, message.text.c_str(), title, BoxStyle(message)));
}

// Online as the DTM last said, which the control's status bar shows too. "Channel set": the DTM holds the frame's
// channel but is not online, as before its first request to the device or after it lost the device.
void CFrameWindow::ShowConnection() const
{
    // A window without a frame counts as offline.
    const bool hasChannel = m_frame && m_frame->IsConnected();
    ShowStatus(kConnectionPane, !hasChannel ? L"Offline" : m_online ? L"Online" : L"Channel set");
}

void CFrameWindow::FallSilentForAWhile()
{
    // The fault itself has no end; the time set below ends it through Housekeep. Choosing the
    // command again moves that time: with 30 s, a second choice after 10 s ends the silence 40 s
    // after the first.
    Device().Inject({.kind = FaultKind::Silence, .count = Fault::kAlways});
    m_silenceEnds = std::chrono::steady_clock::now() + m_silence;
    ShowStatus(kMessagePane,
               L"The positioner is silent for " + std::to_wstring(m_silence.count()) + L" s, then answers again.");
}

void CFrameWindow::AnswerAgain()
{
    Device().ClearFaults();
    m_channel->script.failConnects = false;
    // Without this a later tick would still clear the faults, including one injected since, and
    // announce the end of a silence that is already over.
    m_silenceEnds.reset();
}

void CFrameWindow::ShowStatus(int pane, const std::wstring& text) const
{
    // The status bar copies the text, so a temporary string will do.
    m_statusBar.Send(SB_SETTEXTW, pane, text.c_str());
}

} // namespace testbed
