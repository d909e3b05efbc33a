#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "platform/widgets/CLinearGauge.h"
#include "testbed/positioner/StatusFlags.h"
#include "tests/support/pages/CPageDriver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

constexpr int kCommandPointer = widgets::CLinearGauge::kValuePointer;
constexpr std::uint8_t kDigital = 0x01; // of ControlEnable
constexpr const wchar_t* kCommandNotRead =
    L"This value has not been read from the positioner yet, so nothing was written to it. Wait until the entry shows "
    L"it, or type a number from -10 to 110 %.";

// The texts that windows of this thread are given while it lives, each with the text that the window showed until then.
class CTextsGiven {
public:
    struct Given {
        HWND window;
        std::wstring before;
        std::wstring after;
    };

    CTextsGiven() : m_hook(::SetWindowsHookExW(WH_CALLWNDPROC, &Heard, nullptr, ::GetCurrentThreadId()))
    {
        s_given.clear();
    }
    ~CTextsGiven() { ::UnhookWindowsHookEx(m_hook); }
    CTextsGiven(const CTextsGiven&) = delete;
    CTextsGiven& operator=(const CTextsGiven&) = delete;

    /// Those of the items of the dialog.
    std::vector<Given> Of(HWND dialog) const
    {
        std::vector<Given> given;
        std::ranges::copy_if(s_given, std::back_inserter(given),
                             [&](const Given& text) { return ::GetParent(text.window) == dialog; });
        return given;
    }

private:
    static LRESULT CALLBACK Heard(int code, WPARAM wParam, LPARAM lParam)
    {
        if (const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
            code == HC_ACTION && sent.message == WM_SETTEXT) {
            wchar_t before[256] = {};
            ::GetWindowTextW(sent.hwnd, before, std::size(before));
            s_given.push_back({sent.hwnd, before, reinterpret_cast<const wchar_t*>(sent.lParam)});
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::vector<Given> s_given;
    HHOOK m_hook;
};

// The items of a dialog that paint while it lives, by their identifiers, whether sent the paint or taking it from the
// queue.
class CItemsPainted {
public:
    explicit CItemsPainted(HWND dialog)
        : m_sent(::SetWindowsHookExW(WH_CALLWNDPROC, &Sent, nullptr, ::GetCurrentThreadId())),
          m_taken(::SetWindowsHookExW(WH_GETMESSAGE, &Taken, nullptr, ::GetCurrentThreadId()))
    {
        s_dialog = dialog;
        s_painted.clear();
    }
    ~CItemsPainted()
    {
        ::UnhookWindowsHookEx(m_sent);
        ::UnhookWindowsHookEx(m_taken);
        s_dialog = nullptr;
    }
    CItemsPainted(const CItemsPainted&) = delete;
    CItemsPainted& operator=(const CItemsPainted&) = delete;

    const std::multiset<int>& Items() const { return s_painted; }

private:
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam)
    {
        if (const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam); code == HC_ACTION)
            Count(sent.hwnd, sent.message);
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK Taken(int code, WPARAM wParam, LPARAM lParam)
    {
        if (const auto& taken = *reinterpret_cast<const MSG*>(lParam); code == HC_ACTION && wParam == PM_REMOVE)
            Count(taken.hwnd, taken.message);
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static void Count(HWND window, UINT message)
    {
        if (message == WM_PAINT && s_dialog && ::GetParent(window) == s_dialog)
            s_painted.insert(::GetDlgCtrlID(window));
    }

    static inline HWND s_dialog = nullptr;
    static inline std::multiset<int> s_painted;
    HHOOK m_sent;
    HHOOK m_taken;
};

class Dashboard : public Test, public test::CPageDriver {
protected:
    explicit Dashboard(const test::DriverOptions& options = {}) : CPageDriver(options) {}

    void Open(std::uint8_t controlEnable)
    {
        Device().Set(Param::ControlEnable, controlEnable);
        Show(ViewId::Dashboard);
    }

    widgets::GaugePointerState Pointer(int id) const
    {
        return widgets::Inspect<widgets::GaugePointerState>(Item(id).Handle(), kCommandPointer).value();
    }
    double GaugeValue(int id) const { return Pointer(id).position; }
    /// The names in the HART boxes, tick by tick, from a page that has just been shown.
    std::vector<std::pair<std::wstring, std::wstring>> NamesOverTicks(int ticks)
    {
        std::vector<std::pair<std::wstring, std::wstring>> names;
        for (int tick = 0; tick < ticks; ++tick) {
            Tick();
            names.emplace_back(Text(IDC_TRANSMIT), Text(IDC_RECEIVE));
        }
        return names;
    }
};

TEST_F(Dashboard, ReadsItsSetupOnceThenTheStatusAfterEveryFourLiveReads)
{
    ShowWithoutTicks(ViewId::Dashboard);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    SavePicture(L"DashboardBeforeItsFirstRead");
    using Names = std::pair<std::wstring, std::wstring>;
    EXPECT_THAT(NamesOverTicks(10),
                ElementsAre(Names{L"1", L"1"}, Names{L"2", L"2"}, Names{L"3", L"3"}, Names{L"4", L"4"},
                            Names{L"STAT", L"STAT"}, Names{L"IDLE", L"IDLE"}, Names{L"IDLE", L"IDLE"},
                            Names{L"IDLE", L"IDLE"}, Names{L"IDLE", L"IDLE"}, Names{L"STAT", L"STAT"}));
}

// The soft-limit band and the travel-alert marks are the device's: none stands before the set-up has been read, nor
// offline, and the position gauge, which is given none, never shows any.
struct Stripes {
    double bandLow, bandHigh, alertLow, alertHigh;
};

Stripes StripesOf(HWND gauge)
{
    const auto state = widgets::Inspect<widgets::GaugeState>(gauge).value();
    return {state.bandLow, state.bandHigh, state.alertLow, state.alertHigh};
}

void ExpectNoStripes(HWND gauge, const char* which)
{
    const Stripes stripes = StripesOf(gauge);
    for (double place : {stripes.bandLow, stripes.bandHigh, stripes.alertLow, stripes.alertHigh})
        EXPECT_TRUE(std::isnan(place)) << which << " shows " << place;
}

TEST_F(Dashboard, DrawsTheLimitsOfTheCommandOnlyOnceTheyHaveBeenRead)
{
    Device().Set(Param::SLC_Limit_LowF, 5);
    Device().Set(Param::SLC_Limit_HighF, 95);
    Device().Set(Param::POSA_Trvl_Low_Alert, 2);
    Device().Set(Param::POSA_Trvl_High_Alert, 98);
    ShowWithoutTicks(ViewId::Dashboard);
    ExpectNoStripes(Item(IDC_COMMAND_GAUGE).Handle(), "the command gauge before the read");
    ExpectNoStripes(Item(IDC_POSITION_GAUGE).Handle(), "the position gauge");

    TickUntil([&] { return !std::isnan(StripesOf(Item(IDC_COMMAND_GAUGE).Handle()).bandLow); }, 10);
    const Stripes read = StripesOf(Item(IDC_COMMAND_GAUGE).Handle());
    EXPECT_EQ(std::pair(read.bandLow, read.bandHigh), std::pair(5.0, 95.0));
    EXPECT_EQ(std::pair(read.alertLow, read.alertHigh), std::pair(2.0, 98.0));
    ExpectNoStripes(Item(IDC_POSITION_GAUGE).Handle(), "the position gauge after the read");
}

TEST(DashboardOffline, DrawsNoLimits)
{
    test::CPageDriver driver({.online = false});
    driver.AwaitDtm();
    driver.Show(ViewId::Dashboard);
    driver.Tick(10);
    ExpectNoStripes(driver.Item(IDC_COMMAND_GAUGE).Handle(), "the command gauge");
    ExpectNoStripes(driver.Item(IDC_POSITION_GAUGE).Handle(), "the position gauge");
    driver.SavePicture(L"DashboardOffline");
}

TEST_F(Dashboard, FollowsTheValveAndShowsItsState)
{
    Device().Set(Param::PARAMETER_Loop_Current, 8); // 25 %, with the valve closed at 4 mA
    Device().Set(Param::DipSwSaved, 0x04);
    Device().Set(Param::DipSwInstant, 0x06); // the switch without a row
    Device().Set(Param::TemperatureC, 30);   // shown in degrees Fahrenheit
    Open(0);
    TickUntil([&] { return Text(IDC_POSITION_VALUE) == L"25"; }, 60);

    EXPECT_EQ(Text(IDC_COMMAND_VALUE), L"25");
    EXPECT_EQ(Text(IDC_ANALOG_COMMAND), L"25");
    EXPECT_EQ(Text(IDC_DEVIATION), L"0");
    EXPECT_NEAR(GaugeValue(IDC_POSITION_GAUGE), 25, 0.05);
    EXPECT_NEAR(GaugeValue(IDC_COMMAND_GAUGE), 25, 1e-9);
    EXPECT_EQ(Text(IDC_TEMPERATURE), L"86");
    EXPECT_EQ(Text(IDC_SWITCHES_DIFFER), L"X");
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(Text(IDC_SWITCH_MARK(row)), L"") << row;
    EXPECT_EQ(Text(IDC_ALARM_DESCRIPTION), TextOf(L"SYSNOM"));
    EXPECT_EQ(Text(IDC_TIGHT_SHUTOFF), TextOf(L"STATUSINACTIVE"));
    const std::wstring signalAtClosed = Text(IDC_SWITCH_VALUE(1));

    // The switches as saved in the device, from the live reads.
    Device().Set(Param::DipSwSaved, 0x00);
    Device().Set(Param::DipSwInstant, 0x00);
    TickUntil([&] { return Text(IDC_SWITCH_VALUE(1)) != signalAtClosed; }, 10);
    EXPECT_EQ(Text(IDC_SWITCHES_DIFFER), L"");

    // Analog: the user can command nothing.
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_FALSE(IsEnabled(IDC_DIGITAL_COMMAND));
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

// The switch is bumpless: the digital command that the valve follows from then on is the analog command that it
// followed, not an older digital command, and the entry shows it.
TEST_F(Dashboard, SwitchingToDigitalAsksAndStartsFromTheAnalogCommand)
{
    Device().Set(Param::PARAMETER_Loop_Current, 16); // 75 %
    Device().Set(Param::PARAMETER_CmdPctDigital, 20);
    Open(0);
    TickUntil([&] { return IsEnabled(IDC_SOURCE_SWITCH); }, 4);
    Answer(Button::No);
    Click(IDC_SOURCE_SWITCH);
    Settle();
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_FALSE(IsEnabled(IDC_APPLY));

    Answer(Button::Yes);
    Click(IDC_SOURCE_SWITCH);
    Settle();
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"STATCTRLMODE"), TextOf(L"STATCTRLMODE")));
    EXPECT_THAT(Device().Writes(),
                UnorderedElementsAre(Wrote(Param::ControlEnable, 1), Wrote(Param::PARAMETER_CmdPctDigital, 75)));
    EXPECT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), 75);
    EXPECT_EQ(Text(IDC_DIGITAL_COMMAND), L"75");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));

    // Back to analog: only the source is written, and the valve follows the analog input again.
    Device().ClearRecords();
    Answer(Button::Yes);
    constexpr POINT kAnalogRow{5, 3}; // the upper one
    Drag(IDC_SOURCE_SWITCH, kAnalogRow, kAnalogRow);
    Settle();
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::ControlEnable, 0)));
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
}

