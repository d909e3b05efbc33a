// A command that a window or the frame runs, alone or with the values that it gives, is done only when the positioner
// answers it with code 0. Any other answer fails the request, as it fails a write: the window hears why (551, or 550
// for a failed exchange), then that the request failed, and then of the end. What the run put in the model goes
// back out of it unless the positioner carried the command out, so that the model holds what the positioner holds.
#include "tests/system/ConnectedDtm.h"

#include <ostream>

namespace {

using namespace testing;
using testbed::FaultKind;
using testbed::RecordedNotification;
namespace Code = testbed::ResponseCode;

constexpr unsigned kReadPositionLimits = 172;
constexpr unsigned kWritePositionLimits = 173;
constexpr ParameterId kHighAlert = Param::POSA_Trvl_High_Alert;
constexpr double kPositioners = 95;
constexpr double kGiven = 20;
const std::wstring kGivenText = L"20";
constexpr std::uint8_t kUpdateFailure = 8; // a warning to the reads; the writes of the high alert do not know it
constexpr std::uint8_t kGarbled = 0x88;

std::wstring CommandIdentifier(unsigned number)
{
    return L"<CommandIdentifier commandNumber='" + std::to_wstring(number) + L"' commandTransaction='0'/>";
}

/// A write of the high alert, as given, with the command to run.
std::wstring GivenWithCommand(unsigned number)
{
    return L"<WriteSeveralParameterValues><Parameter id='" + std::to_wstring(kHighAlert) + L"' engineeringValue='" +
           kGivenText + L"'/>" + CommandIdentifier(number) + L"</WriteSeveralParameterValues>";
}

struct Case {
    const char* name;
    std::optional<testbed::Fault> fault;
    NotificationId why; ///< what every window is told first
    std::wstring whyText;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

/// A refusal of each class that the command's table gives, one that it does not know, and the failed exchanges.
const Case kCases[] = {
    {"Taken", std::nullopt, Notification::ResponseCode, LR"(responseCode="0" responseCodeType="0")"},
    {"WarningThatDidNothing", testbed::Fault{FaultKind::ResponseCode, Code::kInvalidSelection},
     Notification::ResponseCode, LR"(responseCode="2" responseCodeType="1")"},
    {"DataEntryError", testbed::Fault{FaultKind::ResponseCode, Code::kTooLarge}, Notification::ResponseCode,
     LR"(responseCode="3" responseCodeType="3")"},
    {"ProcessError", testbed::Fault{FaultKind::ResponseCode, Code::kWriteProtected}, Notification::ResponseCode,
     LR"(responseCode="7" responseCodeType="5")"},
    {"ModeError", testbed::Fault{FaultKind::ResponseCode, Code::kAccessRestricted}, Notification::ResponseCode,
     LR"(responseCode="16" responseCodeType="4")"},
    {"Busy", testbed::Fault{FaultKind::ResponseCode, Code::kBusy}, Notification::ResponseCode,
     LR"(responseCode="32" responseCodeType="6")"},
    {"NotImplemented", testbed::Fault{FaultKind::ResponseCode, Code::kNotImplemented}, Notification::ResponseCode,
     LR"(responseCode="64" responseCodeType="6")"},
    {"UnknownCode", testbed::Fault{FaultKind::ResponseCode, kUpdateFailure}, Notification::ResponseCode,
     LR"(responseCode="8" responseCodeType="")"},
    {"Garbled", testbed::Fault{FaultKind::CommunicationStatus, kGarbled}, Notification::CommunicationError, L"136"},
    {"LineFailure", testbed::Fault{FaultKind::CommunicationError}, Notification::CommunicationError, L""},
};

class CommandRuns : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.Set(kHighAlert, kPositioners);
        GoOnline();
        ASSERT_TRUE(RequestRead({kHighAlert}));
        Settle();
        ASSERT_EQ(ModelNumber(kHighAlert), kPositioners);
        ClearRecords();
    }

    /// What the window was told right before it heard that the request failed; nothing when it did not hear that.
    std::optional<RecordedNotification> ToldBeforeFailure(RequestNumber request) const
    {
        const auto& all = ui.All();
        const auto failed =
            std::ranges::find(all, RecordedNotification{Notification::RequestFailed, std::to_wstring(request)});
        if (failed == all.end() || failed == all.begin())
            return std::nullopt;
        return *(failed - 1);
    }
};

/// The window runs the command with what it put in the model, or gives the value with the command in one document.
enum class Asked { Run, WithValues };

class ARefusedCommandRun : public CommandRuns, public WithParamInterface<std::tuple<Case, Asked>> {};

