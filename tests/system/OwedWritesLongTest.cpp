// Long seeded random sequences against one DTM: windows open and close, pages take the positioner out of normal
// service and are left partway, the line goes down and comes back, the positioner answers busy or loses an answer, and
// the user commands the valve or the frame uploads, downloads and releases in between. Whatever happened, once the line
// is up and the ticks have passed, the positioner's own variables are back in normal service, except where the user's
// own newer choice reached it; and whatever the positioner was left without while the line stayed down, the user heard.
//
// A failure prints the sequence's seed and its steps. TARNO_OWED_SEQUENCE=N runs sequence N alone, and
// TARNO_OWED_SEED=S starts the numbering from another seed.
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "testbed/frame/Pump.h"
#include "tests/support/DeviceModes.h"
#include "tests/support/pages/CPageDriver.h"
// The calibration pages name their progress bar so too; no test here looks at either.
#undef IDC_PROGRESS
#include "gui/pages/alarms/CEventHistoryIds.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>

namespace {

using testbed::Button;
using testbed::FaultKind;

constexpr std::uint64_t kDefaultSeed = 4200;
/// A sequence in CI, and in the long mode.
constexpr int kShortCount = 3;
constexpr int kLongCount = 150;
constexpr int kFewestSteps = 3;
constexpr int kMostSteps = 10;

// The positioner's normal service, which the DTM writes back at a release.
constexpr double kAnalog = 0;
constexpr double kDigital = 1;
constexpr double kOriginalCommand = 42.5; ///< one decimal, as the dashboard's entry takes it
constexpr double kTimelineOn = 1;
constexpr double kTimelineOff = 0;
constexpr int kCalibrationIdle = 0;
constexpr int kCommandCalibrationOff = 0;
constexpr int kSignatureNormal = 34;
constexpr int kTrendOff = 0;
constexpr int kCardInService = 0;

constexpr double kSameValue = 1e-6;

constexpr int kTicksToStart = 40;
constexpr int kTicksToSettle = 20;
/// How long the end allows the DTM to send again what is owed: rounds of a tick and a short wait for the condition.
constexpr int kEndRounds = 60;
constexpr std::chrono::milliseconds kEndRoundWait{500};
/// Where the user goes when leaving a page: it reads as it opens, and writes nothing.
constexpr ViewId kElsewhere = ViewId::PressureControl;

enum class PageKind { CommandInput, OutputCard1, OutputCard2, StrokeCalibration, Hdrl, EventHistory };

struct OwingPage {
    const char* name;
    ViewId view;
    ParameterId changed; ///< the positioner's own variable that the page takes out of normal service
    const wchar_t* stillOnKey;
};

// In the order of PageKind.
constexpr OwingPage kPages[] = {
    {"command input calibration", ViewId::AnalogInCalibration, Param::CmdConfig, L"CMDCAL_STILL_ON"},
    {"output card 1 calibration", ViewId::AnalogOutCalibration, Param::MfcOOS1, L"AOCARD1_STILL_OUT"},
    {"output card 2 calibration", ViewId::AnalogOut2Calibration, Param::MfcOOS2, L"AOCARD2_STILL_OUT"},
    {"stroke calibration", ViewId::StrokeCalibration, Param::CalibrationState, L"STROKECAL_STILL_ON"},
    {"HDRL run", ViewId::HdrlTest, Param::ControlEnable, L"HDRL_STILL_ON"},
    {"event history read", ViewId::EventHistory, Param::EventTimelineConfig, L"EVENTLOG_STILL_OFF"},
};
constexpr int kPageCount = static_cast<int>(std::size(kPages));

/// What the step's exchange meets, counted from the step's start.
enum class Hit { None, Busy, LostAnswer, Cut };
constexpr const char* kHitNames[] = {"", "busy", "answer lost", "connection cut"};
/// Where a fault strikes: one of the first exchanges of any command, or of the writes alone, which are what a page
/// sends as it is left and the DTM as a window closes or the channel goes.
enum class Aim { None, AnyExchange, Writes };
struct AimRow {
    int exchanges; ///< among how many of the first exchanges the fault strikes
    int hits;      ///< how many steps in `outOf` meet a fault
    int outOf;
};
// In the order of Aim: the writes that put the positioner back meet a fault more often.
constexpr AimRow kAims[] = {{0, 0, 1}, {5, 1, 2}, {2, 2, 3}};
constexpr unsigned kWriteList = 201;

/// A data set that the frame downloads: what it gives the command source, the command and the event recording.
struct DataSetValues {
    double source;
    double command;
    double timeline;
};
constexpr DataSetValues kDataSets[] = {
    {kAnalog, kOriginalCommand, kTimelineOn},
    {kDigital, 30, kTimelineOn},
    {kDigital, kOriginalCommand, kTimelineOff},
    {kAnalog, 55, kTimelineOff},
};
/// What the user types as the digital command; the run's original command among them.
struct TypedCommand {
    double value;
    const wchar_t* typed;
};
constexpr TypedCommand kCommands[] = {{55, L"55"}, {kOriginalCommand, L"42.5"}, {62.5, L"62.5"}};

enum class StepKind {
    Open,       ///< opens windows until `what` + 1 are open
    Close,      ///< closes the window worked on
    Switch,     ///< works the other window
    Start,      ///< takes the positioner out of normal service on page `what`
    Leave,      ///< leaves the page for one that writes nothing
    Ticks,      ///< `what` ticks pass on the window worked on
    LineDown,   ///< the connection drops and none can be made
    LineUp,     ///< connections can be made again
    Dashboard,  ///< the user commands the valve digitally with command `what`
    Upload,     ///< the frame uploads the data set
    Download,   ///< the frame downloads data set `what`
    Release,    ///< the frame releases the channel and sets it again
    Retries,    ///< the user answers the next `what` retry questions Yes, and declines the rest
    EndWindows, ///< the last step: `what` windows stay open, the line comes up, and the ticks pass
};

enum class Needs { Nothing, Window, RoomForWindow, TwoWindows, LineUp, LineDown };

struct StepRow {
    StepKind kind;
    const char* name;
    int weight;
    Needs needs;
    int choices; ///< how many values `what` takes
    Aim aim;     ///< where a fault may strike among the step's exchanges
};

constexpr StepRow kSteps[] = {
    {StepKind::Open, "open windows", 4, Needs::RoomForWindow, 2, Aim::None},
    {StepKind::Close, "close the window", 4, Needs::Window, 1, Aim::Writes},
    {StepKind::Switch, "switch windows", 1, Needs::TwoWindows, 1, Aim::None},
    {StepKind::Start, "start", 6, Needs::Window, kPageCount, Aim::AnyExchange},
    {StepKind::Leave, "leave the page", 3, Needs::Window, 1, Aim::Writes},
    {StepKind::Ticks, "ticks", 2, Needs::Window, 30, Aim::None},
    {StepKind::LineDown, "line down", 1, Needs::LineUp, 1, Aim::None},
    {StepKind::LineUp, "line up", 2, Needs::LineDown, 1, Aim::None},
    {StepKind::Dashboard, "dashboard command", 1, Needs::Window, static_cast<int>(std::size(kCommands)),
     Aim::AnyExchange},
    {StepKind::Upload, "upload", 1, Needs::Nothing, 1, Aim::AnyExchange},
    {StepKind::Download, "download", 1, Needs::Nothing, static_cast<int>(std::size(kDataSets)), Aim::AnyExchange},
    {StepKind::Release, "release and set the channel", 1, Needs::Nothing, 1, Aim::Writes},
    {StepKind::Retries, "answer retries", 1, Needs::Nothing, 3, Aim::None},
};

struct Step {
    StepKind kind;
    int what = 0;
    Hit hit = Hit::None;
    int at = 0;
    std::string note{}; ///< what became of it, for the failure message
};

const StepRow& RowOf(StepKind kind)
{
    return *std::ranges::find(kSteps, kind, &StepRow::kind);
}

std::string Describe(const Step& step)
{
    std::ostringstream text;
    if (step.kind == StepKind::EndWindows) {
        text << "end with " << step.what << (step.what == 1 ? " window" : " windows") << " open";
    } else {
        text << RowOf(step.kind).name;
        switch (step.kind) {
        case StepKind::Open: text << ' ' << step.what + 1; break;
        case StepKind::Start: text << ' ' << kPages[step.what].name; break;
        case StepKind::Ticks: text << ' ' << step.what + 1; break;
        case StepKind::Dashboard: text << ' ' << kCommands[step.what].value; break;
        case StepKind::Download: {
            const DataSetValues& set = kDataSets[step.what];
            text << (set.source == kDigital ? " digital " : " analog ") << set.command
                 << (set.timeline == kTimelineOn ? " recording on" : " recording off");
            break;
        }
        case StepKind::Retries: text << ' ' << step.what; break;
        default: break;
        }
    }
    if (step.hit != Hit::None)
        text << ", " << kHitNames[static_cast<int>(step.hit)] << " at "
             << (RowOf(step.kind).aim == Aim::Writes ? "write " : "exchange ") << step.at + 1;
    if (!step.note.empty())
        text << " [" << step.note << ']';
    return text.str();
}

/// The same steps for the same seed on every architecture: the engine is fully specified, and no distribution is used.
class CSequenceMaker {
public:
    explicit CSequenceMaker(std::uint64_t seed) : m_random(seed) {}