// The DTM's model keeps the analog command that an earlier visit read, which the valve may have left long since: the
// switch is offered only once the page has read the command that it would take along.
TEST_F(Dashboard, OffersTheSwitchOnlyOnceItHasReadTheAnalogCommand)
{
    const auto moveTheInput = [this] {
        Device().Set(Param::PARAMETER_Loop_Current, 16); // 75 %
        Device().Set(Param::PARAMETER_CmdPctDigital, 20);
    };
    const std::pair<const char*, std::function<void()>> kWaysBack[] = {
        {"back on the page",
         [&] {
             Leave();
             moveTheInput();
             ShowWithoutTicks(ViewId::Dashboard);
         }},
        {"in a new window",
         [&] {
             ReopenWindow(moveTheInput);
             ShowWithoutTicks(ViewId::Dashboard);
         }},
        {"after a retry",
         [&] {
             moveTheInput();
             Device().Inject({testbed::FaultKind::CommunicationError});
             Answer(Button::Yes);
             const std::size_t asked = Dialogs().size();
             TickUntil([&] { return Dialogs().size() > asked; }, 4);
         }},
    };
    for (const auto& [way, comeBack] : kWaysBack) {
        SCOPED_TRACE(way);
        Device().Set(Param::PARAMETER_Loop_Current, 8); // 25 %
        Open(0);
        TickUntil([&] { return Text(IDC_ANALOG_COMMAND) == L"25"; }, 12);
        comeBack();
        Device().ClearRecords();

        TickUntil([&] { return Text(IDC_RECEIVE) == L"1"; }, 4); // the set-up read
        SavePicture(L"DashboardBeforeTheLiveRead");
        EXPECT_FALSE(IsEnabled(IDC_SOURCE_SWITCH));
        TickUntil([&] { return IsEnabled(IDC_SOURCE_SWITCH); }, 12);
        EXPECT_EQ(Text(IDC_ANALOG_COMMAND), L"75");
        Answer(Button::Yes);
        Click(IDC_SOURCE_SWITCH);
        Settle();
        EXPECT_THAT(Device().Writes(), UnorderedElementsAre(Wrote(Param::ControlEnable, kDigital),
                                                            Wrote(Param::PARAMETER_CmdPctDigital, 75)));
        Leave();
        Frame().Script().dialogAnswers.clear();
    }
}

