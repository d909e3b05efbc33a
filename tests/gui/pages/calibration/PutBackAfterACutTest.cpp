// A calibration page left while it has the positioner out of its normal service, whose write to put it back is lost
// with a broken connection: the positioner is back in normal service as soon as the DTM has connected again, on
// whatever page the control then shows; where no connection comes back the user is told so once, and never twice.
#include "common/ItemName.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/frame/Pump.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"
#include "tests/support/pages/LostLeave.h"

namespace {

using namespace testing;
using testbed::Button;
using testbed::Fault;
using testbed::FaultKind;

constexpr unsigned kWriteList = 201;
constexpr int kTicksToAsk = 40;
constexpr int kTicksToSettle = 20;
/// Long enough for the user to give up on the silence, and far shorter than a stroke calibration runs.
constexpr int kSilentTicks = 6;
constexpr int kNormalService = 0;

/// Where the user goes when leaving, and the page opened afterwards, whose reads are the next requests.
constexpr ViewId kElsewhere = ViewId::PressureControl;
constexpr ViewId kNextPage = ViewId::RampTest;

enum class PageKind { OutputCard, CommandInput, StrokeCalibration };

struct ChangedPage {
    const char* name;
    ViewId view;
    ParameterId changed; ///< the positioner's own variable that the page takes out of normal service
    const wchar_t* stillOnKey;
    PageKind kind;
};

constexpr ChangedPage kPages[] = {
    {"CommandInput", ViewId::AnalogInCalibration, Param::CmdConfig, L"CMDCAL_STILL_ON", PageKind::CommandInput},
    {"OutputCard1", ViewId::AnalogOutCalibration, Param::MfcOOS1, L"AOCARD1_STILL_OUT", PageKind::OutputCard},
    {"OutputCard2", ViewId::AnalogOut2Calibration, Param::MfcOOS2, L"AOCARD2_STILL_OUT", PageKind::OutputCard},
    {"StrokeCalibration", ViewId::StrokeCalibration, Param::CalibrationState, L"STROKECAL_STILL_ON",
     PageKind::StrokeCalibration},
};

enum class Sequence {
    LeftWhileSilent, ///< the write goes out to a silent positioner, and the channel then drops the connection
    WriteCut,        ///< the connection drops at the write, and the user declines to retry
    BusyThenCut,     ///< the positioner answers busy each time the DTM tries, and the connection then drops
};

enum class Afterwards {
    ConnectionBack, ///< the next request connects, and the positioner answers
    NoConnection,   ///< every connect fails
    DeviceMute,     ///< the next request connects, but the positioner stays silent until the channel gives up again
};

using Case = std::tuple<ChangedPage, Sequence, Afterwards>;

std::string NameOf(const TestParamInfo<Case>& info)
{
    const auto& [page, sequence, afterwards] = info.param;
    constexpr const char* kSequences[] = {"LeftWhileSilent", "WriteCut", "BusyThenCut"};
    constexpr const char* kAfterwards[] = {"ConnectionBack", "NoConnection", "DeviceMute"};
    return std::string(page.name) + "_" + kSequences[static_cast<int>(sequence)] + "_" +
           kAfterwards[static_cast<int>(afterwards)];
}

/// As a frame does for a positioner that has both cards.
class WithBothCards : public test::CCalibrationPageDriver {
protected:
    WithBothCards()
    {
        for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2})
            Frame().SetItem(card);
        // A run that ends by itself ends in an error here, so that only a stop brings the state back to idle.
        Device().Behaviour<testbed::CStrokeCalibration>().EndRunsWith(testbed::CStrokeCalibration::Outcome::Failure,
                                                                      0x01);
        AwaitDtm();
    }

    long TimesTold(const wchar_t* key) const { return std::ranges::count(Dialogs(), TextOf(key)); }
    long RetryQuestions() const
    {
        return std::ranges::count_if(Dialogs(), [&](const std::wstring& text) { return IsRetryQuestion(text); });
    }
    long WritesOf(ParameterId id) { return std::ranges::count(Device().Writes(), id, &testbed::VariableWrite::id); }

    /// Breaks the connection off, and returns once the DTM knows.
    void DropConnection()
    {
        Channel().DropConnection();
        ASSERT_TRUE(testbed::PumpUntil([this] { return Frame().Status(L"state") != L"Online"; }));
    }

    /// The positioner answers busy each time that the DTM writes what the page owes it, until the DTM leaves it owed.
    void LeaveRefusedEveryTime()
    {
        Device().Inject(test::kBusyEveryWrite);
        LeavePage();
        AwaitDtm();
        Device().ClearFaults();
        Tick(kTicksToSettle);
    }

    /// The user declines, as the frame does by default.
    void AwaitRetryDeclined()
    {
        TickUntil([this] { return RetryQuestions() > 0; }, kTicksToAsk);
        Tick(kTicksToSettle);
    }
};

class PutBackAfterACut : public TestWithParam<Case>, public WithBothCards {
protected:
    const ChangedPage& ThePage() const { return std::get<0>(GetParam()); }
    bool IsInNormalService() { return Device().GetInt(ThePage().changed) == kNormalService; }
    long TimesTold() const { return WithBothCards::TimesTold(ThePage().stillOnKey); }

