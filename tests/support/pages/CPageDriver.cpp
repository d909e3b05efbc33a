/*
 * Drives the control through pairs of a host, which opens the window, and a probe, which delivers
 * ticks to its page and waits for answers. A hook on the probe moves the simulated positioner's
 * clock with the ticks, so page time and device time pass together. User actions become window
 * messages, sent directly or posted through the queue, after which most methods wait for open
 * questions to be answered; only some also settle the page. Require throws where a step cannot be
 * done, while the gtest expectations record wrong texts and let the test go on.
 */
#include "tests/support/pages/CPageDriver.h"

#include "platform/window/CDialog.h"
#include "testbed/frame/Pump.h"
#include "testbed/frame/Screenshot.h"
#include "tests/support/pages/ReportCaptions.h"

#include <commctrl.h>

#include <functional>

namespace test {
namespace {

constexpr std::chrono::milliseconds kTick{500};

void Require(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

LPARAM At(POINT point)
{
    return MAKELPARAM(point.x, point.y);
}

std::filesystem::path NewPrintFolder()
{
    // The count lasts as long as the process, so a second driver in the same test prints into
    // printed-2 and does not read the reports of the first.
    static int count = 0;
    const std::filesystem::path folder = TempFolder() / (L"printed-" + std::to_wstring(++count));
    std::filesystem::create_directory(folder);
    return folder;
}

} // namespace

namespace {

struct DescendantSearch {
    const wchar_t* className;
    int id;
    HWND found;
};

BOOL CALLBACK MatchDescendant(HWND child, LPARAM record)
{
    // A class name, when given, decides alone and the identifier is ignored.
    auto& search = *reinterpret_cast<DescendantSearch*>(record);
    const bool matches =
        search.className ? win::CWindow(child).ClassName() == search.className : ::GetDlgCtrlID(child) == search.id;
    if (matches)
        search.found = child;
    // FALSE ends the enumeration, which makes the first match the result; going on would let a
    // later match overwrite it.
    return matches ? FALSE : TRUE;
}

} // namespace

HWND FindDescendant(HWND window, const wchar_t* className, int id)
{
    // The result stays null when nothing matches, so callers must be ready for that.
    DescendantSearch search{className, id, nullptr};
    ::EnumChildWindows(window, MatchDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

CPageDriver::CPageDriver(const DriverOptions& options)
    : m_channel(com::Make<testbed::CPositionerChannel>()),
      m_frame({.userLevel = options.userLevel}),
      m_recorder(m_frame, false, L"Test.Recorder"),
      m_host(std::make_unique<testbed::CControlHost>())
{
    m_host->scriptFileDialogs = true;
    m_host->printFolder = NewPrintFolder();
    Require(m_host->Open(m_frame, testbed::Function::Configuration), "The control did not open");
    m_probe = std::make_unique<testbed::CPageProbe>(m_host->Control().Handle());
    // Every new probe needs this hook, or its ticks would pass while the positioner's clock stands
    // still.
    m_probe->beforeTick = [this] { Device().Advance(kTick); };
    if (options.online)
        Connect();
}

CPageDriver::~CPageDriver()
{
    // These are expectations and not Require, because an exception must not leave a destructor.
    EXPECT_THAT(m_host->failures, testing::IsEmpty());
    if (m_otherHost) {
        EXPECT_THAT(m_otherHost->failures, testing::IsEmpty());
    }
    ExpectNoMissingTexts();
}

void CPageDriver::Connect()
{
    // Cleared first, so that a notification from an earlier connection cannot pass for the one
    // awaited below.
    m_recorder.Clear();
    Require(m_frame.Connect(m_channel), "The DTM did not take the channel");
    Require(m_recorder.WaitFor(Notification::ParameterChanged, std::to_wstring(Param::tag)),
            "The control did not go online");
    AwaitDtm();
    AwaitQuestions();
}

void CPageDriver::AwaitDtm()
{
    Require(m_recorder.AwaitIdleDtm(), "The DTM did not finish its work");
}

void CPageDriver::Await(const std::function<bool()>& condition, const std::string& otherwise)
{
    Require(testbed::PumpUntil(condition), otherwise);
}

void CPageDriver::ReopenWindow(const std::function<void()>& whileClosed)
{
    // The texts must be checked while the page still exists; after the reset there is no probe to
    // ask.
    ExpectNoMissingTexts();
    // The probe works on the window of this host's control, so it goes before the window does.
    m_probe.reset();
    m_host->Close();
    // Work queued by the closing window ends here, so `whileClosed` runs with the DTM idle.
    AwaitDtm();
    if (whileClosed)
        whileClosed();
    // The same host object opens again, so its print folder, its scripted file answers and its
    // recorded failures carry over.
    Require(m_host->Open(m_frame, testbed::Function::OnlineParameterize), "The control did not open again");
    m_probe = std::make_unique<testbed::CPageProbe>(m_host->Control().Handle());
    m_probe->beforeTick = [this] { Device().Advance(kTick); };
    AwaitDtm();
}

void CPageDriver::OpenSecondWindow(bool awaitDtm)
{
    Require(!m_otherHost, "A second window is open already");
    m_otherHost = std::make_unique<testbed::CControlHost>();
    Require(m_otherHost->Open(m_frame, testbed::Function::OnlineParameterize), "The second window did not open");
    m_otherProbe = std::make_unique<testbed::CPageProbe>(m_otherHost->Control().Handle());
    m_otherProbe->beforeTick = [this] { Device().Advance(kTick); };
    if (awaitDtm)
        AwaitDtm();
}

void CPageDriver::SwitchWindow()
{
    Require(m_otherHost != nullptr, "There is no second window");
    // Host and probe change places together, since each probe was made for its own host's control.
    // A second call brings the first window back.
    std::swap(m_host, m_otherHost);
    std::swap(m_probe, m_otherProbe);
}

void CPageDriver::ExpectNoMissingTexts() const
{
    EXPECT_THAT(m_probe->FindMissingTexts(), testing::IsEmpty());
    // The frame's dialogs are those of the whole test so far, not just of the page being left.
    for (const std::wstring& dialog : Dialogs())
        EXPECT_EQ(dialog.find(L"##"), dialog.npos) << testing::PrintToString(dialog);
}

void CPageDriver::ShowWithoutTicks(ViewId view)
{
    // Opening the next view takes the present page away, so its texts are checked first.
    ExpectNoMissingTexts();
    Require(m_host->ShowView(view), "View " + std::to_string(static_cast<int>(view)) + " did not open");
    AwaitQuestions();
}

void CPageDriver::Show(ViewId view)
{
    ShowWithoutTicks(view);
    Settle();
    // Clearing comes after the page is idle; otherwise its opening reads would count among the
    // exchanges that a test looks at.
    Device().ClearRecords();
}

bool CPageDriver::IsNavigationShown() const
{
    return m_probe->IsNavigationShown();
}

void CPageDriver::Leave()
{
    ShowWithoutTicks(ViewId::Root);
    AwaitDtm();
}

void CPageDriver::AwaitQuestions() const
{
    Require(m_probe->AwaitQuestions(), "A dialog was never answered");
}

void CPageDriver::Tick(int count)
{
    // A count of zero or less delivers nothing.
    while (count-- > 0)
        Require(m_probe->Tick(), "The page waits for an answer that does not come");
}

void CPageDriver::TickSilently(int count)
{
    while (count-- > 0) {
        TickWithoutWaiting();
        // Delivers only what is in the queue now, and so does not block on a silent positioner.
        testbed::PumpMessages();
    }
}

void CPageDriver::Settle()
{
    Require(m_probe->Settle(), "The page does not become idle");
}

void CPageDriver::TickUntil(const std::function<bool()>& condition, int maxTicks)
{
    // The condition is tested before each tick, so one that already holds costs none. With
    // maxTicks at 2 it is tested three times, before, between and after two ticks, and then the
    // call throws.
    for (; !condition(); Tick())
        Require(maxTicks-- > 0, "The condition does not come true");
}

void CPageDriver::FireTimer(UINT_PTR id)
{
    Page().Send(WM_TIMER, id);
}

HWND CPageDriver::Tree() const
{
    return FindDescendant(m_host->Control().Handle(), WC_TREEVIEWW);
}

std::vector<std::pair<ViewId, std::wstring>> CPageDriver::TreeEntries() const
{
    std::vector<std::pair<ViewId, std::wstring>> entries;
    const HWND tree = Tree();
    // The loop goes along the siblings and the recursion goes below each one, so a parent comes
    // directly before its children, whether its branch is open or not.
    const std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            wchar_t text[256] = {};
            TVITEMW record{
                .mask = TVIF_TEXT | TVIF_PARAM, .hItem = item, .pszText = text, .cchTextMax = std::size(text)};
            TreeView_GetItem(tree, &record);
            // The tree keeps the view's number as the item's own data, which is what ties an entry
            // to its page.
            entries.emplace_back(static_cast<ViewId>(record.lParam), text);
            walk(TreeView_GetChild(tree, item));
        }
    };
    walk(TreeView_GetRoot(tree));
    return entries;
}

void CPageDriver::ShowThroughTree(ViewId view)
{
    ExpectNoMissingTexts();
    const HWND tree = Tree();
    // Searches depth first and returns null when no entry at this level or below carries the view.
    const std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM item) -> HTREEITEM {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            TVITEMW record{.mask = TVIF_PARAM, .hItem = item};
            if (TreeView_GetItem(tree, &record) && static_cast<ViewId>(record.lParam) == view)
                return item;
            if (const HTREEITEM below = find(TreeView_GetChild(tree, item)))
                return below;
        }
        return nullptr;
    };
    const HTREEITEM entry = find(TreeView_GetRoot(tree));
    Require(entry != nullptr, "The tree has no entry for view " + std::to_string(static_cast<int>(view)));
    // The user opens the branches above the entry and scrolls to it; the click is what chooses it.
    for (HTREEITEM parent = TreeView_GetParent(tree, entry); parent; parent = TreeView_GetParent(tree, parent))
        TreeView_Expand(tree, parent, TVE_EXPAND);
    // The next call gives a rectangle only for an item that is in sight, so scrolling has to come
    // first.
    TreeView_EnsureVisible(tree, entry);
    RECT label{};
    // TRUE asks for the rectangle of the text alone, so the middle of it hits the label and not
    // the empty row beside it.
    Require(TreeView_GetItemRect(tree, entry, &label, TRUE), "The entry is out of sight");
    const LPARAM middle = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    // The tree watches the mouse from the press until the button comes up, so the release waits in the queue first.
    ::PostMessageW(tree, WM_LBUTTONUP, 0, middle);
    ::SendMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    testbed::PumpMessages();
    AwaitQuestions();
    Require(CurrentView() == view, "A click on its entry did not show view " + std::to_string(static_cast<int>(view)));
    Settle();
    Device().ClearRecords();
}

