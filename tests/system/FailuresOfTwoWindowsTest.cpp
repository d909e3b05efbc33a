// Two windows on one device, each with a page that talks to the positioner. What the positioner refuses, or what
// cannot reach it, fails the page whose request it was, and that page alone offers the retry: a page whose own request
// is still on its way, and will arrive, never hears of another window's failure as its own, nor of the DTM's own work.
// Each window's write carries the value that it put, and once every write has ended both show the positioner's value.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/configuration/CPControlIds.h"
#include "testbed/frame/FrameDocuments.h"
#include "testbed/frame/Pump.h"
#include "tests/support/pages/CPageDriver.h"

#include <algorithm>

namespace {

using namespace testing;
using testbed::Fault;
using testbed::FaultKind;

constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;
constexpr unsigned kWriteUnits = 143;
constexpr double kWindowBefore = 1.25;
constexpr int kTicksAfterwards = 3;

/// A write that the positioner answers busy: a list that goes out in commands 201, or the one command of a page.
struct RefusedWrite {
    const char* name;
    ViewId view;
    unsigned command;
};

constexpr RefusedWrite kRefusedWrites[] = {
    {"List", ViewId::PressureControl, kWriteList},
    {"OneCommand", ViewId::Units, kWriteUnits},
};

void PrintTo(const RefusedWrite& write, std::ostream* out)
{
    *out << write.name;
}

/// The driver's first window, and a second one on the same device.
enum class Window { Mine, Other };

std::string NameOf(Window window)
{
    return window == Window::Mine ? "mine" : "other";
}

/// Each window shows a page that has read what it shows.
class FailuresOfTwoWindows : public Test, public test::CPageDriver {
protected:
    FailuresOfTwoWindows()
    {
        // With every saved switch off the page offers the window of its pressure control.
        Device().Set(Param::DipSwSaved, 0);
        Device().Set(Param::PARAMETER_PressureControlWindow, kWindowBefore);
        OpenSecondWindow();
    }

    void ShowIn(Window window, ViewId view)
    {
        WorkIn(window);
        Show(view);
    }

    /// The driver works that window from now on.
    void WorkIn(Window window)
    {
        if (window != m_working)
            SwitchWindow();
        m_working = window;
    }

    /// The page's read goes out, and it waits for the answer.
    void Retrieve(Window window)
    {
        WorkIn(window);
        Click(IDC_RETRIEVE);
        TickWithoutWaiting();
        ASSERT_TRUE(IsWaiting());
    }

    /// The answers that the positioner has held come, and each page runs its next ticks.
    void ReleaseAnswersAndTickBoth()
    {
        Channel().HoldAnswers(false);
        AwaitDtm();
        for (const Window window : {Window::Mine, Window::Other}) {
            WorkIn(window);
            Tick(kTicksAfterwards);
        }
    }

    long RetryQuestions() const
    {
        return std::ranges::count_if(Dialogs(), [this](const std::wstring& text) { return IsRetryQuestion(text); });
    }
    std::wstring BusyQuestion() const { return RefusalQuestion(testbed::ResponseCode::kBusy, L"Device is Busy"); }

    /// The page has not stopped: it is idle, offers its buttons, and goes on reading.
    void ExpectGoingOn(Window window)
    {
        WorkIn(window);
        Settle();
        EXPECT_TRUE(IsEnabled(IDC_APPLY)) << NameOf(window);
        Device().ClearRecords();
        Tick();
        EXPECT_THAT(Device().Exchanges(), Not(IsEmpty())) << NameOf(window);
    }

    void Apply(Window window, const std::wstring& value)
    {
        WorkIn(window);
        Type(IDC_WINDOW, value);
        Click(IDC_APPLY);
        TickWithoutWaiting();
    }

    /// The next command 201 is carried out, and its answer waits until the answers are released.
    void HoldTheNextWritesAnswer()
    {
        Channel().script.alterExchange = [this, held = false](testbed::Exchange& exchange) mutable {
            if (exchange.command == kWriteList && !std::exchange(held, true))
                Channel().HoldAnswers(true);
        };
    }

