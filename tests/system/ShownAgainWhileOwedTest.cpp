// What a page that has the positioner out of its normal service writes once the positioner falls silent, for every kind
// of owed write that a page hands. A stop that the user presses waits behind the hanging request, and a refused write
// ahead of it may set the DTM's model back meanwhile: the stop still sends what puts the positioner back. A page left
// while its leave's write hangs is shown again, in the same window or in a second one, and the user aborts what it
// finds there; then the channel gives up, the connection drops, and the next request connects again. After the stop or
// the leave nothing takes the positioner out of normal service again, and it ends there, read from the positioner.
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWriteKind.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/common/CStepMachine.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "testbed/frame/Pump.h"
#include "tests/support/DeviceModes.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/LostLeave.h"
// The calibration pages name their progress bar so too; no test here looks at either.
#undef IDC_PROGRESS
#include "gui/pages/alarms/CEventHistoryIds.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace testing;
using testbed::Button;
using testbed::Fault;
using testbed::FaultKind;
using Kind = OwedWriteKind::Id;

constexpr int kTicksToStart = 40;
constexpr int kTicksToSettle = 20;
/// Ticks on a silent positioner: enough for each step's request to be queued behind the hanging write.
constexpr int kSilentTicks = 4;
/// How long the end allows the DTM to send again what is owed: rounds of a tick and a short wait for the condition.
constexpr int kEndRounds = 60;
constexpr std::chrono::milliseconds kEndRoundWait{500};

constexpr ViewId kElsewhere = ViewId::PressureControl;
constexpr double kTimelineOn = 1;
constexpr double kOriginalCommand = 42.5;
constexpr double kSameValue = 1e-6;

/// How the user takes the positioner out of normal service on the page.
enum class Start { Calibration, StrokeCalibration, HdrlRun, HistoryRead };

/// How the page, shown again while the DTM still owes what it handed, ends what it left behind.
enum class Return {
    Abort,    ///< it says in its state item that the positioner is still out of normal service, and offers Abort
    ByItself, ///< it gives the setting that it owes as it opens, before it offers anything
};

struct OwingPage {
    const char* name;
    Kind kind;
    ViewId view;
    Start start;
    Return onReturn;
    int startItem; ///< what starts the page's run: offered only once nothing is owed any more
    int stateItem; ///< where a page that offers Abort says what the positioner is in
};

/// Every kind that a page hands as it is left. The DTM's own kinds (the trending, and the signature test's abort,
/// which the page writes with its value and the DTM keeps only for a release) have no page that owes them.
constexpr OwingPage kPages[] = {
    {"CommandInput", Kind::CommandInput, ViewId::AnalogInCalibration, Start::Calibration, Return::Abort, IDC_START,
     IDC_INSTRUCTIONS},
    {"OutputCard1", Kind::OutputCard1, ViewId::AnalogOutCalibration, Start::Calibration, Return::Abort, IDC_START,
     IDC_SERVICE},
    {"OutputCard2", Kind::OutputCard2, ViewId::AnalogOut2Calibration, Start::Calibration, Return::Abort, IDC_START,
     IDC_SERVICE},
    {"StrokeCalibration", Kind::StrokeCalibration, ViewId::StrokeCalibration, Start::StrokeCalibration, Return::Abort,
     IDC_START, IDC_STATE},
    {"HdrlOriginals", Kind::HdrlOriginals, ViewId::HdrlTest, Start::HdrlRun, Return::ByItself, IDC_HDRL_START, 0},
    {"EventRecording", Kind::EventRecording, ViewId::EventHistory, Start::HistoryRead, Return::ByItself,
     IDC_CLEAR_HISTORY, 0},
};

enum class Windows {
    Same,   ///< the page is shown again in the window that left it
    Second, ///< a second window opens meanwhile and shows the page
};

using Case = std::tuple<OwingPage, Windows>;

std::string NameOf(const TestParamInfo<Case>& info)
{
    const auto& [page, windows] = info.param;
    return std::string(page.name) + (windows == Windows::Same ? "_SameWindow" : "_SecondWindow");
}