    std::vector<Step> Make()
    {
        std::vector<Step> steps;
        int windows = 1;
        bool lineDown = false;
        const int count = kFewestSteps + Below(kMostSteps - kFewestSteps + 1);
        while (static_cast<int>(steps.size()) < count) {
            // A page that has just taken the positioner out of service is often left or closed at once, which is
            // where a refused write leaves it out.
            const bool started = !steps.empty() && steps.back().kind == StepKind::Start;
            const StepRow& row = started && Below(3) < 2 ? RowOf(Below(3) == 0 ? StepKind::Leave : StepKind::Close)
                                                         : Pick(windows, lineDown);
            Step step{.kind = row.kind, .what = Below(row.choices)};
            const AimRow& aim = kAims[static_cast<int>(row.aim)];
            if (Below(aim.outOf) < aim.hits) {
                step.hit = static_cast<Hit>(1 + Below(3));
                step.at = Below(aim.exchanges);
            }
            if (row.kind == StepKind::Open)
                windows = std::max(windows, step.what + 1);
            else if (row.kind == StepKind::Close)
                --windows;
            else if (row.kind == StepKind::LineDown || row.kind == StepKind::LineUp)
                lineDown = row.kind == StepKind::LineDown;
            steps.push_back(step);
        }
        steps.push_back({.kind = StepKind::EndWindows, .what = Below(2)});
        return steps;
    }

private:
    int Below(int limit) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(limit)); }

    static bool Holds(Needs needs, int windows, bool lineDown)
    {
        switch (needs) {
        case Needs::Nothing: return true;
        case Needs::Window: return windows > 0;
        case Needs::RoomForWindow: return windows < 2;
        case Needs::TwoWindows: return windows == 2;
        case Needs::LineUp: return !lineDown;
        case Needs::LineDown: return lineDown;
        }
        return false;
    }

    const StepRow& Pick(int windows, bool lineDown)
    {
        int total = 0;
        for (const StepRow& row : kSteps)
            total += Holds(row.needs, windows, lineDown) ? row.weight : 0;
        int chosen = Below(total);
        for (const StepRow& row : kSteps) {
            if (!Holds(row.needs, windows, lineDown))
                continue;
            if (chosen < row.weight)
                return row;
            chosen -= row.weight;
        }
        return kSteps[0];
    }

    std::mt19937_64 m_random;
};