    bool ReadFromTheFrame()
    {
        return Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                           static_cast<long>(RequestType::ReadList),
                           CParameterListBuilder().AddParameter(Param::SignatureConfig).GetXml());
    }

    /// What the DTM's model holds of the window of the pressure control, as a window that reads it finds it.
    double ModelsWindow()
    {
        long kind = 0;
        return std::stod(testbed::XmlValue(
            Frame().AskText(&IDTMParameterAccess::GetParameterDescription, static_cast<long>(Memory::Diagnosis),
                            static_cast<long>(Param::PARAMETER_PressureControlWindow), &kind),
            L"/ControlData/@value"));
    }

    /// What each command 201 carried for the window of the pressure control, taken or not, in order.
    std::vector<double> CarriedWindows()
    {
        std::vector<double> carried;
        for (const testbed::Exchange& exchange : Device().Exchanges()) {
            for (const testbed::VariableWrite& write : Device().Carried(exchange)) {
                if (write.id == Param::PARAMETER_PressureControlWindow)
                    carried.push_back(write.value);
            }
        }
        return carried;
    }

private:
    Window m_working = Window::Mine;
};

class BusyWrite : public FailuresOfTwoWindows, public WithParamInterface<RefusedWrite> {};

// The other window's write is refused while this page's read waits behind it: the other window asks, this one reads on.
TEST_P(BusyWrite, FailsTheWindowThatWroteAndNotTheOneThatWaits)
{
    const RefusedWrite& write = GetParam();
    ShowIn(Window::Mine, ViewId::PressureControl);
    ShowIn(Window::Other, write.view);

    Channel().HoldAnswers(true);
    Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = write.command});
    Click(IDC_APPLY);
    TickWithoutWaiting();
    ASSERT_TRUE(IsWaiting());
    Retrieve(Window::Mine);
    Answer(testbed::Button::No);
    ReleaseAnswersAndTickBoth();

    EXPECT_THAT(Dialogs(), ElementsAre(BusyQuestion())) << "the other window asks, and only it";
    ExpectGoingOn(Window::Mine);
    EXPECT_EQ(Text(IDC_WINDOW), L"1.3");
}

// The other window's write is refused, and then this page's read finds the line down: this page heard the refusal
// too, but its own failure is the line's, and each question says what happened to its own request.
TEST_P(BusyWrite, EachWindowIsToldWhatHappenedToItsOwnRequest)
{
    const RefusedWrite& write = GetParam();
    ShowIn(Window::Mine, ViewId::PressureControl);
    ShowIn(Window::Other, write.view);

    Channel().HoldAnswers(true);
    Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = write.command});
    Device().Inject({.kind = FaultKind::CommunicationError, .command = kReadList});
    Click(IDC_APPLY);
    TickWithoutWaiting();
    ASSERT_TRUE(IsWaiting());
    Retrieve(Window::Mine);
    ReleaseAnswersAndTickBoth();

    EXPECT_THAT(Dialogs(), UnorderedElementsAre(BusyQuestion(), RetryQuestion()));
    for (const Window window : {Window::Mine, Window::Other}) {
        WorkIn(window);
        EXPECT_FALSE(IsEnabled(IDC_APPLY)) << NameOf(window) << " has stopped";
    }
}

// A positioner whose write protection is on refuses the page's Apply; the question names that, not the line.
TEST_F(FailuresOfTwoWindows, AWriteProtectedPositionersRefusalIsNamedWithItsReason)
{
    ShowIn(Window::Mine, ViewId::PressureControl);
    Device().Set(Param::write_protect, 1);
    Apply(Window::Mine, L"7");
    AwaitDtm();
    Tick(kTicksAfterwards);

    EXPECT_THAT(Dialogs(),
                ElementsAre(RefusalQuestion(testbed::ResponseCode::kWriteProtected, L"in_write_protect_mode")));
    EXPECT_EQ(Device().Get(Param::PARAMETER_PressureControlWindow), kWindowBefore);
}

