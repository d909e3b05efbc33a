// A calibration page that has taken something of the positioner out of its normal service, an output card, the
// command input or the valve itself in a stroke calibration, and whose write to put it back is refused or lost, at
// its Abort or as it is left. The Abort is the page's own request, sent again when the user retries; what the page
// owes as it is left the DTM writes again itself, and where the positioner refuses it every time the user is told
// plainly what stays on. Never is it left so unnoticed.
#include "common/ItemName.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"
#include "tests/support/pages/LostLeave.h"
#include "tests/support/pages/OperationFaults.h"

#include <cstring>

namespace {

using namespace testing;
using testbed::Button;
using testbed::Fault;
using testbed::FaultKind;

constexpr unsigned kWriteList = 201;
/// Far more than asking, and the retry and the write that follow, need.
constexpr int kTicksToAsk = 40;
constexpr int kTicksToSettle = 20;

struct LeftPage {
    const char* name;
    ViewId view;
    ParameterId normalWhenZero; ///< what the page takes out of normal service
    const wchar_t* stillOnKey;
    bool isOutputCard;
};

constexpr LeftPage kPages[] = {
    {"OutputCard1", ViewId::AnalogOutCalibration, Param::MfcOOS1, L"AOCARD1_STILL_OUT", true},
    {"OutputCard2", ViewId::AnalogOut2Calibration, Param::MfcOOS2, L"AOCARD2_STILL_OUT", true},
    {"CommandInput", ViewId::AnalogInCalibration, Param::CmdConfig, L"CMDCAL_STILL_ON", false},
};

enum class Write { Abort, Leave };

struct Failure {
    const char* name;
    Fault fault;
    bool carriedOut; ///< the positioner took the write though the page never heard so
};

constexpr Fault kBusyWrite{
    .kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList};

constexpr Failure kFailures[] = {
    {"Busy", kBusyWrite, false},
    {"AnswerLost", {.kind = FaultKind::LostAnswer, .command = kWriteList}, true},
    {"ConnectionDropped", {.kind = FaultKind::Abort, .command = kWriteList}, false},
};

using Case = std::tuple<LeftPage, Write, Failure, bool>;

std::string NameOf(const TestParamInfo<Case>& info)
{
    const auto& [page, write, failure, retry] = info.param;
    return std::string(page.name) + (write == Write::Abort ? "_Abort_" : "_Leave_") + failure.name +
           (retry ? "_Retried" : "_Declined");
}

/// A failure of the write that the page owes as it is left, once, or each time that the DTM tries it.
using LeftCase = std::tuple<LeftPage, Failure>;

constexpr Failure kLeaveFailures[] = {
    kFailures[0],
    kFailures[1],
    kFailures[2],
    {"BusyEveryTime", test::kBusyEveryWrite, false},
};

std::string NameOfLeftCase(const TestParamInfo<LeftCase>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

/// What the user has been asked and told.
class WithDialogs : public test::CCalibrationPageDriver {
protected:
    bool WasTold(const wchar_t* key) const { return std::ranges::count(Dialogs(), TextOf(key)) > 0; }
    long RetryQuestions() const
    {
        return std::ranges::count_if(Dialogs(), [&](const std::wstring& text) { return IsRetryQuestion(text); });
    }
};

/// As a frame does for a positioner that has both cards.
class WithBothCards : public WithDialogs {
protected:
    WithBothCards()
    {
        for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2})
            Frame().SetItem(card);
        AwaitDtm();
    }
};

class LeftOutOfServiceAfterAll : public Test, public WithBothCards {};

class LeftOutOfService : public TestWithParam<Case>, public WithBothCards {
protected:
    const LeftPage& ThePage() const { return std::get<0>(GetParam()); }
    Write TheWrite() const { return std::get<1>(GetParam()); }
    const Failure& TheFailure() const { return std::get<2>(GetParam()); }
    bool Retried() const { return std::get<3>(GetParam()); }

    bool IsInNormalService() { return Device().GetInt(ThePage().normalWhenZero) == 0; }
    bool WasTold() const { return WithDialogs::WasTold(ThePage().stillOnKey); }