// The frame, or the user in a second window, switches the source to digital with the valve at 70 %, and the analog
// input then falls to 50 %: the valve stays at 70 under its digital command.
class SwitchedElsewhere : public Dashboard, public WithParamInterface<const char*> {
protected:
    static constexpr double kLoopAt70 = 15.2; // mA: 4 + 16 x 70 %
    static constexpr double kLoopAt50 = 12;

    void OpenAt70()
    {
        Device().Set(Param::PARAMETER_Loop_Current, kLoopAt70);
        Open(0);
        TickUntil([&] { return IsEnabled(IDC_SOURCE_SWITCH) && Text(IDC_POSITION_VALUE) == L"70"; }, 60);
        ASSERT_EQ(Text(IDC_SOURCE_SWITCH), L"0");
    }
    void SwitchElsewhere()
    {
        if (GetParam() == std::string_view("the frame")) {
            ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                    static_cast<long>(RequestType::WriteList),
                                    CParameterListBuilder()
                                        .AddParameter(Param::ControlEnable, L"1")
                                        .AddParameter(Param::PARAMETER_CmdPctDigital, L"70")
                                        .GetXml()));
            AwaitDtm();
        } else {
            OpenSecondWindow();
            SwitchWindow();
            Show(ViewId::Dashboard);
            TickUntil([&] { return IsEnabled(IDC_SOURCE_SWITCH); }, 12);
            Answer(Button::Yes);
            Click(IDC_SOURCE_SWITCH);
            Settle();
            SwitchWindow();
        }
        ASSERT_EQ(Device().Get(Param::ControlEnable), kDigital);
        ASSERT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), 70);
        Device().Set(Param::PARAMETER_Loop_Current, kLoopAt50);
    }
};