/// A DTM with the positioner in normal service, and the page of the case's first part.
template <typename Cases>
class OwingPageTest : public TestWithParam<Cases>, public test::CPageDriver {
protected:
    OwingPageTest()
    {
        // As a frame does for a positioner that has both cards.
        for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2})
            Frame().SetItem(card);
        Device().Valve().properties.lagSeconds = 0.1;
        Device().Write(Param::PARAMETER_CmdPctDigital, kOriginalCommand);
        Device().Set(Param::EventTimelineConfig, kTimelineOn);
        // A run that ends by itself ends in an error here, so that only a stop brings the state back to idle.
        Device().Behaviour<testbed::CStrokeCalibration>().EndRunsWith(testbed::CStrokeCalibration::Outcome::Failure,
                                                                      0x01);
        AwaitDtm();
        m_normal = test::DeviceModes::Of(Device());
        m_normalCommand = Device().Get(Param::PARAMETER_CmdPctDigital);
    }

    const OwingPage& ThePage() const { return std::get<0>(this->GetParam()); }

    /// Read from the positioner itself: each of the kind's parameters holds a value that puts it back.
    bool IsInNormalService()
    {
        const OwedWriteKind& kind = OwedWriteKind::Of(ThePage().kind);
        for (const OwedWriteKind::Parameter& parameter : kind.parameters) {
            if (!parameter.given && !kind.IsNormal(parameter.id, std::to_wstring(Device().GetInt(parameter.id))))
                return false;
        }
        return test::DeviceModes::Of(Device()) == m_normal &&
               std::abs(Device().Get(Param::PARAMETER_CmdPctDigital) - m_normalCommand) < kSameValue &&
               Device().Get(Param::EventTimelineConfig) == kTimelineOn;
    }

    /// Whether the positioner took a value of the kind's parameters since that index of its records that puts it
    /// out of normal service: its own normal value, or for a value that the page gives, the one it had before.
    std::vector<testbed::VariableWrite> OutOfServiceWritesSince(std::size_t index)
    {
        const OwedWriteKind& kind = OwedWriteKind::Of(ThePage().kind);
        const auto normal = [&](const testbed::VariableWrite& write) {
            const auto parameter = std::ranges::find(kind.parameters, write.id, &OwedWriteKind::Parameter::id);
            if (parameter == kind.parameters.end())
                return true;
            if (!parameter->given)
                return kind.IsNormal(write.id, std::to_wstring(static_cast<int>(write.value)));
            if (write.id == Param::ControlEnable)
                return static_cast<int>(write.value) == m_normal.controlEnable;
            if (write.id == Param::PARAMETER_CmdPctDigital)
                return std::abs(write.value - m_normalCommand) < kSameValue;
            return write.value == kTimelineOn;
        };
        std::vector<testbed::VariableWrite> out;
        const auto& writes = Device().Writes();
        for (std::size_t write = index; write < writes.size(); ++write) {
            if (!normal(writes[write]))
                out.push_back(writes[write]);
        }
        return out;
    }

    void TakeOutOfNormalService()
    {
        Show(ThePage().view);
        switch (ThePage().start) {
        case Start::Calibration:
            Type(IDC_INITIALS, L"NEW");
            Press(IDC_START);
            break;
        case Start::StrokeCalibration:
            Answer(Button::Yes);
            Click(IDC_START);
            TickUntil([this] { return IsEnabled(IDC_ABORT); }, kTicksToStart);
            break;
        case Start::HdrlRun: {
            TickUntil([&] { return IsEnabled(IDC_HDRL_START); }, kTicksToStart);
            Type(IDC_SETTLING_TIME, L"5");
            Answer(Button::Yes);
            Click(IDC_HDRL_START);
            // Until the run holds the valve at a command of its own.
            TickUntil([&] { return Device().Get(Param::PARAMETER_CmdPctDigital) != m_normalCommand; },
                      kTicksToStart * 4);
            break;
        }
        case Start::HistoryRead:
            TickUntil([&] { return IsEnabled(IDC_CLEAR_HISTORY); }, kTicksToStart);
            Click(IDC_EVENT_HISTORY);
            Click(IDC_RETRIEVE);
            TickUntil([&] { return Device().Get(Param::EventTimelineConfig) != kTimelineOn; }, kTicksToStart);
            break;
        }
        ASSERT_FALSE(IsInNormalService());
    }

    void TickSilently(int ticks)
    {
        for (; ticks > 0; --ticks) {
            TickWithoutWaiting();
            testbed::PumpMessages();
        }
    }

    /// The user aborts what the page shows as still on, as soon as it offers that: at once where the button is still
    /// there from before, or once the page has shown what it found. A page that puts the positioner back by itself as
    /// it comes back needs nobody to press anything.
    void AbortWhereOffered()
    {
        bool calibration = ThePage().start == Start::Calibration || ThePage().start == Start::StrokeCalibration;
        for (int ticks = 0; ticks <= kSilentTicks; ++ticks) {
            if (calibration && IsEnabled(IDC_ABORT)) {
                Click(IDC_ABORT);
                calibration = false;
            }
            TickSilently(1);
        }
    }

    /// Gives the DTM rounds of a tick and a short wait while the condition holds, and lets it finish what it began.
    void AwaitDtmWhile(const std::function<bool()>& condition)
    {
        for (int round = 0; round < kEndRounds && condition(); ++round) {
            Tick();
            static_cast<void>(testbed::PumpUntil([&] { return !condition(); }, kEndRoundWait));
        }
        AwaitDtm();
    }

    /// The channel gives up on the silence: the write under way fails, and what is queued behind it connects again.
    /// What the page still holds on to after the failure it hands as the user leaves it.
    void CutAndLeave()
    {
        Device().ClearFaults();
        Channel().DropConnection();
        AwaitDtm();
        Tick(kTicksToSettle);
        AwaitDtm();
        ShowWithoutTicks(kElsewhere);
        AwaitDtm();
        AwaitDtmWhile([&] { return !IsInNormalService(); });
    }

    /// Nothing out of normal service was written since the index of the positioner's record, the positioner is in
    /// normal service, and the user was told at most once of what may stay on.
    void ExpectBackInNormalService(std::size_t since, const char* what, const std::wstring& stillOn, long toldBefore)
    {
        EXPECT_THAT(OutOfServiceWritesSince(since), IsEmpty()) << what;
        EXPECT_TRUE(IsInNormalService()) << PrintToString(test::DeviceModes::Of(Device()));
        EXPECT_LE(test::TimesTold(*this, stillOn.c_str()) - toldBefore, 1);
    }
    test::DeviceModes m_normal;
    double m_normalCommand = 0;
};