/// The end that the positioner must reach in what the user may choose: its normal service, or the user's newest
/// choice that reached it.
struct ExpectedEnd {
    double source = kAnalog;
    double command = kOriginalCommand;
    double timeline = kTimelineOn;
};

std::optional<std::uint64_t> FromEnvironment(const wchar_t* name)
{
    const wchar_t* value = ::_wgetenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::wcstoull(value, nullptr, 10);
}

/// One DTM in its frame, with the test frame's windows and the simulated positioner, that runs one sequence.
class COwedWritesRun : public test::CPageDriver {
public:
    explicit COwedWritesRun(std::vector<Step>& steps) : m_steps(steps)
    {
        // As a frame does for a positioner that has both cards.
        for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2})
            Frame().SetItem(card);
        Device().Valve().properties.lagSeconds = 0.1;
        Device().Write(Param::PARAMETER_CmdPctDigital, kOriginalCommand);
        Device().Set(Param::EventTimelineConfig, kTimelineOn);
        Device().Set(Param::SignatureConfig, kSignatureNormal);
        Frame().Script().onDialog = [this](const testbed::UserMessage& message) { return AnswerRetry(message); };
        AwaitDtm();
        m_normal = test::DeviceModes::Of(Device());
    }

    /// The positioner starts in the normal service that the DTM writes back.
    void ExpectNormalStart() const
    {
        EXPECT_EQ(m_normal.calibrationState, kCalibrationIdle);
        EXPECT_EQ(m_normal.commandCalibration, kCommandCalibrationOff);
        EXPECT_EQ(m_normal.signatureConfig, kSignatureNormal);
        EXPECT_EQ(m_normal.trendConfig, kTrendOff);
        EXPECT_EQ(m_normal.outputCardsOutOfService, kCardInService);
        EXPECT_EQ(m_normal.controlEnable, static_cast<int>(kAnalog));
    }

    void Run()
    {
        std::string out = OutOfService();
        for (Step& step : m_steps) {
            try {
                Do(step);
            } catch (const std::exception& stopped) {
                AddNote(step, std::string("stopped: ") + stopped.what());
                // Any other step may meet what the sequence has made of the pages; the end must be reached.
                if (step.kind == StepKind::EndWindows)
                    ADD_FAILURE() << "The end was not reached: " << stopped.what();
            }
            Device().ClearFaults();
            Frame().Script().dialogAnswers.clear();
            // What the step changed of the positioner's service, which is what a person replaying it looks for.
            if (const std::string now = OutOfService(); now != out) {
                AddNote(step, "out of service: " + (now.empty() ? std::string("none") : now));
                out = now;
            }
        }
    }