TEST_P(SwitchedElsewhere, TheSwitchShowsTheSourceThatTheStatusReadBrings)
{
    OpenAt70();
    SwitchElsewhere();
    TickUntil([&] { return Text(IDC_COMMAND_SOURCE) == TextOf(L"DigOnly"); }, 12);
    EXPECT_EQ(Text(IDC_SOURCE_SWITCH), L"1");
    SavePicture(L"DashboardSwitchedElsewhere");
    // The entry offers the command that the valve follows.
    EXPECT_TRUE(IsEnabled(IDC_DIGITAL_COMMAND));
    TickUntil([&] { return Text(IDC_DIGITAL_COMMAND) == L"70"; }, 4);
}

// The user turns this page's switch to digital while the other switch is on its way: what the page writes is judged by
// the source that the positioner holds when the write would go, not by what the switch showed when it was turned.
TEST_P(SwitchedElsewhere, AUsersSwitchToTheSourceAlreadyOnMovesNothing)
{
    OpenAt70();
    Answer(Button::Yes);
    Click(IDC_SOURCE_SWITCH);
    SwitchElsewhere();
    Device().ClearRecords();
    Settle();
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), 70);
    EXPECT_EQ(Text(IDC_SOURCE_SWITCH), L"1");
    TickUntil([&] { return Text(IDC_COMMAND_SOURCE) == TextOf(L"DigOnly"); }, 12);
    EXPECT_EQ(Text(IDC_POSITION_VALUE), L"70");
    EXPECT_EQ(Text(IDC_ANALOG_COMMAND), L"50");
}

INSTANTIATE_TEST_SUITE_P(Dashboard, SwitchedElsewhere, Values("the frame", "a second window"));

