// Which documents of owed writes the DTM takes: only the writes that pages make, with values that the model's
// parameters can hold, in a document of bounded size. Anyone who holds the DTM can hand one.
#include "common/ItemName.h"
#include "common/OwedWriteKind.h"
#include "dtm/catalogues/CParameterInitializerCustom.h"
#include "dtm/core/COwedWriteRules.h"
#include "dtm/runtime/CBaseException.h"
#include "tests/dtm/device_model/parameters/ParameterFixture.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ErrorCode and not in the unnamed one below. A failed comparison of refusals then shows the
// code's number.
void PrintTo(ErrorCode code, std::ostream* out)
{
    *out << static_cast<int>(code);
}

namespace {

using namespace testing;

// What the pages hand as they are left, each as the page writes it.
const OwedWrite kStrokeStop{.values = {{Param::CalibrationState, L"0"}},
                            .modeKey = ItemName::kSetCalibration,
                            .modeValue = ItemName::kOff,
                            .stillOnKey = L"STROKECAL_STILL_ON"};
// Like the stroke's stop, this sets one parameter to 0 and asks for its mode to be switched off.
// Parameter, mode key and text belong together: with the text of another kind the same write is
// refused.
const OwedWrite kCommandInput{.values = {{Param::CmdConfig, L"0"}},
                              .modeKey = ItemName::kSetCmdCalibration,
                              .modeValue = ItemName::kOff,
                              .stillOnKey = L"CMDCAL_STILL_ON"};
const OwedWrite kOutputCard1{.values = {{Param::MfcOOS1, L"0"}},
                             .modeKey = ItemName::kSetOutputCardOutOfService,
                             .modeValue = ItemName::kOff,
                             .stillOnKey = L"AOCARD1_STILL_OUT"};
// It differs from the first card in the parameter, the mode key and the text. The refusal test
// puts this mode key into the first card's write to show that the two cards cannot be mixed.
const OwedWrite kOutputCard2{.values = {{Param::MfcOOS2, L"0"}},
                             .modeKey = ItemName::kSetOutputCard2OutOfService,
                             .modeValue = ItemName::kOff,
                             .stillOnKey = L"AOCARD2_STILL_OUT"};
// The DTM keeps no mode for it.
const OwedWrite kRecordingOn{.values = {{Param::EventTimelineConfig, L"1"}}, .stillOnKey = L"EVENTLOG_STILL_OFF"};
// A command as the page reads it, to the last of its digits.
const OwedWrite kHdrl{
    .values = {{Param::PARAMETER_CmdPctDigital, L"-9.87654321098765432"}, {Param::ControlEnable, L"1"}},
    .modeKey = ItemName::kSetHdrlOff,
    .stillOnKey = L"HDRL_STILL_ON",
    .told = true};

// The write is taken by value, so the shared constants stay as they are and calls can be nested:
// one call replaces the value at index 0, the next around it the value at index 1. An index beyond
// the values throws.
OwedWrite With(OwedWrite write, std::size_t value, const wchar_t* text)
{
    write.values.at(value).value = text;
    return write;
}

std::wstring Document(const std::vector<OwedWrite>& writes)
{
    return OwedWrite::Write(writes);
}

/// One write of the parameter, with an event recording's mode request and text.
std::wstring WriteOf(ParameterId id, const wchar_t* value)
{
    // All but the parameter and its value is as an event recording has it, so a refusal comes from
    // what the case passes in.
    return Document({{.values = {{id, value}}, .stillOnKey = L"EVENTLOG_STILL_OFF"}});
}

// Builds the document by hand, for elements that are malformed or too many. The element goes in as
// it is, unchecked; with a count of 1 it is merely wrapped in the root.
std::wstring Repeated(const std::wstring& element, std::size_t times)
{
    std::wstring document = L"<OwedWrites>";
    for (std::size_t time = 0; time < times; ++time)
        document += element;
    return document + L"</OwedWrites>";
}

// Reads documents against a model that holds the whole catalogue, since the rules look at the
// parameters' ranges and entries. The two helpers turn the outcome of a read into a value that a
// test can compare.
class OwedWriteRules : public ParameterFixture {
protected:
    OwedWriteRules() { CParameterInitializerCustom(memory).Initialize(); }