private:
    static void AddNote(Step& step, const std::string& note) { step.note += (step.note.empty() ? "" : "; ") + note; }

    /// The pages whose changes the positioner still has, by name.
    std::string OutOfService()
    {
        std::string names;
        for (int page = 0; page < kPageCount; ++page)
            if (IsOut(static_cast<PageKind>(page)))
                names += (names.empty() ? "" : ", ") + std::string(kPages[page].name);
        return names;
    }

    // Windows

    bool IsOpen() const { return m_open[0]; }

    void SwitchTo()
    {
        SwitchWindow();
        std::swap(m_open[0], m_open[1]);
    }

    void OpenWindows(int count)
    {
        if (!m_open[0]) {
            ReopenWindow();
            m_open[0] = true;
        }
        if (count < 2 || m_open[1])
            return;
        if (!m_hasOther) {
            OpenSecondWindow();
            m_hasOther = true;
        } else {
            SwitchTo();
            ReopenWindow();
            m_open[0] = true;
            SwitchTo();
        }
        m_open[1] = true;
    }

    void CloseWindow()
    {
        Host().Close();
        m_open[0] = false;
        AwaitDtm();
        if (m_open[1])
            SwitchTo();
    }

    bool ShowsAnOwingPage() const
    {
        return std::ranges::any_of(kPages, [&](const OwingPage& page) { return CurrentView() == page.view; });
    }

    /// The user leaves what runs in every window before writing a choice of their own.
    void LeaveOwingPages()
    {
        for (int window = 0; window < 2; ++window) {
            if (IsOpen() && ShowsAnOwingPage())
                LeavePage();
            if (m_hasOther)
                SwitchTo();
        }
    }

    void LeavePage()
    {
        ShowWithoutTicks(kElsewhere);
        AwaitDtm();
        Tick(kTicksToSettle);
        AwaitDtm();
    }

    // The user's answers

    testbed::Button AnswerRetry(const testbed::UserMessage& message)
    {
        if (message.buttons.find(L"YesNo") == std::wstring::npos)
            return message.defaultButton;
        if (m_retriesLeft == 0)
            return Button::No;
        --m_retriesLeft;
        return Button::Yes;
    }

    // Steps

    void Arm(const Step& step)
    {
        constexpr FaultKind kKinds[] = {FaultKind::ResponseCode, FaultKind::ResponseCode, FaultKind::LostAnswer,
                                        FaultKind::Abort};
        if (step.hit == Hit::None)
            return;
        Device().Inject({.kind = kKinds[static_cast<int>(step.hit)],
                         .value = step.hit == Hit::Busy ? testbed::ResponseCode::kBusy : std::uint8_t{0},
                         .command = RowOf(step.kind).aim == Aim::Writes ? std::optional(kWriteList) : std::nullopt,
                         .skip = step.at});
    }

    void Do(Step& step)
    {
        switch (step.kind) {
        case StepKind::Open: return OpenWindows(step.what + 1);
        case StepKind::Close: Arm(step); return CloseWindow();
        case StepKind::Switch:
            if (m_open[1])
                SwitchTo();
            return;
        case StepKind::Start: return Start(step);
        case StepKind::Leave: Arm(step); return LeavePage();
        case StepKind::Ticks: return Tick(step.what + 1);
        case StepKind::LineDown: return LineDown();
        case StepKind::LineUp:
            m_lineDown = false;
            Channel().script.failConnects = false;
            return;
        case StepKind::Dashboard: return CommandDigitally(step);
        case StepKind::Upload:
            Arm(step);
            if (!Frame().Upload())
                AddNote(step, "failed");
            return AwaitDtm();
        case StepKind::Download: return Download(step);
        case StepKind::Release: return ReleaseAndSetAgain(step);
        case StepKind::Retries: m_retriesLeft = step.what; return;
        case StepKind::EndWindows: return End(step);
        }
    }

    void Start(Step& step)
    {
        const PageKind kind = static_cast<PageKind>(step.what);
        m_told[step.what] = Dialogs().size();
        ShowAndSettle(kPages[step.what].view);
        Arm(step);
        switch (kind) {
        case PageKind::CommandInput:
        case PageKind::OutputCard1:
        case PageKind::OutputCard2:
            Type(IDC_INITIALS, L"NEW");
            Press(IDC_START);
            break;
        case PageKind::StrokeCalibration:
            Answer(Button::Yes);
            Click(IDC_START);
            TickUntil([this] { return IsEnabled(IDC_ABORT); }, kTicksToStart);
            break;
        case PageKind::Hdrl: {
            TickUntil([&] { return IsEnabled(IDC_HDRL_START); }, kTicksToStart);
            Type(IDC_SETTLING_TIME, L"5");
            const std::size_t before = Device().Writes().size();
            Answer(Button::Yes);
            Click(IDC_HDRL_START);
            // Until the run holds the valve at its third command.
            TickUntil([&] { return Since(before, Param::PARAMETER_CmdPctDigital).size() >= 3; }, kTicksToStart * 4);
            break;
        }
        case PageKind::EventHistory:
            TickUntil([&] { return IsEnabled(IDC_CLEAR_HISTORY); }, kTicksToStart);
            Click(IDC_EVENT_HISTORY);
            Click(IDC_RETRIEVE);
            TickUntil([&] { return Device().Get(Param::EventTimelineConfig) == kTimelineOff; }, kTicksToStart);
            break;
        }
        AwaitDtm();
    }

    /// Shows the view; the first request after a cut brings the DTM online again, and the control then rebuilds its
    /// tree from its root, so the view may need showing again.
    void ShowAndSettle(ViewId view)
    {
        for (int tries = 0; tries < 3; ++tries) {
            Show(view);
            AwaitDtm();
            Tick(2);
            if (CurrentView() == view)
                return;
        }
        throw std::runtime_error("the view does not stay shown");
    }

    void LineDown()
    {
        m_lineDown = true;
        Channel().script.failConnects = true;
        if (!Channel().IsConnected())
            return;
        Channel().DropConnection();
        if (!testbed::PumpUntil([&] { return Frame().Status(L"state") != L"Online"; }))
            throw std::runtime_error("the DTM did not hear of the broken connection");
        AwaitDtm();
    }

    /// The values of the parameter that the positioner has taken since that index of its records.
    std::vector<double> Since(std::size_t index, ParameterId id)
    {
        const auto& writes = Device().Writes();
        std::vector<double> values;
        for (std::size_t write = index; write < writes.size(); ++write)
            if (writes[write].id == id)
                values.push_back(writes[write].value);
        return values;
    }
    bool Took(std::size_t index, ParameterId id, double value)
    {
        return std::ranges::any_of(Since(index, id),
                                   [&](double taken) { return std::abs(taken - value) < kSameValue; });
    }

    void CommandDigitally(Step& step)
    {
        const double command = kCommands[step.what].value;
        LeaveOwingPages();
        ShowAndSettle(ViewId::Dashboard);
        const std::size_t before = Device().Writes().size();
        if (!IsEnabled(IDC_APPLY)) {
            Answer(Button::Yes);
            Click(IDC_SOURCE_SWITCH);
            Settle();
            if (Took(before, Param::ControlEnable, kDigital)) {
                m_expected.source = kDigital;
                // The switch is bumpless: the analog command that the valve followed goes with the source, and is
                // the user's as much as the source.
                if (const std::vector<double> commands = Since(before, Param::PARAMETER_CmdPctDigital);
                    !commands.empty())
                    m_expected.command = commands.back();
                AddNote(step, "switched to digital");
            }
        }
        if (!IsEnabled(IDC_APPLY))
            throw std::runtime_error("the command cannot be applied");
        // The user commands the valve in the mode that it is in, whatever put it there.
        const double source = Device().Get(Param::ControlEnable);
        Type(IDC_DIGITAL_COMMAND, kCommands[step.what].typed);
        const std::size_t beforeApply = Device().Writes().size();
        Arm(step);
        Click(IDC_APPLY);
        Settle();
        if (Took(beforeApply, Param::PARAMETER_CmdPctDigital, command)) {
            m_expected.source = source;
            m_expected.command = command;
            AddNote(step, "taken");
        }
    }

    /// Sets a value of the data set, which a download writes to the positioner.
    void SetInTheDataSet(ParameterId id, double value)
    {
        const auto memory = static_cast<long>(Memory::Configuration);
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        const std::wstring refused = Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, memory,
                                                     static_cast<long>(id), std::wstring(digits.data(), end));
        if (!refused.empty())
            throw std::runtime_error("the data set refuses a value of parameter " + std::to_string(id));
    }

    void Download(Step& step)
    {
        const DataSetValues& set = kDataSets[step.what];
        LeaveOwingPages();
        const std::pair<ParameterId, double> values[] = {{Param::ControlEnable, set.source},
                                                         {Param::PARAMETER_CmdPctDigital, set.command},
                                                         {Param::EventTimelineConfig, set.timeline},
                                                         {Param::TrendConfig, kTrendOff}};
        for (const auto& [id, value] : values)
            SetInTheDataSet(id, value);
        if (!Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Configuration),
                         static_cast<long>(RequestType::CommitEditSession), L""))
            throw std::runtime_error("the data set did not take its values");
        AwaitDtm();
        const std::size_t before = Device().Writes().size();
        Arm(step);
        if (!Frame().Download())
            AddNote(step, "failed");
        AwaitDtm();
        // What the positioner took of it is the user's newer choice, also of a download that stopped midway.
        if (Took(before, Param::ControlEnable, set.source))
            m_expected.source = set.source;
        if (Took(before, Param::PARAMETER_CmdPctDigital, set.command))
            m_expected.command = set.command;
        if (Took(before, Param::EventTimelineConfig, set.timeline))
            m_expected.timeline = set.timeline;
    }

    void ReleaseAndSetAgain(Step& step)
    {
        Arm(step);
        if (!Frame().Disconnect())
            AddNote(step, "release refused");
        AwaitDtm();
        if (!Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())))
            throw std::runtime_error("the DTM did not take the channel again");
        AwaitDtm();
    }

    // The end

    /// The positioner's own variables that say it is out of normal service, taken from what the page changes.
    bool IsOut(PageKind kind)
    {
        testbed::CPositioner& device = Device();
        switch (kind) {
        case PageKind::Hdrl:
            return device.Get(Param::ControlEnable) != m_expected.source ||
                   std::abs(device.Get(Param::PARAMETER_CmdPctDigital) - m_expected.command) > kSameValue;
        case PageKind::EventHistory: return device.Get(Param::EventTimelineConfig) != m_expected.timeline;
        default: return device.GetInt(kPages[static_cast<int>(kind)].changed) != kCardInService;
        }
    }

    bool IsInNormalService()
    {
        for (int page = 0; page < kPageCount; ++page)
            if (IsOut(static_cast<PageKind>(page)))
                return false;
        test::DeviceModes modes = test::DeviceModes::Of(Device());
        modes.controlEnable = m_normal.controlEnable; // the command source is the model's to judge, above
        return modes == m_normal;
    }

    bool WasTold(int page) const
    {
        const std::wstring text = TextOf(kPages[page].stillOnKey);
        const std::vector<std::wstring> dialogs = Dialogs();
        return std::any_of(dialogs.begin() + static_cast<std::ptrdiff_t>(std::min(m_told[page], dialogs.size())),
                           dialogs.end(),
                           [&](const std::wstring& dialog) { return dialog.find(text) != std::wstring::npos; });
    }

    /// Ticks on the open window, if any, until what they started is done; a page that waits on a refused answer
    /// still lets the DTM go on.
    void SettleAtTheEnd()
    {
        AwaitDtm();
        if (IsOpen()) {
            try {
                Tick(kTicksToSettle);
            } catch (const std::exception&) {
            }
        }
        AwaitDtm();
    }

    /// Gives the DTM rounds of a tick and a short wait while the condition holds, as many as a few waits of its own
    /// take, and lets it finish what it has begun.
    void AwaitDtmWhile(const std::function<bool()>& condition)
    {
        for (int round = 0; round < kEndRounds && condition(); ++round) {
            if (IsOpen()) {
                try {
                    Tick();
                } catch (const std::exception&) {
                }
            }
            (void)testbed::PumpUntil([&] { return !condition(); }, kEndRoundWait);
        }
        AwaitDtm();
    }

    void End(Step& step)
    {
        Device().ClearFaults();
        // Every window but the one kept is closed, and the kept one leaves its page.
        while (m_open[0] + m_open[1] > step.what)
            CloseWindow();
        if (step.what > 0 && !IsOpen())
            OpenWindows(1);
        if (IsOpen() && ShowsAnOwingPage())
            LeavePage();
        SettleAtTheEnd();

        if (m_lineDown) {
            // The DTM may try a few times before it tells the user that it cannot.
            const auto untold = [&] {
                std::vector<int> pages;
                for (int page = 0; page < kPageCount; ++page)
                    if (m_told[page] != kNotStarted && IsOut(static_cast<PageKind>(page)) && !WasTold(page))
                        pages.push_back(page);
                return pages;
            };
            AwaitDtmWhile([&] { return !untold().empty(); });
            for (const int page : untold())
                ADD_FAILURE() << "The " << kPages[page].name
                              << " was left out of normal service with the line down, and the user was not told";
        }

        m_lineDown = false;
        Channel().script.failConnects = false;
        if (!Channel().IsConnected())
            Frame().SetItem(ItemName::kRestartGui); // as a window does, which reads the device tag
        SettleAtTheEnd();
        // The DTM may need a few waits of its own to send again what the positioner refused.
        AwaitDtmWhile([&] { return !IsInNormalService(); });
        test::DeviceModes expected = m_normal;
        expected.controlEnable = static_cast<int>(m_expected.source);
        EXPECT_EQ(test::DeviceModes::Of(Device()), expected) << "The positioner is out of normal service";
        EXPECT_NEAR(Device().Get(Param::PARAMETER_CmdPctDigital), m_expected.command, kSameValue)
            << "The digital command is neither the original nor the user's";
        EXPECT_EQ(Device().Get(Param::EventTimelineConfig), m_expected.timeline)
            << "The event recording is neither the original setting nor the user's";
    }

    static constexpr std::size_t kNotStarted = static_cast<std::size_t>(-1);

    std::vector<Step>& m_steps;
    test::DeviceModes m_normal;
    ExpectedEnd m_expected;
    std::array<bool, 2> m_open{true, false};
    bool m_hasOther = false;
    bool m_lineDown = false;
    int m_retriesLeft = 0;
    /// For each page started, how many dialogs the user had seen before its last start.
    std::array<std::size_t, kPageCount> m_told = [] {
        std::array<std::size_t, kPageCount> told{};
        told.fill(kNotStarted);
        return told;
    }();
};