// A page that is shown again before it was let go is the same window. Until a read of this visit brings a value,
// nothing shows one of the last visit: each value, box, gauge, lamp and the switch is blank, grey or empty, or shows
// what this visit has read; and nothing that would write is offered.
TEST_F(Dashboard, ShownAgainShowsNothingOfTheLastVisitBeforeItsReads)
{
    Device().Set(Param::PARAMETER_CmdPctDigital, 30);
    Device().Set(Param::DipSwSaved, 0x00);
    Device().Set(Param::DipSwInstant, 0x04);
    Device().Set(Param::TemperatureC, 30);
    Device().Set(Param::SLC_Limit_LowF, 5);
    testbed::SetFlag(Device(), 88); // a deviation alarm: red
    Open(kDigital);
    TickUntil([&] { return Text(IDC_POSITION_VALUE) == L"30"; }, 60);
    TickUntil([&] { return Text(IDC_RECEIVE) == L"STAT"; }, 12);
    const HWND page = Page().Handle();

    Device().Set(Param::ControlEnable, 0);
    Device().Set(Param::PARAMETER_Loop_Current, 16); // 75 %
    Device().Set(Param::DipSwSaved, 0x04);
    Device().Set(Param::TemperatureC, 60);
    Device().Set(Param::SLC_Limit_LowF, 10);
    testbed::SetFlag(Device(), 88, false);

    std::vector<int> values = {IDC_COMMAND_VALUE,    IDC_COMMAND_GAUGE,   IDC_POSITION_VALUE,    IDC_POSITION_GAUGE,
                               IDC_DEVIATION,        IDC_TIGHT_SHUTOFF,   IDC_STABILITY_STATE,   IDC_SOURCE_SWITCH,
                               IDC_ANALOG_COMMAND,   IDC_DIGITAL_COMMAND, IDC_THERMOMETER,       IDC_TEMPERATURE,
                               IDC_TEMPERATURE_UNIT, IDC_SWITCHES_DIFFER, IDC_ALARM_DESCRIPTION, IDC_COMMAND_SOURCE};
    for (int row = 0; row < 7; ++row) {
        values.push_back(IDC_SWITCH_VALUE(row));
        values.push_back(IDC_SWITCH_MARK(row));
    }
    struct Shown {
        std::map<int, std::wstring> texts;
        COLORREF lamp;
        double bandLow;
    };
    const auto shown = [&] {
        Shown now{{}, LedColour(IDC_ILED_ALARM), StripesOf(Item(IDC_COMMAND_GAUGE).Handle()).bandLow};
        for (const int id : values)
            now.texts[id] = Text(id);
        return now;
    };
    std::vector<Shown> beforeTheReads;
    ShowWithoutTicks(ViewId::Dashboard);
    ASSERT_EQ(Page().Handle(), page);
    SavePicture(L"DashboardShownAgain");
    for (const int id : {IDC_APPLY, IDC_DIGITAL_COMMAND, IDC_SOURCE_SWITCH})
        EXPECT_FALSE(IsEnabled(id)) << id;
    // The status read comes before the first live read, which brings the rest.
    TickUntil(
        [&] {
            beforeTheReads.push_back(shown());
            return Text(IDC_RECEIVE) == L"IDLE";
        },
        12);
    const Shown read = shown();
    EXPECT_EQ(read.texts.at(IDC_COMMAND_VALUE), L"75");
    EXPECT_EQ(read.lamp, Colour::kGreen);
    EXPECT_EQ(read.bandLow, 10);

    for (std::size_t tick = 0; tick < beforeTheReads.size(); ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const Shown& before = beforeTheReads[tick];
        for (const auto& [id, text] : before.texts)
            EXPECT_THAT(text, AnyOf(IsEmpty(), read.texts.at(id))) << "item " << id;
        EXPECT_THAT(before.lamp, AnyOf(Colour::kDimGrey, read.lamp));
        EXPECT_TRUE(std::isnan(before.bandLow) || before.bandLow == read.bandLow) << before.bandLow;
    }
    const Shown& first = beforeTheReads.front();
    EXPECT_TRUE(std::ranges::all_of(first.texts, [](const auto& entry) { return entry.second.empty(); }));
    EXPECT_EQ(first.lamp, Colour::kDimGrey);
}

// Each text that a page sets is a window call, which its opening waits for. Shown, whether anew or again with the last
// visit's values, the dashboard blanks what shows something once, and sets no item's text to what it shows already
// until its first read has been answered.
TEST_F(Dashboard, ShownGivesNoItemTheTextThatItShowsAlready)
{
    Open(kDigital);
    TickUntil([&] { return Text(IDC_RECEIVE) == L"IDLE"; }, 12);
    const HWND visited = Page().Handle();
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "shown again" : "shown anew");
        if (!again)
            Leave();
        const CTextsGiven texts;
        ShowWithoutTicks(ViewId::Dashboard);
        ASSERT_EQ(Page().Handle() == visited, again);
        TickUntil([&] { return Text(IDC_RECEIVE) == L"1"; }, 4);
        const auto given = texts.Of(Page().Handle());
        for (const CTextsGiven::Given& text : given)
            EXPECT_NE(text.before, text.after) << "item " << ::GetDlgCtrlID(text.window);
        if (again) {
            EXPECT_GT(std::ranges::count(given, L"", &CTextsGiven::Given::after), 10)
                << "the last visit's values, blanked";
        }
    }
}