TEST_P(ARefusedCommandRun, FailsAndGivesBackWhatItPut)
{
    const auto& [row, asked] = GetParam();
    if (row.fault) {
        testbed::Fault fault = *row.fault;
        fault.command = kWritePositionLimits;
        device.Inject(fault);
    }
    RequestNumber run = 0;
    if (asked == Asked::Run) {
        Put(kHighAlert, kGivenText);
        run = Numbered(RequestType::RunCommand, CommandIdentifier(kWritePositionLimits));
    } else {
        run = Numbered(RequestType::KeptWriteSeveralValues, GivenWithCommand(kWritePositionLimits));
    }
    Settle();

    EXPECT_THAT(ui.Texts(row.why), ElementsAre(HasSubstr(row.whyText)));
    if (!row.fault) {
        EXPECT_THAT(Ends({run}), ElementsAre(Told(Notification::RequestEnded, run)));
        EXPECT_EQ(device.Get(kHighAlert), kGiven);
        EXPECT_EQ(ModelNumber(kHighAlert), kGiven);
        if (asked == Asked::WithValues) {
            EXPECT_THAT(ui.Texts(Notification::WriteSeveralSucceeded), SizeIs(1));
        }
        return;
    }
    EXPECT_THAT(Ends({run}),
                ElementsAre(Told(Notification::RequestFailed, run), Told(Notification::RequestEnded, run)));
    const std::optional<RecordedNotification> why = ToldBeforeFailure(run);
    ASSERT_TRUE(why) << "the failure is told right after what says why";
    EXPECT_EQ(why->id, row.why);
    EXPECT_THAT(why->text, HasSubstr(row.whyText));
    EXPECT_EQ(device.Get(kHighAlert), kPositioners);
    EXPECT_EQ(ModelNumber(kHighAlert), kPositioners) << "the put is given back";
    if (asked == Asked::WithValues) {
        EXPECT_THAT(ui.Texts(Notification::WriteSeveralFailed), SizeIs(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ARefusedCommandRun, Combine(ValuesIn(kCases), Values(Asked::Run, Asked::WithValues)),
                         [](const TestParamInfo<std::tuple<Case, Asked>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Asked::Run ? "Run" : "WithValues");
                         });

// A command that the DTM does not know has no table of its codes, and the positioner, which does not know it either,
// refuses it as not implemented: the run fails all the same, after the 551 that gives the code without a meaning, and
// a value that it was given goes back out of the model.
class AnUnknownCommandRun : public CommandRuns, public WithParamInterface<Asked> {};

TEST_P(AnUnknownCommandRun, ThatThePositionerRefusesFailsAndGivesBackWhatItPut)
{
    constexpr unsigned kUnknownToBoth = 126;
    RequestNumber run = 0;
    if (GetParam() == Asked::Run) {
        run = Numbered(RequestType::RunCommand, CommandIdentifier(kUnknownToBoth));
    } else {
        run = Numbered(RequestType::KeptWriteSeveralValues, GivenWithCommand(kUnknownToBoth));
    }
    Settle();

    EXPECT_THAT(Ends({run}),
                ElementsAre(Told(Notification::RequestFailed, run), Told(Notification::RequestEnded, run)));
    const std::optional<RecordedNotification> why = ToldBeforeFailure(run);
    ASSERT_TRUE(why) << "the failure is told right after what says why";
    EXPECT_EQ(why->id, Notification::ResponseCode);
    EXPECT_THAT(why->text, HasSubstr(L"commandNumber=\"126\""));
    EXPECT_THAT(why->text, HasSubstr(LR"(responseCode="64" responseCodeType="")"));
    EXPECT_EQ(device.Get(kHighAlert), kPositioners);
    EXPECT_EQ(ModelNumber(kHighAlert), kPositioners) << "the put is given back";
    if (GetParam() == Asked::WithValues) {
        EXPECT_THAT(ui.Texts(Notification::WriteSeveralFailed), SizeIs(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, AnUnknownCommandRun, Values(Asked::Run, Asked::WithValues),
                         [](const TestParamInfo<Asked>& info) {
                             return info.param == Asked::Run ? "Run" : "WithValues";
                         });

// A read that the positioner answers with a warning has carried nothing to the model: the run is told failed, as a
// read of the same parameter is, and the model keeps what it held; the same read answered with code 0 is done.
TEST_F(CommandRuns, AReadAnsweredWithAWarningBringsNothingAndFails)
{
    constexpr double kMoved = 90;
    device.Set(kHighAlert, kMoved);
    device.Inject({.kind = FaultKind::ResponseCode, .value = kUpdateFailure, .command = kReadPositionLimits});
    const RequestNumber warned = Numbered(RequestType::RunCommand, CommandIdentifier(kReadPositionLimits));
    Settle();
    EXPECT_THAT(Ends({warned}),
                ElementsAre(Told(Notification::RequestFailed, warned), Told(Notification::RequestEnded, warned)));
    const std::optional<RecordedNotification> why = ToldBeforeFailure(warned);
    ASSERT_TRUE(why);
    EXPECT_THAT(why->text, HasSubstr(LR"(responseCode="8" responseCodeType="1")"));
    EXPECT_EQ(ModelNumber(kHighAlert), kPositioners);

    const RequestNumber read = Numbered(RequestType::RunCommand, CommandIdentifier(kReadPositionLimits));
    Settle();
    EXPECT_THAT(Ends({read}), ElementsAre(Told(Notification::RequestEnded, read)));
    EXPECT_EQ(ModelNumber(kHighAlert), kMoved);
}

} // namespace