std::string Listing(std::uint64_t seed, int index, const std::vector<Step>& steps)
{
    std::ostringstream text;
    text << "sequence " << index << " (seed " << seed << "; replay with TARNO_OWED_SEQUENCE=" << index
         << " TARNO_OWED_SEED=" << seed - static_cast<std::uint64_t>(index) << "):";
    for (std::size_t step = 0; step < steps.size(); ++step)
        text << "\n  " << step + 1 << ". " << Describe(steps[step]);
    return text.str();
}

/// Whether any failure has been recorded since the test had that many results.
bool FailedSince(int parts)
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int part = parts; part < result.total_part_count(); ++part)
        if (result.GetTestPartResult(part).failed())
            return true;
    return false;
}

int PartCount()
{
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

TEST(OwedWritesLong, EverySequenceEndsWithThePositionerInNormalService)
{
    const std::uint64_t first = FromEnvironment(L"TARNO_OWED_SEED").value_or(kDefaultSeed);
    const std::optional<std::uint64_t> only = FromEnvironment(L"TARNO_OWED_SEQUENCE");
    const int count = test::Scaled(kShortCount, kLongCount);
    std::vector<int> failed;
    int run = 0;
    for (int index = only ? static_cast<int>(*only) : 0; index < (only ? static_cast<int>(*only) + 1 : count);
         ++index, ++run) {
        const std::uint64_t seed = first + static_cast<std::uint64_t>(index);
        std::vector<Step> steps = CSequenceMaker(seed).Make();
        const int parts = PartCount();
        {
            SCOPED_TRACE(testing::Message() << "sequence " << index << " (seed " << seed << ")");
            std::optional<COwedWritesRun> sequence;
            try {
                sequence.emplace(steps);
                sequence->ExpectNormalStart();
                sequence->Run();
            } catch (const std::exception& thrown) {
                ADD_FAILURE() << "thrown: " << thrown.what();
            }
        }
        // The listing comes once the driver has checked its windows, with what became of each step.
        if (FailedSince(parts)) {
            failed.push_back(index);
            ADD_FAILURE() << Listing(seed, index, steps);
        }
    }
    if (!failed.empty()) {
        std::ostringstream list;
        for (const int index : failed)
            list << ' ' << index;
        ADD_FAILURE() << failed.size() << " of " << run << " sequences failed:" << list.str();
    }
}

} // namespace