// Every tick reads the live values again, or the status, and most are as they were: an item whose value stays is
// neither given its text again nor painted, and one that changes is given its new text and painted, once.
TEST_F(Dashboard, AnUpdateTickSetsAndPaintsOnlyWhatChanged)
{
    Device().Set(Param::PARAMETER_Loop_Current, 12); // 50 %
    Device().Set(Param::TemperatureC, 25);           // 77 degrees Fahrenheit
    Open(0);
    TickUntil([&] { return Text(IDC_POSITION_VALUE) == L"50"; }, 60);
    Tick(10); // the valve comes to rest
    // The next two ticks read the live values only, as the one before did.
    TickUntil([&] { return Text(IDC_RECEIVE) == L"STAT"; }, 6);
    Tick();
    ASSERT_EQ(Text(IDC_RECEIVE), L"IDLE");

    struct Update {
        const char* what;
        std::function<void()> before;
        std::wstring read; ///< the name of the request, which the page shows in its HART boxes
        std::vector<std::pair<int, std::wstring>> texts; ///< each item given a text, with the text
        std::multiset<int> painted;
    };
    const Update kUpdates[] = {
        {"nothing changed", [] {}, L"IDLE", {}, {}},
        {"the temperature changed",
         [&] { Device().Set(Param::TemperatureC, 30); },
         L"IDLE",
         {{IDC_TEMPERATURE, L"86"}},
         {IDC_THERMOMETER, IDC_TEMPERATURE}},
        {"the status, as it was",
         [&] { Tick(); },
         L"STAT",
         {{IDC_TRANSMIT, L"STAT"}, {IDC_RECEIVE, L"STAT"}},
         {IDC_TRANSMIT, IDC_RECEIVE}},
    };
    const HWND page = Page().Handle();
    for (const Update& update : kUpdates) {
        SCOPED_TRACE(update.what);
        update.before();
        ::RedrawWindow(page, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        std::vector<std::pair<int, std::wstring>> texts;
        std::multiset<int> painted;
        {
            const CTextsGiven given;
            const CItemsPainted paints(page);
            Tick();
            ::RedrawWindow(page, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            for (const CTextsGiven::Given& text : given.Of(page))
                texts.emplace_back(::GetDlgCtrlID(text.window), text.after);
            painted = paints.Items();
        }
        EXPECT_EQ(Text(IDC_RECEIVE), update.read);
        EXPECT_THAT(texts, ElementsAreArray(update.texts));
        EXPECT_THAT(painted, ElementsAreArray(update.painted));
    }
}

// Left, a number beyond the range shows the nearest one within it; letters hold no number, and stay as they are.
TEST_F(Dashboard, KeepsTheDigitalCommandWithinItsRangeAndApplyMovesTheValve)
{
    Open(kDigital);
    for (const auto& [typed, shown] :
         {std::pair{L"150", L"110"}, {L"-25", L"-10"}, {L"letters", L"letters"}, {L"12.34", L"12.3"}}) {
        Type(IDC_DIGITAL_COMMAND, typed);
        EXPECT_EQ(Text(IDC_DIGITAL_COMMAND), shown) << typed;
    }
    EXPECT_THAT(Device().Writes(), IsEmpty());

    Type(IDC_DIGITAL_COMMAND, L"87.5");
    Click(IDC_APPLY);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    Settle();
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_CmdPctDigital, 87.5)));
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
    Tick(2);
    SavePicture(L"Dashboard"); // the valve on its way
    TickUntil([&] { return Text(IDC_POSITION_VALUE) == L"87.5"; }, 60);
    EXPECT_EQ(Text(IDC_COMMAND_VALUE), L"87.5");
}

// The entry takes input once the set-up has been read, before the first live read has shown a command in it. A command
// that the user types there, left or still being typed, is the one that stays and that Apply writes, on the page's
// first showing and when it is shown again; an entry left alone shows the command that the valve follows, and one that
// shows nothing writes nothing.
TEST_F(Dashboard, KeepsACommandTypedBeforeTheFirstOneIsShown)
{
    Device().Set(Param::PARAMETER_CmdPctDigital, 30);
    Device().Set(Param::ControlEnable, kDigital);
    const struct {
        const char* what;
        const wchar_t* typed; // nothing for an entry left alone
        bool leave;
        const wchar_t* shown;
        double written;
    } cases[] = {
        {"typed and left", L"62.5", true, L"62.5", 62.5},
        {"still being typed", L"71", false, L"71", 71},
        {"left alone", nullptr, false, L"30", 30},
    };
    HWND page = nullptr;
    for (const auto& each : cases) {
        for (const bool again : {false, true}) {
            SCOPED_TRACE(std::string(each.what) + (again ? ", shown again" : ", shown anew"));
            if (again) {
                ShowWithoutTicks(ViewId::Dashboard);
                ASSERT_EQ(Page().Handle(), page);
            } else {
                Leave();
                ShowWithoutTicks(ViewId::Dashboard);
                page = Page().Handle();
            }
            Device().ClearRecords();
            TickUntil([&] { return IsEnabled(IDC_DIGITAL_COMMAND); }, 4);
            ASSERT_EQ(Text(IDC_DIGITAL_COMMAND), L"");
            if (!each.typed) {
                // Apply before the first live read finds no command to write, as in an entry that the user emptied.
                const std::size_t said = Dialogs().size();
                Press(IDC_APPLY);
                ASSERT_EQ(Dialogs().size(), said + 1);
                EXPECT_EQ(Dialogs().back(), kCommandNotRead);
                EXPECT_THAT(Device().Writes(), IsEmpty());
            } else {
                Type(IDC_DIGITAL_COMMAND, each.typed, each.leave);
            }
            TickUntil([&] { return Text(IDC_RECEIVE) == L"IDLE"; }, 12);
            EXPECT_EQ(Text(IDC_DIGITAL_COMMAND), each.shown);
            Press(IDC_APPLY);
            EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_CmdPctDigital, each.written)));
            Device().Set(Param::PARAMETER_CmdPctDigital, 30);
        }
    }
}