std::wstring CPageDriver::HeaderLine(int id) const
{
    // The band's lines lie directly in the control's window.
    for (HWND area = ::GetWindow(m_host->Control().Handle(), GW_CHILD); area; area = ::GetWindow(area, GW_HWNDNEXT)) {
        // An area without the identifier gives no window and is passed over, as is an item with
        // the same identifier that is not a static text.
        if (const win::CWindow line(::GetDlgItem(area, id)); line.Exists() && line.ClassName() == WC_STATICW)
            return line.Text();
    }
    throw std::runtime_error("The header has no line " + std::to_string(id));
}

win::CWindow CPageDriver::Item(int id) const
{
    const win::CWindow item = Page().Item(id);
    Require(item.Exists(), "The page has no item " + std::to_string(id));
    return item;
}

win::CWindow CPageDriver::EnabledItem(int id) const
{
    // A missing item throws from Item, with its own message, before this one can.
    Require(IsEnabled(id) && Item(id).IsShown(), "Item " + std::to_string(id) + " is disabled or hidden");
    return Item(id);
}

std::vector<std::wstring> CPageDriver::Choices(int id) const
{
    return testbed::ListEntries(Item(id));
}

std::vector<std::wstring> CPageDriver::ShownTexts() const
{
    std::vector<std::wstring> texts;
    for (HWND child = ::GetWindow(Page().Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        texts.push_back(win::CWindow(child).Text());
    // The page hands out its drawn texts by index, and the first null marks the end.
    for (WPARAM index = 0;; ++index) {
        const auto* drawn = reinterpret_cast<const wchar_t*>(Page().Send(win::CDialog::DrawnTextQuery(), index));
        if (!drawn)
            break;
        texts.emplace_back(drawn);
    }
    return texts;
}

std::vector<widgets::PlotPointState> CPageDriver::Points(int plotId, const wchar_t* channel) const
{
    const HWND plot = Item(plotId).Handle();
    return widgets::InspectAll<widgets::PlotPointState>(plot, widgets::FindPlotChannel(plot, channel).value());
}

void CPageDriver::NotifyPage(win::CWindow item, int code) const
{
    // Builds the notification that a control would send its parent: the identifier in the low
    // word, the code in the high word, and the control's handle.
    Page().Send(WM_COMMAND, MAKEWPARAM(item.Id(), code), item.Handle());
}

void CPageDriver::Click(int id)
{
    const RECT bounds = EnabledItem(id).ClientRect();
    // The point stays near the left end of a wide item, where a check box has its box. An item of
    // 300 by 20 is clicked at (20, 10), one of 60 by 40 at (30, 20).
    const POINT middle{std::min(bounds.right / 2, bounds.bottom), bounds.bottom / 2};
    Drag(id, middle, middle);
}

void CPageDriver::Press(int id)
{
    Click(id);
    Settle();
}

void CPageDriver::Drag(int id, POINT from, POINT to)
{
    // Unlike Click, this asks only that the item exists, not that it is enabled or shown.
    const win::CWindow item = Item(id);
    item.Send(WM_LBUTTONDOWN, MK_LBUTTON, At(from));
    // A click passes the same point twice and must not look like a drag, so it sends no move.
    if (At(from) != At(to))
        item.Send(WM_MOUSEMOVE, MK_LBUTTON, At(to));
    item.Send(WM_LBUTTONUP, 0, At(to));
    AwaitQuestions();
}

void CPageDriver::DragPointer(int gaugeId, int pointer, double position)
{
    const HWND gauge = Item(gaugeId).Handle();
    const auto scale = widgets::Inspect<widgets::GaugeState>(gauge).value();
    const auto held = widgets::Inspect<widgets::GaugePointerState>(gauge, pointer).value();
    // The share of the scale to travel, negative towards the minimum. On a scale from 0 to 100
    // drawn from x = 20 to x = 220, a pointer held at 30 and wanted at 55 goes 0.25 of the way, 50
    // pixels to the right. A pointer whose value lies beyond the scale is measured from the nearer
    // end. The travel is added to the point where the pointer is held, so the offset of the grip
    // does not matter.
    const double way =
        (position - std::clamp(held.position, scale.minimum, scale.maximum)) / (scale.maximum - scale.minimum);
    Drag(gaugeId, held.at,
         {held.at.x + std::lround(way * (scale.maximumAt.x - scale.minimumAt.x)),
          held.at.y + std::lround(way * (scale.maximumAt.y - scale.minimumAt.y))});
}

void CPageDriver::Type(int id, const std::wstring& text, bool leave)
{
    const win::CWindow entry = EnabledItem(id);
    // Selects the whole text for WM_CLEAR to delete. The characters are then sent straight to the
    // entry, so this needs no keyboard focus.
    entry.Send(EM_SETSEL, 0, -1);
    entry.Send(WM_CLEAR);
    for (const wchar_t character : text)
        entry.Send(WM_CHAR, character);
    // The focus never moved, so the page has to be told by hand that the entry was left; without
    // this it has no notice to act on.
    if (leave)
        NotifyPage(entry, EN_KILLFOCUS);
    AwaitQuestions();
}

std::string NameOf(Leaving leaving)
{
    switch (leaving) {
    case Leaving::ClickOnButton: return "a click on the button";
    case Leaving::Tab: return "Tab";
    case Leaving::ClickElsewhere: return "a click elsewhere";
    case Leaving::Enter: return "Enter";
    }
    return "?";
}

// The keys are posted, not sent, because a message loop can act on Tab or Enter before a window
// gets them, and a sent message goes past the loop.
void CPageDriver::Strike(UINT key)
{
    const HWND focus = ::GetFocus();
    Require(focus != nullptr, "No window has the keyboard focus");
    ::PostMessageW(focus, WM_KEYDOWN, key, 1);
    ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    testbed::PumpMessages();
    AwaitQuestions();
}

void CPageDriver::TypeWithFocus(int id, const std::wstring& text)
{
    const win::CWindow entry = EnabledItem(id);
    Click(id);
    Require(::GetFocus() == entry.Handle(), "The entry " + std::to_string(id) + " did not take the focus");
    // The selection is sent and takes effect at once, before the posted Delete is fetched, so that
    // key removes the whole text. The queue keeps the order of the posted keys.
    entry.Send(EM_SETSEL, 0, -1);
    ::PostMessageW(entry.Handle(), WM_KEYDOWN, VK_DELETE, 1);
    ::PostMessageW(entry.Handle(), WM_KEYUP, VK_DELETE, 0xC0000001);
    for (const wchar_t character : text)
        ::PostMessageW(entry.Handle(), WM_CHAR, character, 1);
    testbed::PumpMessages();
    AwaitQuestions();
}

void CPageDriver::LeaveEntry(Leaving how, int button)
{
    switch (how) {
    // `button` matters in this case alone.
    case Leaving::ClickOnButton: Click(button); break;
    case Leaving::Tab: Strike(VK_TAB); break;
    case Leaving::ClickElsewhere: Click(IDC_ALARM_DESCRIPTION); break;
    case Leaving::Enter: Strike(VK_RETURN); break;
    }
}

void CPageDriver::Choose(int id, int index)
{
    const win::CWindow list = EnabledItem(id);
    // CB_SETCURSEL answers with the new index, or with CB_ERR for a position past the end, which
    // leaves the list without a selection.
    Require(list.Send(CB_SETCURSEL, index) == index, "The list has no entry " + std::to_string(index));
    // A selection set by message raises no notification of its own, so the page would not learn of
    // the choice.
    NotifyPage(list, CBN_SELCHANGE);
    AwaitQuestions();
}

void CPageDriver::Spin(int id, int steps)
{
    // The sign gives the direction: -3 strikes Down three times, 0 does nothing. The item is
    // looked up at each step, so the call throws if the page disables it on the way.
    for (int step = 0; step < std::abs(steps); ++step)
        EnabledItem(id).Send(WM_KEYDOWN, steps > 0 ? VK_UP : VK_DOWN);
}

void CPageDriver::ExpectTyped(std::span<const TypedNumber> cases)
{
    for (const TypedNumber& c : cases) {
        // Type also leaves the entry, so what is compared is the text after the page has treated
        // it.
        Type(c.entry, c.typed);
        EXPECT_EQ(Text(c.entry), c.shown) << testing::PrintToString(std::wstring(c.typed));
        EXPECT_DOUBLE_EQ(SpinValue(c.spin), c.spun) << testing::PrintToString(std::wstring(c.typed));
    }
}

std::vector<std::wstring> CPageDriver::Dialogs() const
{
    std::vector<std::wstring> texts;
    for (const testbed::UserMessage& dialog : m_frame.Dialogs())
        texts.push_back(dialog.text);
    return texts;
}

std::filesystem::path CPageDriver::ChooseFile(const std::filesystem::path& file)
{
    // A bare name is joined to the test's folder; an absolute path replaces it. Answers are
    // appended, so several can be lined up in advance.
    return m_host->fileAnswers.emplace_back(TempFolder() / file);
}

std::vector<widgets::PrintedReport> CPageDriver::Printed() const
{
    // Reads all reports in the folder again, so each call repeats the checks on the earlier ones.
    std::vector<widgets::PrintedReport> reports = widgets::ReadPrintFolder(m_host->printFolder);
    if (reports.empty())
        return reports;
    // The maker, the model and the size are those of the valve body and of the actuator, each under its own heading.
    const std::set<std::wstring> shared = {TextOf(L"IDC_STATICMAN"), TextOf(L"IDC_STATICMODEL"),
                                           TextOf(L"IDC_STATICSIZE")};
    for (const widgets::PrintedReport& report : reports) {
        for (const auto& [name, text] : report.fields)
            EXPECT_EQ(text.find(L"##"), text.npos) << testing::PrintToString(text);
        for (const std::wstring& fault : CaptionsOfManyValues(report, InstallFolder() / L"Reports", shared))
            ADD_FAILURE() << testing::PrintToString(fault);
    }
    return reports;
}

void CPageDriver::SavePicture(const std::wstring& name) const
{
    testbed::SaveScreenshot(m_host->Control().Handle(), PictureFolder() / (name + L".png"));
}

void CPageDriver::SavePrintedPages(const std::wstring& name) const
{
    const std::vector<widgets::PrintedReport> reports = Printed();
    Require(!reports.empty(), "Nothing has been printed");
    // Only the last report is saved, its pages numbered from 1. FALSE lets the copy replace a
    // picture of the same name from an earlier run.
    int number = 0;
    for (const std::wstring& page : reports.back().pages)
        ::CopyFileW(page.c_str(), (PictureFolder() / (name + L"-" + std::to_wstring(++number) + L".png")).c_str(),
                    FALSE);
}

} // namespace test

// It stands in the namespace of its argument, where gtest finds it by argument-dependent lookup. A
// write with an empty text prints its number, such as 17 := 12.5; otherwise the text is printed.
void testbed::PrintTo(const VariableWrite& write, std::ostream* out)
{
    *out << write.id
         << " := " << (write.text.empty() ? testing::PrintToString(write.value) : testing::PrintToString(write.text));
}