    /// Says on the page itself that the card or the calibration is still on, and offers Abort.
    void ExpectShownStillOn()
    {
        SavePicture(L"StillOn" + std::wstring(ThePage().name, ThePage().name + std::strlen(ThePage().name)));
        EXPECT_TRUE(IsEnabled(IDC_ABORT));
        EXPECT_FALSE(IsEnabled(IDC_START));
        if (ThePage().isOutputCard) {
            EXPECT_EQ(Text(IDC_SERVICE), TextOf(L"CAPTIONOUTOFSERVICE"));
            EXPECT_TRUE(IsEnabled(IDC_FINISH));
        } else {
            EXPECT_EQ(Text(IDC_INSTRUCTIONS), TextOf(L"CMDCAL_END_OWED"));
        }
    }

    /// The user's way back: the page's own Abort.
    void AbortOnThePage()
    {
        ASSERT_TRUE(IsEnabled(IDC_ABORT));
        Press(IDC_ABORT);
        // The page may take the card's value from a read that was under way for the answer to its Abort.
        AwaitDtm();
        EXPECT_TRUE(IsInNormalService());
        EXPECT_TRUE(IsEnabled(IDC_START));
        // A page that No had stopped runs again for its Abort, and no longer says that it has stopped.
        EXPECT_NE(Text(IDC_ALARM_DESCRIPTION), TextOf(L"PAGE_STOPPED"));
    }
};

TEST_P(LeftOutOfService, IsPutBackOnRetryOrToldPlainly)
{
    Show(ThePage().view);
    Type(IDC_INITIALS, L"NEW");
    Press(IDC_START);
    ASSERT_FALSE(IsInNormalService());

    if (Retried())
        Answer(Button::Yes);
    Device().Inject(TheFailure().fault);
    if (TheWrite() == Write::Abort)
        Click(IDC_ABORT);
    else
        ShowWithoutTicks(ThePage().isOutputCard ? ViewId::RampTest : ViewId::PartialStrokeTest);
    AwaitDtm();
    TickUntil([this] { return RetryQuestions() > 0; }, kTicksToAsk);
    Tick(kTicksToSettle);

    // A retry writes again, but the output card page's own reads the card afresh instead, as a page opened anew.
    if (Retried())
        EXPECT_TRUE(IsInNormalService() || (TheWrite() == Write::Abort && ThePage().isOutputCard));
    else
        EXPECT_EQ(IsInNormalService(), TheFailure().carriedOut);
    // Not knowing whether the write was taken, the user hears that it may not have been.
    EXPECT_EQ(WasTold(), TheWrite() == Write::Leave && !Retried());
    if (IsInNormalService())
        return;

    // A request after a dropped connection connects again, and the control starts again from the root: the page,
    // left so, has written again, and shows what it then finds.
    if (CurrentView() != ThePage().view)
        test::ShowAgain(*this, ThePage().view);
    if (!IsInNormalService())
        ExpectShownStillOn();
    if (IsEnabled(IDC_ABORT))
        AbortOnThePage();
    EXPECT_TRUE(IsInNormalService());
}

INSTANTIATE_TEST_SUITE_P(Writes, LeftOutOfService,
                         Combine(ValuesIn(kPages), Values(Write::Abort), ValuesIn(kFailures), Bool()), NameOf);

class LeftOutOfServiceAsLeft : public TestWithParam<LeftCase>, public WithBothCards {
protected:
    const LeftPage& ThePage() const { return std::get<0>(GetParam()); }
    bool IsInNormalService() { return Device().GetInt(ThePage().normalWhenZero) == 0; }
};

// The DTM writes again what the positioner did not take, with no question: a failure that passes leaves the positioner
// back in normal service unseen, and one that lasts is told of once.
TEST_P(LeftOutOfServiceAsLeft, IsPutBackByTheDtmOrToldPlainlyOnce)
{
    const auto& [page, failure] = GetParam();
    Show(page.view);
    Type(IDC_INITIALS, L"NEW");
    Press(IDC_START);
    ASSERT_FALSE(IsInNormalService());

    const bool lasts = failure.fault.count == Fault::kAlways;
    Device().Inject(failure.fault);
    ShowWithoutTicks(page.isOutputCard ? ViewId::RampTest : ViewId::PartialStrokeTest);
    AwaitDtm();
    Device().ClearFaults();
    Tick(kTicksToSettle);
    EXPECT_EQ(IsInNormalService(), !lasts);
    EXPECT_EQ(std::ranges::count(Dialogs(), TextOf(page.stillOnKey)), lasts ? 1 : 0);
    if (!lasts)
        return;

    // The page, shown again, finds the write still owed and looks after it itself.
    test::ShowAgain(*this, page.view);
    EXPECT_TRUE(IsEnabled(IDC_ABORT));
    Press(IDC_ABORT);
    AwaitDtm();
    EXPECT_TRUE(IsInNormalService());
}