// The entry is enabled from the set-up read on, and the user may press Apply at any moment of the start: after any of
// its reads, or while one is under way. The write, or the refusal of an empty entry, then goes first, and the start
// goes on after it: every field that it sets shows what the positioner holds.
TEST_F(Dashboard, AnApplyDuringTheStartLeavesNothingOfItUndone)
{
    Device().Set(Param::TEMPERATURE_units, 32); // degrees Celsius
    Device().Set(Param::TemperatureC, 25);
    Device().Set(Param::SLC_Limit_LowF, 5);
    Device().Set(Param::SLC_Limit_HighF, 95);
    Device().Set(Param::POSA_Trvl_Low_Alert, 2);
    Device().Set(Param::POSA_Trvl_High_Alert, 98);
    Device().Set(Param::PARAMETER_CmdPctDigital, 30);
    Open(kDigital);
    TickUntil([&] { return Text(IDC_RECEIVE) == L"IDLE"; }, 12);
    std::vector<std::wstring> switchCaptions;
    for (int row = 0; row < 7; ++row)
        switchCaptions.push_back(Text(IDC_SWITCH_VALUE(row)));

    const struct {
        const wchar_t* read;
        bool underWay; // else answered, with the next read not yet sent
    } kMoments[] = {{L"1", false}, {L"2", true}, {L"2", false}, {L"3", true}, {L"3", false}, {L"4", true}};
    const wchar_t* kStartReads[] = {L"1", L"2", L"3", L"4"};
    for (const auto& [read, underWay] : kMoments) {
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(Message() << (underWay ? "while " : "after ") << read << (typed ? ", typed" : ", empty"));
            Leave();
            ShowWithoutTicks(ViewId::Dashboard);
            Device().ClearRecords();
            const auto at = std::ranges::find(kStartReads, std::wstring_view(read));
            if (underWay) {
                TickUntil([&] { return Text(IDC_RECEIVE) == *(at - 1); }, 4);
                Channel().HoldAnswers(true);
                TickWithoutWaiting();
                ASSERT_EQ(Text(IDC_TRANSMIT), read);
            } else {
                TickUntil([&] { return Text(IDC_RECEIVE) == read; }, 4);
            }
            ASSERT_EQ(Text(IDC_DIGITAL_COMMAND), L"");
            const std::size_t said = Dialogs().size();
            if (typed)
                Type(IDC_DIGITAL_COMMAND, L"40");
            Click(IDC_APPLY);
            Channel().HoldAnswers(false);
            TickUntil([&] { return Text(IDC_RECEIVE) == L"IDLE"; }, 12);
            if (typed) {
                EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_CmdPctDigital, 40)));
                EXPECT_EQ(Dialogs().size(), said);
            } else {
                EXPECT_THAT(Device().Writes(), IsEmpty());
                ASSERT_EQ(Dialogs().size(), said + 1);
                EXPECT_EQ(Dialogs().back(), kCommandNotRead);
            }

            EXPECT_EQ(Text(IDC_TEMPERATURE), L"25");
            EXPECT_EQ(Text(IDC_TEMPERATURE_UNIT), L"\u00b0C");
            const Stripes stripes = StripesOf(Item(IDC_COMMAND_GAUGE).Handle());
            EXPECT_EQ(std::pair(stripes.bandLow, stripes.bandHigh), std::pair(5.0, 95.0));
            EXPECT_EQ(std::pair(stripes.alertLow, stripes.alertHigh), std::pair(2.0, 98.0));
            EXPECT_EQ(Text(IDC_SOURCE_SWITCH), L"1");
            for (int row = 0; row < 7; ++row)
                EXPECT_EQ(Text(IDC_SWITCH_VALUE(row)), switchCaptions[row]) << row;
            EXPECT_EQ(Text(IDC_TIGHT_SHUTOFF), TextOf(L"STATUSINACTIVE"));
            EXPECT_EQ(Text(IDC_STABILITY_STATE), TextOf(L"PCTRLTRACK"));
            EXPECT_TRUE(IsEnabled(IDC_APPLY));
            Device().Set(Param::PARAMETER_CmdPctDigital, 30);
        }
    }
}