class ShownAgainWhileOwed : public OwingPageTest<Case> {};

TEST(ShownAgainWhileOwedTable, HoldsEveryKindThatAPageHands)
{
    for (const OwedWriteKind& kind : OwedWriteKind::All()) {
        const bool covered = std::ranges::find(kPages, kind.id, &OwingPage::kind) != std::end(kPages);
        EXPECT_TRUE(covered || kind.restorer != OwedWriteKind::Restorer::Page) << PrintToString(kind.name);
    }
}

// The sequence: started, the positioner falls silent, the page is left and shown again while its leave's write
// hangs, Abort, the channel gives up and the connection drops, and the next request connects again.
TEST_P(ShownAgainWhileOwed, EndsInNormalServiceOrTellsOnce)
{
    const auto& [page, windows] = GetParam();
    TakeOutOfNormalService();
    const std::wstring stillOn = OwedWriteKind::Of(page.kind).stillOnKey;
    const long toldBefore = test::TimesTold(*this, stillOn.c_str());

    const std::size_t left = Device().Writes().size();
    Device().Inject({.kind = FaultKind::Silence, .count = Fault::kAlways});
    ShowWithoutTicks(kElsewhere);
    TickSilently(kSilentTicks);
    if (windows == Windows::Second) {
        OpenSecondWindow(false);
        SwitchWindow();
    }
    ShowWithoutTicks(page.view);
    AbortWhereOffered();

    CutAndLeave();
    // The connection is back, so nothing is left for the user to be told of but what a declined retry may have said.
    ExpectBackInNormalService(left, "Written after the page was left", stillOn, toldBefore);
    // Nothing written afterwards takes it out again, on this connection or the next.
    test::ConnectAgain(*this);
    AwaitDtmWhile([&] { return !IsInNormalService(); });
    EXPECT_TRUE(IsInNormalService()) << PrintToString(test::DeviceModes::Of(Device()));
}

/// The positioner refuses the leave's write every time that the DTM tries it, and answers again afterwards.
class ShownAgainWhileRefused : public OwingPageTest<Case> {};