    /// The code of the refusal, or nothing for a document that is taken.
    std::optional<ErrorCode> Refusal(const std::wstring& document)
    {
        // Only CBaseException counts as a refusal. Any other exception leaves the helper and fails
        // the test, so the rules have to report even malformed XML as a CBaseException with a
        // code.
        try {
            static_cast<void>(rules.Read(document));
            return std::nullopt;
        } catch (const CBaseException& refusal) {
            // This check does not end the function, so the code is still returned and compared
            // when the description is empty.
            EXPECT_THAT(refusal.GetDescription(), Not(IsEmpty())) << "says why";
            return refusal.GetErrorCode();
        }
    }

    /// The writes of a document that is taken; a refusal fails the test, saying why.
    std::vector<OwedWrite> Taken(const std::wstring& document)
    {
        try {
            return rules.Read(document);
        } catch (const CBaseException& refusal) {
            // The failure has to be recorded here: the empty list returned next equals what the
            // test of the empty document expects, so a refusal of that document would otherwise
            // pass unnoticed.
            ADD_FAILURE() << PrintToString(refusal.GetDescription());
            return {};
        }
    }

    // Members are initialized before the constructor's body runs, so the rules receive the
    // registry before the catalogue is set up. They have to find the parameters when a document is
    // read, not when they are built.
    COwedWriteRules rules{registry};
};

// A page names its kind and gives only what the positioner had before; the rest comes from the one table, so what a
// page hands is what the DTM takes.
TEST_F(OwedWriteRules, TakeEachKindAsThePagesHandIt)
{
    using Id = OwedWriteKind::Id;
    // The source stands before the command here and after it in kHdrl. Both orders are taken, so
    // the rules do not depend on the order of a write's values.
    const std::vector<OwedWrite::Value> originals = {{Param::ControlEnable, L"1"},
                                                     {Param::PARAMETER_CmdPctDigital, L"-9.87654321098765432"}};
    // kHdrl cannot serve as the expected write, since it is marked as told and lists its values
    // the other way round.
    const OwedWrite hdrl{.values = originals, .modeKey = ItemName::kSetHdrlOff, .stillOnKey = L"HDRL_STILL_ON"};
    // What the page gives, and the whole write that has to come of it. The first four kinds give
    // nothing because their value is fixed; a recording and the HDRL originals depend on what the
    // positioner had before.
    const struct {
        Id kind;
        std::vector<OwedWrite::Value> given;
        OwedWrite handed;
    } kinds[] = {
        {Id::StrokeCalibration, {}, kStrokeStop},
        {Id::CommandInput, {}, kCommandInput},
        {Id::OutputCard1, {}, kOutputCard1},
        {Id::OutputCard2, {}, kOutputCard2},
        {Id::EventRecording, kRecordingOn.values, kRecordingOn},
        {Id::HdrlOriginals, originals, hdrl},
    };
    for (const auto& [id, given, handed] : kinds) {
        // Held by reference because its address is compared below: the kind recognized from the
        // finished write must be the same object, not an equal copy.
        const OwedWriteKind& kind = OwedWriteKind::Of(id);
        const OwedWrite write = kind.Owe(given);
        EXPECT_EQ(write, handed) << PrintToString(kind.name);
        EXPECT_EQ(OwedWriteKind::Of(write), &kind) << PrintToString(kind.name);
        // The last leg is the way through the document: written as XML, read by the rules and
        // compared with the write that went in.
        EXPECT_EQ(Taken(Document({write})), std::vector{write}) << PrintToString(kind.name);
    }
    // A stroke calibration's value is fixed, so handing it the two originals is a mistake of the
    // caller, answered by std::invalid_argument before there is any document to refuse.
    EXPECT_THROW(OwedWriteKind::Of(Id::StrokeCalibration).Owe(originals), std::invalid_argument)
        << "a value that the kind does not take from the page";
}

TEST_F(OwedWriteRules, TakeWhatThePagesHand)
{
    const std::vector<OwedWrite> everything = {kStrokeStop,  kCommandInput, kOutputCard1,
                                               kOutputCard2, kRecordingOn,  kHdrl};
    // One write of each kind that pages hand fits into one document, and the order is kept. Values
    // are compared as text, so the command must come back with all its digits, and 00 below as 00
    // and not as 0.
    EXPECT_EQ(Taken(Document(everything)), everything);
    OwedWrite recordingWithAModeValue = kRecordingOn;
    recordingWithAModeValue.modeValue = ItemName::kOff;
    // Each list is a document of its own. The first holds no write at all, which is taken and
    // gives an empty result.
    const std::vector<OwedWrite> others[] = {
        {},
        {With(kRecordingOn, 0, L"0")},             // recording was off before the history was read
        {recordingWithAModeValue},                 // which means nothing without a mode request
        {With(With(kHdrl, 0, L"110"), 1, L"255")}, // the top of the command's range, every source bit
        {With(With(kHdrl, 0, L"-10"), 1, L"0")},   // and the bottom
        {kHdrl, kStrokeStop},
        {With(kStrokeStop, 0, L"00")}, // the same number, which puts the positioner back as well
    };
    for (const std::vector<OwedWrite>& writes : others)
        EXPECT_EQ(Taken(Document(writes)), writes) << PrintToString(Document(writes));
}

// Three codes tell the stages apart: InvalidXmlFormat for a document of the wrong form or size,
// UnknownParameter for an identifier that the model lacks, such as 60000, and
// ParametersNotAccepted for a readable write that matches no kind that pages hand or holds a value
// that does not fit.
TEST_F(OwedWriteRules, RefuseWhatNoPageHands)
{
    const std::wstring aMillionDigits(1'000'000, L'7');
    // As raw text it can be repeated at will. At MostKept() + 1 copies the document is one write
    // over the limit, so the count itself is tested and not only the sheer size of 5,000.
    const std::wstring oneWrite = L"<Write mode='' modeValue='' stillOn='EVENTLOG_STILL_OFF'>"
                                  L"<Parameter id='628' value='1'/></Write>";
    const std::wstring oneParameter = L"<Parameter id='628' value='1'/>";
    // This write and those after it are accepted writes with one thing changed, so that each
    // refusal has a single cause.
    OwedWrite startingCalibration = kStrokeStop;
    startingCalibration.modeValue = ItemName::kOn;
    OwedWrite otherText = kCommandInput;
    otherText.stillOnKey = L"HDRL_STILL_ON";
    OwedWrite otherMode = kOutputCard1;
    otherMode.modeKey = ItemName::kSetOutputCard2OutOfService;
    OwedWrite halfTheOriginals = kHdrl;
    // Drops the source and leaves the command alone.
    halfTheOriginals.values.pop_back();
    OwedWrite commandTwice = kHdrl;
    // The write still has two values, but the source is missing. Counting the values would not
    // find this; each parameter has to be looked for.
    commandTwice.values[1] = commandTwice.values[0];

    // Several values lie just past a limit that the test above accepts: 110.5 against 110, and 256
    // against 255. The case with nan is there because it compares false with both ends of a range,
    // so a check for too small or too large alone would let it through. In the last case one bad
    // write refuses the whole document, the good one included.
    const struct {
        const char* what;
        std::wstring document;
        ErrorCode code;
    } cases[] = {
        {"no XML", L"<OwedWrites><Write>", ErrorCode::InvalidXmlFormat},
        {"another document", L"<ParameterList><Parameter id='628' value='1'/></ParameterList>",
         ErrorCode::InvalidXmlFormat},
        {"an element besides the writes", L"<OwedWrites><Note/></OwedWrites>", ErrorCode::InvalidXmlFormat},
        {"a parameter that is no number", Repeated(L"<Write><Parameter id='one' value='1'/></Write>", 1),
         ErrorCode::InvalidXmlFormat},
        {"a parameter beyond the identifiers",
         Repeated(L"<Write stillOn='EVENTLOG_STILL_OFF'><Parameter id='4294967295' value='1'/></Write>", 1),
         ErrorCode::InvalidXmlFormat},
        {"a value of a million digits", WriteOf(Param::EventTimelineConfig, aMillionDigits.c_str()),
         ErrorCode::InvalidXmlFormat},
        {"5,000 writes of one parameter", Repeated(oneWrite, 5000), ErrorCode::InvalidXmlFormat},
        {"more writes than the DTM ever keeps, however short", Repeated(oneWrite, OwedWriteKind::MostKept() + 1),
         ErrorCode::InvalidXmlFormat},
        {"a write of more parameters than any kind",
         Repeated(L"<Write>" + oneParameter + oneParameter + oneParameter + L"</Write>", 1),
         ErrorCode::InvalidXmlFormat},
        {"a parameter that the model lacks", WriteOf(60000, L"1"), ErrorCode::UnknownParameter},
        {"a parameter that no page owes", WriteOf(Param::tag, L"VALVE"), ErrorCode::ParametersNotAccepted},
        {"two writes of one kind", Document({kRecordingOn, With(kRecordingOn, 0, L"0")}),
         ErrorCode::ParametersNotAccepted},
        {"a mode request that starts the mode", Document({startingCalibration}), ErrorCode::ParametersNotAccepted},
        {"another page's mode", Document({otherMode}), ErrorCode::ParametersNotAccepted},
        {"another page's text", Document({otherText}), ErrorCode::ParametersNotAccepted},
        {"half of the originals", Document({halfTheOriginals}), ErrorCode::ParametersNotAccepted},
        {"one of them twice", Document({commandTwice}), ErrorCode::ParametersNotAccepted},
        {"a word for a number", Document({With(kHdrl, 0, L"one")}), ErrorCode::ParametersNotAccepted},
        {"a command beyond its range", Document({With(kHdrl, 0, L"110.5")}), ErrorCode::ParametersNotAccepted},
        {"a command that is no number at all", Document({With(kHdrl, 0, L"nan")}), ErrorCode::ParametersNotAccepted},
        {"a command source beyond its bits", Document({With(kHdrl, 1, L"256")}), ErrorCode::ParametersNotAccepted},
        {"a state that is no entry", Document({With(kStrokeStop, 0, L"7")}), ErrorCode::ParametersNotAccepted},
        {"a state that starts a stroke", Document({With(kStrokeStop, 0, L"1")}), ErrorCode::ParametersNotAccepted},
        {"a card left out of service", Document({With(kOutputCard2, 0, L"1")}), ErrorCode::ParametersNotAccepted},
        {"a flag that clears the history", Document({With(kRecordingOn, 0, L"2")}), ErrorCode::ParametersNotAccepted},
        // The stop that a page owes does not carry a refused write through.
        {"the trending that the DTM puts back itself", Document({OwedWriteKind::Of(OwedWriteKind::Id::Trending).Owe()}),
         ErrorCode::ParametersNotAccepted},
        {"the signature test that the DTM puts back itself",
         Document({OwedWriteKind::Of(OwedWriteKind::Id::Signature).Owe()}), ErrorCode::ParametersNotAccepted},
        {"a good write beside a bad one", Document({kStrokeStop, With(kHdrl, 0, L"one")}),
         ErrorCode::ParametersNotAccepted},
    };
    // A copy of the working values, taken before the first document is read, so that the
    // comparison at the end has the old state.
    const CBinaryBuffer before = memory.GetBuffer(EBuffer::Working);
    // A document that is taken gives an empty optional, which equals no code, so a wrongly
    // accepted case fails under its name.
    for (const auto& [what, document, code] : cases)
        EXPECT_EQ(Refusal(document), code) << what;
    // Checked once after all the cases: trying a value against its parameter must leave nothing
    // behind, even where a good value was read before the bad one.
    EXPECT_TRUE(memory.GetBuffer(EBuffer::Working).IsEqual(before)) << "a check changes no value of the model";
}

} // namespace
