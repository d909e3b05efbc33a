// Anyone who holds the DTM can hand it writes that a closed window still owed the positioner. The DTM sends and keeps
// only those that a page makes, with values that the parameters can hold; any other document is refused whole, with a
// failed call and an error in the trace, and nothing of it reaches the positioner, then or at a later connection, nor
// a window that opens later.
#include "common/ItemName.h"
#include "common/OwedWrite.h"
#include "tests/system/ConnectedDtm.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr unsigned kWriteCommand = 201;
constexpr double kRecordingOff = 0;
constexpr double kRecordingOn = 1;

std::wstring RecordingWrite(const std::wstring& value)
{
    return OwedWrite::Write({{.values = {{Param::EventTimelineConfig, value}},
                              .modeValue = ItemName::kOff, // as the page names none
                              .stillOnKey = L"EVENTLOG_STILL_OFF"}});
}

class HandedOwedWrites : public ConnectedDtm {
protected:
    HRESULT Hand(const std::wstring& document, VARIANT_BOOL& handled)
    {
        handled = VARIANT_TRUE;
        return frame.As<IDTMBaseServices>()->SetItem(com::Bstr(ItemName::kHandOwedWrites), com::Variant(document),
                                                     &handled);
    }

    /// What the DTM keeps, as a window that opens learns it.
    std::vector<OwedWrite> Kept()
    {
        com::Variant document;
        com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
        return OwedWrite::Read(document.Str());
    }
};

TEST_F(HandedOwedWrites, ADocumentThatNoPageWritesIsRefusedAndNothingOfItGoesOutOrStays)
{
    const std::wstring aMillionDigits(1'000'000, L'7');
    std::wstring fiveThousand = L"<OwedWrites>";
    for (int write = 0; write < 5000; ++write)
        fiveThousand += L"<Write stillOn='EVENTLOG_STILL_OFF'><Parameter id='628' value='1'/></Write>";
    fiveThousand += L"</OwedWrites>";
    const std::wstring commandAsAWord =
        OwedWrite::Write({{.values = {{Param::PARAMETER_CmdPctDigital, L"one"}, {Param::ControlEnable, L"0"}},
                           .modeKey = ItemName::kSetHdrlOff,
                           .stillOnKey = L"HDRL_STILL_ON"}});
    const std::wstring unknown = OwedWrite::Write({{.values = {{60000, L"1"}}, .stillOnKey = L"EVENTLOG_STILL_OFF"}});
    const std::wstring startsAStroke = OwedWrite::Write({{.values = {{Param::CalibrationState, L"1"}},
                                                          .modeKey = ItemName::kSetCalibration,
                                                          .modeValue = ItemName::kOff,
                                                          .stillOnKey = L"STROKECAL_STILL_ON"}});
    const struct {
        const char* what;
        std::wstring document;
        unsigned code;
        const char* why; ///< in the error trace
    } cases[] = {
        {"a word for a number", commandAsAWord, 541, "cannot hold \"one\""},
        {"a parameter that the DTM lacks", unknown, 560, "60000"},
        {"a state that starts a stroke", startsAStroke, 541, "does not put CalibrationState back"},
        {"a value of a million digits", RecordingWrite(aMillionDigits), 526, "longer than 4096 characters"},
        {"5,000 writes of one parameter", fiveThousand, 526, "longer than 4096 characters"},
        {"not a document", L"one", 526, "Not a document of owed writes"},
    };
    GoOnline();
    device.Set(Param::EventTimelineConfig, kRecordingOff);
    for (const auto& [what, document, code, why] : cases) {
        VARIANT_BOOL handled = VARIANT_TRUE;
        EXPECT_EQ(Hand(document, handled), MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, code)) << what;
        EXPECT_EQ(handled, VARIANT_FALSE) << what;
        EXPECT_TRUE(trace.HasError(why)) << what;
    }
    Settle();
    EXPECT_THAT(Commands(), Not(Contains(kWriteCommand)));
    EXPECT_THAT(Kept(), IsEmpty());

    ASSERT_TRUE(frame.Disconnect());
    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(RequestRead({Param::tag}));
    Settle();
    EXPECT_THAT(Commands(), Not(Contains(kWriteCommand)));
    EXPECT_EQ(device.Get(Param::EventTimelineConfig), kRecordingOff);

    // What a page hands goes the same way, and out.
    device.ClearRecords();
    VARIANT_BOOL handled = VARIANT_FALSE;
    ASSERT_EQ(Hand(RecordingWrite(L"1"), handled), S_OK);
    EXPECT_EQ(handled, VARIANT_TRUE);
    Settle();
    EXPECT_THAT(device.Writes(), ElementsAre(testbed::VariableWrite{Param::EventTimelineConfig, kRecordingOn}));
}

} // namespace