// The page shown again ends what it left behind without starting anything anew: a calibration page says that the
// positioner is still out of normal service and offers Abort, not Start, and its Abort puts it back; a page that owes
// a setting gives it as it opens. No write after the leave takes the positioner out of normal service: no stroke.
TEST_P(ShownAgainWhileRefused, EndsWhatItLeftWithoutANewStart)
{
    const auto& [page, windows] = GetParam();
    TakeOutOfNormalService();
    const std::size_t left = Device().Writes().size();
    test::LeaveRefused(*this);
    ASSERT_FALSE(IsInNormalService()) << "The positioner took the leave's write";
    if (windows == Windows::Second) {
        OpenSecondWindow();
        SwitchWindow();
    }
    ShowWithoutTicks(page.view);

    if (page.onReturn == Return::ByItself) {
        TickUntil([&] { return IsEnabled(page.startItem); }, kTicksToStart);
        EXPECT_TRUE(IsInNormalService()) << "Offered a start while it still owed the positioner";
    } else {
        TickUntil([&] { return IsEnabled(IDC_ABORT); }, kTicksToStart);
        Settle();
        SavePicture(L"ShownAgainWhileRefused_" + std::wstring(page.name, page.name + std::strlen(page.name)) +
                    (windows == Windows::Same ? L"_SameWindow" : L"_SecondWindow"));
        EXPECT_TRUE(IsEnabled(IDC_ABORT));
        EXPECT_FALSE(IsEnabled(page.startItem));
        EXPECT_NE(Text(page.stateItem), L"");
        EXPECT_FALSE(IsInNormalService());
        if (IsEnabled(IDC_ABORT))
            Click(IDC_ABORT);
        AwaitDtmWhile([&] { return !IsInNormalService(); });
        Settle();
        EXPECT_TRUE(IsEnabled(page.startItem));
    }
    EXPECT_THAT(OutOfServiceWritesSince(left), IsEmpty()) << "Written after the page was left";
    EXPECT_TRUE(IsInNormalService()) << PrintToString(test::DeviceModes::Of(Device()));
}

/// Whether something sets the DTM's model back while the page's own write waits in the queue.
enum class Meanwhile {
    Nothing,
    SetBack, ///< as a refused write before it does: its parameters are put back to what the positioner holds
};

using AbortCase = std::tuple<OwingPage, Meanwhile>;

std::string NameOfAbort(const TestParamInfo<AbortCase>& info)
{
    const auto& [page, meanwhile] = info.param;
    return std::string(page.name) + (meanwhile == Meanwhile::Nothing ? "" : "_ModelSetBackMeanwhile");
}

class AbortedBehindASilence : public OwingPageTest<AbortCase> {};

/// The stop that the user presses on the page itself while the positioner is silent: it waits behind the hanging
/// request, and the page means its values whatever the model holds when its turn comes.
int StopButtonOf(Start start)
{
    return start == Start::HdrlRun ? IDC_HDRL_STOP : IDC_ABORT;
}

// The page's own abort goes out after the connection is back, with the value that puts the positioner back; a refused
// write ahead of it may have set the model back to the positioner's value meanwhile, and that is not what goes out.
TEST_P(AbortedBehindASilence, PutsThePositionerBackWithTheValueThatThePageMeans)
{
    const auto& [page, meanwhile] = GetParam();
    TakeOutOfNormalService();
    const std::wstring stillOn = OwedWriteKind::Of(page.kind).stillOnKey;
    const long toldBefore = test::TimesTold(*this, stillOn.c_str());

    Device().Inject({.kind = FaultKind::Silence, .count = Fault::kAlways});
    TickSilently(kSilentTicks);
    const std::size_t stopped = Device().Writes().size();
    Click(StopButtonOf(page.start));
    // The page waits a while for the answer that it had asked for before it gives it up for the user's stop.
    TickSilently(CStepMachine::kPatience + kSilentTicks);
    if (meanwhile == Meanwhile::SetBack) {
        for (const OwedWriteKind::Parameter& parameter : OwedWriteKind::Of(page.kind).parameters) {
            const std::wstring held = std::to_wstring(Device().GetInt(parameter.id));
            ASSERT_EQ(Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, static_cast<long>(Memory::Diagnosis),
                                      static_cast<long>(parameter.id), held),
                      L"");
        }
    }

    CutAndLeave();
    ExpectBackInNormalService(stopped, "Written after the stop", stillOn, toldBefore);
}

/// The pages that the user stops himself; the event history puts its setting back by itself after its read.
constexpr OwingPage kStoppedPages[] = {kPages[0], kPages[1], kPages[2], kPages[3], kPages[4]};

INSTANTIATE_TEST_SUITE_P(Kinds, AbortedBehindASilence,
                         Combine(ValuesIn(kStoppedPages), Values(Meanwhile::Nothing, Meanwhile::SetBack)), NameOfAbort);

INSTANTIATE_TEST_SUITE_P(Kinds, ShownAgainWhileOwed, Combine(ValuesIn(kPages), Values(Windows::Same, Windows::Second)),
                         NameOf);

INSTANTIATE_TEST_SUITE_P(Kinds, ShownAgainWhileRefused,
                         Combine(ValuesIn(kPages), Values(Windows::Same, Windows::Second)), NameOf);

} // namespace
