// Each calibration cut off at each kind of its steps: by a broken connection, a silent positioner, or the frame
// letting go of the DTM with the channel still up.
#include "common/ItemName.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/positioner/CCalibrationRecords.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"
#include "tests/support/pages/OperationFaults.h"

namespace {

using namespace testing;
using test::Cut;
using test::OperationStep;
using testbed::Button;

// The commands by which the steps are known.
constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;
constexpr unsigned kReadStatusBlock = 174;
constexpr unsigned kWriteRecord = 187;

enum Record { kStrokeRecord = 1, kInputRecord = 5, kOutputRecord = 6 };

// Runs one calibration step against one kind of cut. A step is known by its command and by how
// many requests of that command go through first: in the analog input suite, kWriteList with a
// skip of 2 is the third list write, the one that takes the span. Derived classes bring the user's
// actions up to the step; the checks of the recovery are shared.
class CalibrationFaults : public TestWithParam<test::FaultCase>, public test::CCalibrationPageDriver {
protected:
    const OperationStep& Step() const { return std::get<0>(GetParam()); }
    Cut TheCut() const { return std::get<1>(GetParam()); }
    bool IsRelease() const { return test::IsRelease(TheCut()); }
    /// The positioner has carried out the step, though the page never heard so.
    bool Done(unsigned command) const { return TheCut() == Cut::LostAnswer && Step().command == command; }

    testbed::CStrokeCalibration& Stroke() { return Device().Behaviour<testbed::CStrokeCalibration>(); }
    std::wstring RecordOf(Record record) { return Device().Behaviour<testbed::CCalibrationRecords>().Record(record); }

    // Looks at the marks of the stroke, input and output card calibrations whichever one was run,
    // so that anything left on by any of them fails the case.
    void ExpectNormalService()
    {
        EXPECT_FALSE(Stroke().IsRunning());
        EXPECT_FALSE(Device().TargetOverride().has_value());
        EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
        EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
        EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);
    }

    /// A cut leaves the user with the navigation, and once the connection is back, leaving the page leaves the
    /// positioner in normal service and the page can be shown again. A release leaves it so at once.
    void ExpectRecovery(ViewId view)
    {
        if (IsRelease())
            return ExpectNormalService();
        EXPECT_TRUE(IsNavigationShown());
        // The faults must go before the page is left, or the writes by which it puts the
        // positioner back could be cut off too.
        Device().ClearFaults();
        LeavePage();
        ExpectNormalService();
        test::ShowAgain(*this, view);
    }
};

// Stroke calibration

class StrokeCalibrationFaults : public CalibrationFaults {
protected:
    // The text the record holds before any run; its initials differ from NEW, so a record written
    // too soon is noticed.
    static constexpr const wchar_t* kCommissioned = L"12/15/2025 10:12:40 JDL";

    void StartRun()
    {
        Type(IDC_INITIALS, L"NEW");
        Answer(Button::Yes);
        Click(IDC_START);
    }

    /// The abort's step needs a run to abort.
    void Start()
    {
        StartRun();
        // Entering the mode is the first list write and the abort's is the second, which is why a
        // skip of 1 marks this step. The run must be going before Abort is clicked.
        if (Step().command == kWriteList && Step().skip == 1) {
            TickUntil([this] { return IsEnabled(IDC_ABORT) && Stroke().IsRunning(); });
            Tick(2);
            Click(IDC_ABORT);
        }
    }
};

TEST_P(StrokeCalibrationFaults, ReportNothingFalseAndLeaveNoCalibrationRunning)
{
    Show(ViewId::StrokeCalibration);
    // Success is judged from the status block, and shown from then on.
    const bool judged = Step().command == kWriteRecord;
    test::Strike(
        *this, Step(), TheCut(), [this] { Start(); },
        [&] {
            if (!judged) {
                EXPECT_NE(Text(IDC_STATE), TextOf(L"SUCCESSCAL"));
            }
        });
    // Whoever ends the run at a release, the positioner is told so.
    if (IsRelease() && Step().name == std::string_view("following the run")) {
        EXPECT_THAT(Device().Writes(), Contains(test::Wrote(Param::CalibrationState, 0)));
    }
    // With the answer to the record's write lost, the positioner already holds the new text, so
    // the old one is expected only in the other cases.
    if (!IsRelease() && !Done(kWriteRecord)) {
        EXPECT_EQ(RecordOf(kStrokeRecord), kCommissioned);
        EXPECT_EQ(Text(IDC_LAST_BY), L"JDL");
    }
    ExpectRecovery(ViewId::StrokeCalibration);
    if (IsRelease())
        return;

    StartRun();
    // Waits for the run to begin before waiting for its end; the second condition alone would hold
    // at once, before the run has started.
    TickUntil([this] { return Stroke().IsRunning(); }, test::kTicksToAStep);
    TickUntil([this] { return !Stroke().IsRunning(); }, test::kTicksToAStep);
    Settle();
    EXPECT_EQ(Text(IDC_STATE), TextOf(L"SUCCESSCAL"));
    EXPECT_EQ(Text(IDC_LAST_BY), L"NEW");
    ExpectNormalService();
}