INSTANTIATE_TEST_SUITE_P(Writes, BusyWrite, ValuesIn(kRefusedWrites),
                         [](const TestParamInfo<RefusedWrite>& info) { return std::string(info.param.name); });

// The same with the windows the other way round: this page's own busy answer still fails it.
TEST_F(FailuresOfTwoWindows, ItsOwnBusyAnswerFailsThePageAndNotTheOtherWindow)
{
    ShowIn(Window::Other, ViewId::PressureControl);
    ShowIn(Window::Mine, ViewId::PressureControl);
    Type(IDC_WINDOW, L"7");

    Channel().HoldAnswers(true);
    Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    Click(IDC_APPLY);
    TickWithoutWaiting();
    Retrieve(Window::Other);
    ReleaseAnswersAndTickBoth();

    EXPECT_THAT(Dialogs(), ElementsAre(BusyQuestion()));
    EXPECT_EQ(Device().Get(Param::PARAMETER_PressureControlWindow), kWindowBefore);
    WorkIn(Window::Mine);
    EXPECT_FALSE(IsEnabled(IDC_APPLY)) << "the page has stopped";
    ExpectGoingOn(Window::Other);
}

/// Whether the other window's read goes out ahead of this window's write, or waits behind it.
struct ReadAndWrite {
    const char* name;
    bool readFirst;
};

constexpr ReadAndWrite kReadsAndWrites[] = {{"ReadAhead", true}, {"ReadBehind", false}};

void PrintTo(const ReadAndWrite& order, std::ostream* out)
{
    *out << order.name;
}

class WriteBesideARead : public FailuresOfTwoWindows, public WithParamInterface<ReadAndWrite> {
protected:
    void Apply(const std::wstring& value)
    {
        WorkIn(Window::Mine);
        Type(IDC_WINDOW, value);
        Click(IDC_APPLY);
        TickWithoutWaiting();
    }
};

// This window writes while the other window's read of the same page is on its way, and the positioner refuses the
// write. The read's answer is not the write's: this page asks, and no window shows the refused value as the
// positioner's, neither the other one from its read nor this one once it has read again.
TEST_P(WriteBesideARead, TheRefusedWriteFailsItsPageAndIsShownNowhere)
{
    ShowIn(Window::Other, ViewId::PressureControl);
    ShowIn(Window::Mine, ViewId::PressureControl);

    Channel().HoldAnswers(true);
    Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    Answer(testbed::Button::Yes);
    if (GetParam().readFirst) {
        Retrieve(Window::Other);
        Apply(L"2.5");
    } else {
        Apply(L"2.5");
        Retrieve(Window::Other);
    }
    ReleaseAnswersAndTickBoth();

    EXPECT_EQ(RetryQuestions(), 1) << "this window asks, and only it";
    EXPECT_EQ(Device().Get(Param::PARAMETER_PressureControlWindow), kWindowBefore);
    WorkIn(Window::Other);
    Settle();
    EXPECT_EQ(Text(IDC_WINDOW), L"1.3") << "the other window's read";
    Retrieve(Window::Other);
    AwaitDtm();
    Settle();
    EXPECT_EQ(Text(IDC_WINDOW), L"1.3") << "the other window's next read";
    WorkIn(Window::Mine);
    Settle();
    EXPECT_EQ(Text(IDC_WINDOW), L"1.3") << "this window, read again after its retry";
}

INSTANTIATE_TEST_SUITE_P(Orders, WriteBesideARead, ValuesIn(kReadsAndWrites),
                         [](const TestParamInfo<ReadAndWrite>& info) { return std::string(info.param.name); });

constexpr double kShownBefore = 1.5;
constexpr double kFirstWindows = 2.5;
constexpr double kSecondWindows = 3;

/// This window writes, and then the other one writes the same parameter.
struct SecondWrite {
    const char* name;
    bool firstOnItsWay; ///< this window's write is out and its answer not in as the other applies; else a frame's
                        ///< read holds both writes in the queue
    int refused;        ///< how many of the writes the positioner answers busy, this window's first
    double positioners;
    const wchar_t* shown;
};