INSTANTIATE_TEST_SUITE_P(Leave, LeftOutOfServiceAsLeft, Combine(ValuesIn(kPages), ValuesIn(kLeaveFailures)),
                         NameOfLeftCase);

// A stroke calibration left while it runs.

/// Far fewer than the run lasts, so that a run found stopped was stopped by the page.
constexpr int kTicksToAnswer = 2;

class LeftCalibrating : public TestWithParam<Failure>, public WithDialogs {
protected:
    testbed::CStrokeCalibration& Stroke() { return Device().Behaviour<testbed::CStrokeCalibration>(); }
    /// Stopped, at rest, and the valve back on its command.
    bool IsStopped()
    {
        return !Stroke().IsRunning() &&
               Device().GetInt(Param::CalibrationState) == testbed::CStrokeCalibration::kIdle &&
               !Device().TargetOverride().has_value();
    }
};

TEST_P(LeftCalibrating, IsStoppedByTheDtmOrToldPlainly)
{
    const Failure& failure = GetParam();
    Show(ViewId::StrokeCalibration);
    Answer(Button::Yes);
    Click(IDC_START);
    TickUntil([this] { return Stroke().IsRunning() && IsEnabled(IDC_ABORT); }, kTicksToAsk);

    const bool lasts = failure.fault.count == Fault::kAlways;
    Device().Inject(failure.fault);
    LeavePage();
    AwaitDtm();
    Device().ClearFaults();
    Tick(kTicksToAnswer);

    EXPECT_EQ(IsStopped(), !lasts);
    // Refused every time, the stop is owed, and the user hears that the run may go on.
    EXPECT_EQ(WasTold(L"STROKECAL_STILL_ON"), lasts);
    if (!lasts)
        return;

    // The way out that the user is told of: the calibration mode is still on, so closing the window stops the run.
    Host().Close();
    AwaitDtm();
    EXPECT_TRUE(IsStopped());
}

INSTANTIATE_TEST_SUITE_P(Leave, LeftCalibrating, ValuesIn(kLeaveFailures),
                         [](const TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// Busy at the Abort, whose retry is declined, and busy again as the page is left, whose retry is accepted.
TEST_F(LeftOutOfServiceAfterAll, ACardRefusedTwiceIsBackInServiceOnTheSecondRetry)
{
    Show(ViewId::AnalogOutCalibration);
    Press(IDC_START);
    Device().Inject(kBusyWrite);
    Click(IDC_ABORT);
    TickUntil([this] { return IsEnabled(IDC_FINISH); }, kTicksToAsk);
    EXPECT_EQ(Text(IDC_SERVICE), TextOf(L"CAPTIONOUTOFSERVICE"));
    EXPECT_TRUE(IsEnabled(IDC_ABORT));

    Answer(Button::Yes);
    Device().Inject(kBusyWrite);
    ShowWithoutTicks(ViewId::RampTest);
    AwaitDtm();
    // What the page asks on its ticks, the DTM sends in its own time.
    Tick(kTicksToSettle);
    AwaitDtm();
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);
}

// Until the positioner has taken the write, the DTM keeps the mode by which it puts the card back when the frame
// takes the channel.
TEST_F(LeftOutOfServiceAfterAll, AReleaseStillPutsBackACardWhoseWriteWasRefused)
{
    Show(ViewId::AnalogOutCalibration);
    Press(IDC_START);
    Device().Inject(test::kBusyEveryWrite);
    ShowWithoutTicks(ViewId::PressureControl);
    AwaitDtm();
    Device().ClearFaults();
    Tick(kTicksToSettle);
    ASSERT_EQ(Device().GetInt(Param::MfcOOS1), 1);

    Device().ClearRecords();
    Host().Close();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_THAT(Device().Writes(), ElementsAre(test::Wrote(Param::MfcOOS1, 0)));
}

} // namespace