    void TakeOutOfNormalService()
    {
        Show(ThePage().view);
        if (ThePage().kind == PageKind::StrokeCalibration) {
            Answer(Button::Yes);
            Click(IDC_START);
            TickUntil([this] { return IsEnabled(IDC_ABORT); }, kTicksToAsk);
        } else {
            Type(IDC_INITIALS, L"NEW");
            Press(IDC_START);
        }
        ASSERT_FALSE(IsInNormalService());
    }

    /// Leaves the connection broken, and no connect succeeds until `After` says so.
    void Cut(Sequence sequence)
    {
        switch (sequence) {
        case Sequence::LeftWhileSilent: {
            Device().Inject({.kind = FaultKind::Silence, .count = Fault::kAlways});
            const std::size_t before = Device().Exchanges().size();
            ShowWithoutTicks(kElsewhere);
            test::AwaitUnanswered(*this, before);
            TickSilently(kSilentTicks);
            Device().ClearFaults();
            // The reads of the page now shown wait behind the write: they are the next requests.
            return;
        }
        case Sequence::WriteCut:
            Channel().script.failConnects = true;
            Device().Inject({.kind = FaultKind::Abort, .command = kWriteList});
            LeavePage();
            AwaitRetryDeclined();
            return;
        case Sequence::BusyThenCut:
            LeaveRefusedEveryTime();
            Channel().script.failConnects = true;
            DropConnection();
            AwaitDtm();
            return;
        }
    }

    void After(Sequence sequence, Afterwards afterwards)
    {
        Channel().script.failConnects = afterwards == Afterwards::NoConnection;
        if (afterwards == Afterwards::DeviceMute)
            Device().Inject({.kind = FaultKind::Silence, .count = Fault::kAlways});
        const std::size_t connects = Channel().ConnectDocuments().size();
        const std::size_t exchanges = Device().Exchanges().size();
        // The write under way fails, and the reads queued behind it connect again at once.
        if (sequence == Sequence::LeftWhileSilent)
            Channel().DropConnection();
        else
            ShowWithoutTicks(kNextPage);
        if (afterwards == Afterwards::DeviceMute) {
            // The page shown next sends its reads on its first tick (after a silent leave they wait already), and the
            // DTM connects for them in its own time.
            TickSilently(1);
            Await([&] { return Channel().ConnectDocuments().size() > connects; }, "No request connected again");
            test::AwaitUnanswered(*this, exchanges);
            TickSilently(kSilentTicks);
            Channel().script.failConnects = true;
            Device().ClearFaults();
            ASSERT_TRUE(Channel().IsConnected());
            DropConnection();
        }
        AwaitDtm();
        Tick(kTicksToSettle);
        // The ticks' reads connect again, and what the control sends on hearing of it queues behind them.
        AwaitDtm();
    }
};

TEST_P(PutBackAfterACut, IsBackInNormalServiceOnceTheDtmIsOnlineAgainOrToldOnce)
{
    const auto& [page, sequence, afterwards] = GetParam();
    TakeOutOfNormalService();
    Cut(sequence);
    After(sequence, afterwards);

    if (afterwards != Afterwards::ConnectionBack) {
        EXPECT_FALSE(IsInNormalService());
        EXPECT_EQ(TimesTold(), 1);
        return;
    }
    EXPECT_TRUE(IsInNormalService());
    // Only a declined retry said that it may stay on; a write put back unseen needs no word.
    EXPECT_EQ(TimesTold(), sequence == Sequence::LeftWhileSilent ? 0 : 1);

    // Taken once, it is not written again at the next connection.
    Device().ClearRecords();
    DropConnection();
    ShowWithoutTicks(kElsewhere);
    AwaitDtm();
    Tick(kTicksToSettle);
    AwaitDtm();
    ASSERT_TRUE(Channel().IsConnected());
    EXPECT_EQ(WritesOf(page.changed), 0);
    EXPECT_TRUE(IsInNormalService());
}

INSTANTIATE_TEST_SUITE_P(Cuts, PutBackAfterACut,
                         Combine(ValuesIn(kPages),
                                 Values(Sequence::LeftWhileSilent, Sequence::WriteCut, Sequence::BusyThenCut),
                                 Values(Afterwards::ConnectionBack, Afterwards::NoConnection, Afterwards::DeviceMute)),
                         NameOf);

class PutBackAtRelease : public Test, public WithBothCards {};

// The DTM puts back what is left as it gives up the channel, and nothing is shown then; the control sends nothing
// more of it, even when the frame hands the channel over again.
TEST_F(PutBackAtRelease, TheDtmPutsBackWhatIsLeftAndTheControlSendsItNoMore)
{
    Show(ViewId::AnalogOutCalibration);
    Press(IDC_START);
    LeaveRefusedEveryTime();
    const long told = TimesTold(L"AOCARD1_STILL_OUT");
    ASSERT_EQ(Device().GetInt(Param::MfcOOS1), 1);

    Device().ClearRecords();
    const std::size_t dialogs = Dialogs().size();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_THAT(Device().Writes(), ElementsAre(test::Wrote(Param::MfcOOS1, kNormalService)));
    EXPECT_EQ(Dialogs().size(), dialogs);

    Device().ClearRecords();
    Connect();
    ShowWithoutTicks(kElsewhere);
    AwaitDtm();
    Tick(kTicksToSettle);
    EXPECT_EQ(WritesOf(Param::MfcOOS1), 0);
    EXPECT_EQ(TimesTold(L"AOCARD1_STILL_OUT"), told);
}

} // namespace