constexpr SecondWrite kSecondWrites[] = {
    {"BehindAFramesRead", false, 1, kSecondWindows, L"3"},
    {"WhileTheFirstIsOnItsWay", true, 1, kSecondWindows, L"3"},
    {"WhileTheFirstIsOnItsWayBothRefused", true, 2, kShownBefore, L"1.5"},
};

void PrintTo(const SecondWrite& write, std::ostream* out)
{
    *out << write.name;
}

class TwoWritesOfOneParameter : public FailuresOfTwoWindows, public WithParamInterface<SecondWrite> {};

// A refusal of this window's write puts nothing back over the other window's later put, and the other window's write
// sends its own value, whatever the model holds by its turn: each window that the positioner refuses asks, and no
// other.
TEST_P(TwoWritesOfOneParameter, EachCarriesItsWindowsValueAndBothWindowsShowThePositionersInTheEnd)
{
    const SecondWrite& test = GetParam();
    Device().Set(Param::PARAMETER_PressureControlWindow, kShownBefore);
    ShowIn(Window::Other, ViewId::PressureControl);
    ShowIn(Window::Mine, ViewId::PressureControl);
    ASSERT_EQ(Text(IDC_WINDOW), L"1.5");

    Device().Inject({.kind = FaultKind::ResponseCode,
                     .value = testbed::ResponseCode::kBusy,
                     .command = kWriteList,
                     .count = test.refused});
    for (int answer = 0; answer < test.refused; ++answer)
        Answer(testbed::Button::Yes);
    if (test.firstOnItsWay) {
        HoldTheNextWritesAnswer();
        Apply(Window::Mine, L"2.5");
        ASSERT_TRUE(testbed::PumpUntil([&] { return Channel().HasWaitingAnswers(); }));
    } else {
        Channel().HoldAnswers(true);
        ASSERT_TRUE(ReadFromTheFrame());
        Apply(Window::Mine, L"2.5");
    }
    Apply(Window::Other, L"3");
    Channel().HoldAnswers(false);
    AwaitDtm();
    EXPECT_DOUBLE_EQ(ModelsWindow(), test.positioners) << "once both writes have ended, before any window reads again";
    ReleaseAnswersAndTickBoth();

    EXPECT_THAT(CarriedWindows(), ElementsAre(kFirstWindows, kSecondWindows));
    EXPECT_EQ(Device().Get(Param::PARAMETER_PressureControlWindow), test.positioners);
    EXPECT_EQ(RetryQuestions(), test.refused) << "each window whose write was refused asks, and only it";
    for (const Window window : {Window::Mine, Window::Other}) {
        WorkIn(window);
        Settle();
        EXPECT_EQ(Text(IDC_WINDOW), test.shown) << NameOf(window);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoWritesOfOneParameter, ValuesIn(kSecondWrites),
                         [](const TestParamInfo<SecondWrite>& info) { return std::string(info.param.name); });

// The other window's read ends while this window's write is on its way. The write sends what this window put, and the
// other page, untouched, follows the model: the read does not go over the put that the write carries, and once the
// positioner has refused it the model holds what the read brought, which both pages show, this one after its retry.
TEST_F(FailuresOfTwoWindows, AReadThatEndsWhileAWriteIsOnItsWayShowsThePositionersValueOnceTheWriteIsRefused)
{
    Device().Set(Param::PARAMETER_PressureControlWindow, kShownBefore);
    ShowIn(Window::Other, ViewId::PressureControl);
    ShowIn(Window::Mine, ViewId::PressureControl);

    Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    Answer(testbed::Button::Yes);
    Channel().HoldAnswers(true);
    Retrieve(Window::Other);
    Apply(Window::Mine, L"2.5");
    HoldTheNextWritesAnswer();
    WorkIn(Window::Other);
    Channel().HoldAnswers(false);
    ASSERT_TRUE(testbed::PumpUntil([&] { return !IsWaiting() && Channel().HasWaitingAnswers(); }));
    EXPECT_EQ(Text(IDC_WINDOW), L"2.5") << "the read has ended, and the write is on its way";
    ReleaseAnswersAndTickBoth();

    EXPECT_THAT(CarriedWindows(), ElementsAre(kFirstWindows));
    EXPECT_EQ(Device().Get(Param::PARAMETER_PressureControlWindow), kShownBefore);
    EXPECT_EQ(RetryQuestions(), 1);
    for (const Window window : {Window::Mine, Window::Other}) {
        WorkIn(window);
        Settle();
        EXPECT_EQ(Text(IDC_WINDOW), L"1.5") << NameOf(window);
    }
}

// A line that goes down fails the request of each window: each page asks, once.
TEST_F(FailuresOfTwoWindows, ALineThatGoesDownFailsBoth)
{
    ShowIn(Window::Mine, ViewId::PressureControl);
    ShowIn(Window::Other, ViewId::PressureControl);

    Channel().HoldAnswers(true);
    Device().Inject({.kind = FaultKind::CommunicationError, .count = Fault::kAlways});
    Retrieve(Window::Mine);
    Retrieve(Window::Other);
    ReleaseAnswersAndTickBoth();
    Device().ClearFaults();

    EXPECT_EQ(RetryQuestions(), 2);
    for (const Window window : {Window::Mine, Window::Other}) {
        WorkIn(window);
        EXPECT_FALSE(IsEnabled(IDC_APPLY)) << NameOf(window);
    }
}

// The window whose write is refused has gone by the time the answer comes: nothing in the window left fails.
TEST_F(FailuresOfTwoWindows, ARefusalThatComesAfterItsWindowHasGoneFailsNothing)
{
    ShowIn(Window::Other, ViewId::PressureControl);
    ShowIn(Window::Mine, ViewId::PressureControl);
    Type(IDC_WINDOW, L"7");

    Channel().HoldAnswers(true);
    Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    Click(IDC_APPLY);
    TickWithoutWaiting();
    Host().Close();
    Retrieve(Window::Other);
    Channel().HoldAnswers(false);
    AwaitDtm();
    Tick(kTicksAfterwards);

    EXPECT_EQ(RetryQuestions(), 0);
    ExpectGoingOn(Window::Other);
    EXPECT_EQ(Device().Get(Param::PARAMETER_PressureControlWindow), kWindowBefore);
}

/// Work that no window asked for: the tag that the DTM reads when a control asks for a restart, and the frame's
/// download of the data set, whose first write the positioner refuses.
struct OwnWork {
    const char* name;
    std::optional<unsigned> command; ///< none: the first that the work sends
    std::function<void(test::CPageDriver&)> start;
};

void PrintTo(const OwnWork& work, std::ostream* out)
{
    *out << work.name;
}

const OwnWork kOwnWork[] = {
    {"TagRead", kReadList,
     [](test::CPageDriver& driver) { static_cast<void>(driver.Frame().SetItem(ItemName::kRestartGui)); }},
    {"Download", std::nullopt,
     [](test::CPageDriver& driver) {
         ASSERT_TRUE(driver.Frame().Ask(&IDtmOnlineParameter::DownloadRequest, L"download", L"FDT"));
     }},
};

class WorkOfNoWindow : public FailuresOfTwoWindows, public WithParamInterface<OwnWork> {};

TEST_P(WorkOfNoWindow, FailsNoPage)
{
    const OwnWork& work = GetParam();
    ShowIn(Window::Mine, ViewId::PressureControl);

    Channel().HoldAnswers(true);
    Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = work.command});
    work.start(*this);
    Retrieve(Window::Mine);
    Channel().HoldAnswers(false);
    AwaitDtm();
    Tick(kTicksAfterwards);

    EXPECT_EQ(RetryQuestions(), 0);
    ExpectGoingOn(Window::Mine);
}

INSTANTIATE_TEST_SUITE_P(Work, WorkOfNoWindow, ValuesIn(kOwnWork),
                         [](const TestParamInfo<OwnWork>& info) { return std::string(info.param.name); });

} // namespace