// The skip of 4 lets four list reads pass, so that the cut falls while the page is following the
// run.
INSTANTIATE_TEST_SUITE_P(Steps, StrokeCalibrationFaults,
                         Combine(Values(OperationStep{"into calibration mode", kWriteList},
                                        OperationStep{"following the run", kReadList, 4},
                                        OperationStep{"reading the outcome", kReadStatusBlock},
                                        OperationStep{"writing the record", kWriteRecord},
                                        OperationStep{"ending the mode on abort", kWriteList, 1}),
                                 ValuesIn(test::kEveryCut)),
                         test::NameOfCase);

// Analog input calibration

class AnalogInputCalibrationFaults : public CalibrationFaults {
protected:
    static constexpr const wchar_t* kCommissioned = L"12/15/2025 10:31:05 JDL";

    // Sets the loop current, which must be there before Accept takes it: 4 for the zero, 20 for
    // the span.
    void Signal(double milliamperes) { Device().Set(Param::PARAMETER_Loop_Current, milliamperes); }
    /// Up to the user's action that leads to the step: the actions before it are answered, the last one is not.
    void Run()
    {
        // Each return leaves its click unanswered for the cut to strike. For "taking the span"
        // that means: start answered, zero accepted at 4, signal at 20, then a bare click on
        // Accept. Going back in service and writing the record both come from the third Accept, so
        // they need no branch and run through to the end.
        const std::string_view step = Step().name;
        Type(IDC_INITIALS, L"NEW");
        if (step == "out of service")
            return Click(IDC_START);
        Press(IDC_START);
        if (step == "back in service on abort")
            return Click(IDC_ABORT);
        Signal(4);
        // One click leads to both steps: the zero is written and the errors are read, and the
        // step's command decides which of the two is cut.
        if (step == "taking the zero" || step == "reading the errors")
            return Click(IDC_ACCEPT);
        Press(IDC_ACCEPT);
        Signal(20);
        if (step == "taking the span")
            return Click(IDC_ACCEPT);
        Press(IDC_ACCEPT);
        Click(IDC_ACCEPT);
    }
};

TEST_P(AnalogInputCalibrationFaults, ReportNothingFalseAndLeaveTheInputInService)
{
    Show(ViewId::AnalogInCalibration);
    test::Strike(
        *this, Step(), TheCut(), [this] { Run(); },
        [this] { EXPECT_NE(Text(IDC_INSTRUCTIONS), TextOf(L"SUCCESSCAL")); });
    if (!IsRelease()) {
        EXPECT_NE(Text(IDC_INSTRUCTIONS), TextOf(L"SUCCESSCAL"));
        if (!Done(kWriteRecord)) {
            EXPECT_EQ(RecordOf(kInputRecord), kCommissioned);
        }
        // Checked even where the record was written: without the answer the page must go on naming
        // the last calibration it knows of.
        EXPECT_EQ(Text(IDC_LAST_BY), L"JDL");
    }
    ExpectRecovery(ViewId::AnalogInCalibration);
    if (IsRelease())
        return;

    Device().ClearRecords();
    Type(IDC_INITIALS, L"NEW");
    Press(IDC_START);
    Signal(4);
    Press(IDC_ACCEPT);
    Signal(20);
    Press(IDC_ACCEPT);
    Press(IDC_ACCEPT);
    EXPECT_EQ(Text(IDC_INSTRUCTIONS), TextOf(L"SUCCESSCAL"));
    EXPECT_EQ(Text(IDC_LAST_BY), L"NEW");
    ExpectNormalService();
}