// A refused entry says why, and which numbers it takes; nothing is written.
TEST_F(Dashboard, ARefusedEntrySaysWhatItTakes)
{
    Device().Set(Param::PARAMETER_CmdPctDigital, 30);
    Open(kDigital);
    TickUntil([&] { return Text(IDC_DIGITAL_COMMAND) == L"30"; }, 12);
    const std::pair<const wchar_t*, const wchar_t*> kEntries[] = {
        {L"abc", L"\"abc\" is not a number from -10 to 110 %, so nothing was written to the positioner."},
        {L"", L"The entry is empty, so nothing was written to the positioner. Type a number from -10 to 110 %."},
    };
    for (const auto& [typed, said] : kEntries) {
        SCOPED_TRACE(Message() << "typed \"" << typed << "\"");
        // Still being typed: the entry has not been left.
        Type(IDC_DIGITAL_COMMAND, typed, false);
        Press(IDC_APPLY);
        EXPECT_EQ(Dialogs().back(), said);
        EXPECT_THAT(Device().Writes(), IsEmpty());
        EXPECT_TRUE(IsEnabled(IDC_APPLY));
    }
    // A number that was never left, as under a click that took no focus, goes as leaving would take it.
    const std::size_t said = Dialogs().size();
    Type(IDC_DIGITAL_COMMAND, L"150", false);
    Press(IDC_APPLY);
    EXPECT_EQ(Text(IDC_DIGITAL_COMMAND), L"110");
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_CmdPctDigital, 110)));
    EXPECT_EQ(Dialogs().size(), said);
}

TEST_F(Dashboard, ReleasingTheDraggedPointerWritesWhereItStopped)
{
    Open(kDigital);
    // A command that has not been read yet is no place to start from.
    TickUntil([&] { return Pointer(IDC_COMMAND_GAUGE).known && Pointer(IDC_COMMAND_GAUGE).movable; }, 12);
    DragPointer(IDC_COMMAND_GAUGE, kCommandPointer, -30);
    EXPECT_EQ(Text(IDC_DIGITAL_COMMAND), L"-10");
    Settle();
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_CmdPctDigital, -10)));
    TickUntil([&] { return Text(IDC_POSITION_VALUE) == L"0"; }, 60);
    EXPECT_EQ(Text(IDC_TIGHT_SHUTOFF), TextOf(L"IDC_LBLACTIVE2"));
}

TEST_F(Dashboard, ColoursThePositionByTheGravestConditionOfTheValve)
{
    Open(0);
    EXPECT_EQ(Pointer(IDC_POSITION_GAUGE).colour, Colour::kGreen);
    constexpr int kDeviationAlarm = 88;
    constexpr int kHighAlert = 96;
    for (const auto& [flag, colour] : {std::pair{kDeviationAlarm, Colour::kRed}, {kHighAlert, Colour::kYellow}}) {
        testbed::SetFlag(Device(), flag);
        TickUntil([&] { return Pointer(IDC_POSITION_GAUGE).colour == colour; }, 12);
        testbed::SetFlag(Device(), flag, false);
    }
    TickUntil([&] { return Pointer(IDC_POSITION_GAUGE).colour == Colour::kGreen; }, 12);
}

// The mouse is held over many ticks: a window that another test process opens meanwhile would take the focus, and with
// it the hold, so this runs alone.
using DashboardSerial = Dashboard;

TEST_F(DashboardSerial, APointerThatIsHeldStaysWhereTheUserHoldsIt)
{
    Device().Set(Param::PARAMETER_CmdPctDigital, 50);
    Open(kDigital);
    Tick(2);
    ASSERT_EQ(Text(IDC_COMMAND_VALUE), L"50");
    const win::CWindow gauge = Item(IDC_COMMAND_GAUGE);
    const POINT at = Pointer(IDC_COMMAND_GAUGE).at;
    gauge.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));

    Device().Set(Param::PARAMETER_CmdPctDigital, 30); // another host commands the valve
    TickUntil([&] { return Text(IDC_POSITION_VALUE) == L"30"; }, 60);
    EXPECT_EQ(Text(IDC_COMMAND_VALUE), L"50");
    EXPECT_EQ(GaugeValue(IDC_COMMAND_GAUGE), 50);

    gauge.Send(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Settle();
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_CmdPctDigital, 50)));
}

class ObservedDashboard : public Dashboard {
protected:
    ObservedDashboard() : Dashboard({.userLevel = testbed::UserLevel::Observer}) {}
};

TEST_F(ObservedDashboard, LetsAnObserverCommandNothing)
{
    Open(kDigital);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_FALSE(IsEnabled(IDC_DIGITAL_COMMAND));
    EXPECT_FALSE(IsEnabled(IDC_SOURCE_SWITCH));
    DragPointer(IDC_COMMAND_GAUGE, kCommandPointer, 80);
    Settle();
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(Dashboard, ARefusedCommandIsNeitherWrittenNorConfirmed)
{
    Open(kDigital);
    Device().Inject({testbed::FaultKind::ResponseCode, testbed::ResponseCode::kWriteProtected});
    Type(IDC_DIGITAL_COMMAND, L"40");
    Answer(Button::No);
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(),
                ElementsAre(RefusalQuestion(testbed::ResponseCode::kWriteProtected, L"in_write_protect_mode")));
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_NE(Device().Get(Param::PARAMETER_CmdPctDigital), 40);
}

} // namespace