// The list writes count from the start: 0 out of service, 1 zero, 2 span, 3 back in service. An
// abort straight after Start makes the return to service number 1 instead.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnalogInputCalibrationFaults,
    Combine(Values(OperationStep{"out of service", kWriteList}, OperationStep{"taking the zero", kWriteList, 1},
                   OperationStep{"reading the errors", kReadStatusBlock},
                   OperationStep{"taking the span", kWriteList, 2}, OperationStep{"back in service", kWriteList, 3},
                   OperationStep{"writing the record", kWriteRecord},
                   OperationStep{"back in service on abort", kWriteList, 1}),
            ValuesIn(test::kEveryCut)),
    test::NameOfCase);

// Analog output calibration

class AnalogOutputCalibrationFaults : public CalibrationFaults {
protected:
    static constexpr const wchar_t* kCommissioned = L"12/15/2025 10:47:52 MKR";

    AnalogOutputCalibrationFaults()
    {
        Frame().SetItem(ItemName::kAddAo);
        AwaitDtm();
    }

    /// Start, then Finish or Abort as the step wants; Finish stores the counts and then the initials.
    void Run()
    {
        Type(IDC_INITIALS, L"NEW");
        Click(IDC_START);
        if (Step().skip == 0)
            return;
        // Finish is enabled only once the page has the card out of service, so this waits out the
        // start.
        TickUntil([this] { return IsEnabled(IDC_FINISH); });
        // Storing the counts and going back on abort have the same command and skip, so only the
        // name tells them apart.
        Click(Step().name == std::string_view("back in service on abort") ? IDC_ABORT : IDC_FINISH);
    }
};

TEST_P(AnalogOutputCalibrationFaults, ReportNothingFalseAndLeaveTheCardInService)
{
    Show(ViewId::AnalogOutCalibration);
    test::Strike(*this, Step(), TheCut(), [this] { Run(); });
    if (!IsRelease()) {
        // Here the initials go out by kWriteList, as do the other steps, so Done(kWriteList) could
        // not tell them apart; the skip of 2 does.
        if (!(TheCut() == Cut::LostAnswer && Step().skip == 2)) {
            EXPECT_EQ(RecordOf(kOutputRecord), kCommissioned);
        }
        EXPECT_EQ(Text(IDC_LAST_BY), L"MKR");
    }
    ExpectRecovery(ViewId::AnalogOutCalibration);
    if (IsRelease())
        return;

    Type(IDC_INITIALS, L"NEW");
    Press(IDC_START);
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 1);
    Press(IDC_FINISH);
    EXPECT_EQ(Text(IDC_LAST_BY), L"NEW");
    ExpectNormalService();
}

INSTANTIATE_TEST_SUITE_P(Steps, AnalogOutputCalibrationFaults,
                         Combine(Values(OperationStep{"out of service", kWriteList},
                                        OperationStep{"storing the counts", kWriteList, 1},
                                        OperationStep{"writing the initials", kWriteList, 2},
                                        OperationStep{"back in service on abort", kWriteList, 1}),
                                 ValuesIn(test::kEveryCut)),
                         test::NameOfCase);

// Zero-supply calibration

class ZeroSupplyFaults : public CalibrationFaults {};

TEST_P(ZeroSupplyFaults, ClaimNothingAndCaptureOnceTheConnectionIsBack)
{
    constexpr int kCountAtNoPressure = 6500;
    Device().Valve().properties.supplyPsi = 0;
    Show(ViewId::ZeroSupplyCalibration);
    Tick(2);
    // Set after the page is shown, so that a count of 6500 found later comes from a capture.
    Device().Set(Param::PsAdc16Cnt0Psi, 0);
    test::Strike(*this, Step(), TheCut(), [this] { Click(IDC_CAPTURE); });
    if (IsRelease())
        return ExpectNormalService();
    // A lost answer means the capture was carried out, so the device has 6500 already; after the
    // other cuts it still has 0. Either way the page has heard of no capture and keeps Finish
    // disabled.
    EXPECT_FALSE(IsEnabled(IDC_FINISH));
    EXPECT_EQ(Device().GetInt(Param::PsAdc16Cnt0Psi), Done(kWriteList) ? kCountAtNoPressure : 0);

    ExpectRecovery(ViewId::ZeroSupplyCalibration);
    Tick(2);
    Press(IDC_CAPTURE);
    EXPECT_TRUE(IsEnabled(IDC_FINISH));
    EXPECT_EQ(Device().GetInt(Param::PsAdc16Cnt0Psi), kCountAtNoPressure);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZeroSupplyFaults,
                         Combine(Values(OperationStep{"capturing the zero", kWriteList}), ValuesIn(test::kEveryCut)),
                         test::NameOfCase);

} // namespace
