#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/common/CStepMachine.h"
#include "gui/pages/common/CVariableList.h"
#include "gui/pages/transfer/CConfigUpDownIds.h"
#include "platform/widgets/grid/CGridModel.h"
#include "tests/support/DeviceModes.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/DataSet.h"

#include <array>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>

namespace {

using namespace testing;
using test::Wrote;

// Two settings, a read-only measurement, a command, the actuator maker, the message, and the curve selection, which
// brings the 42 points of the custom curve.
constexpr const char* kList = "// test list\n"
                              "59 104 -327.68 327.67 RW\n"
                              "60 105 -327.68 327.67 RW\n"
                              "1 13 -327.68 327.67 R\n"
                              "4 96 -10 110 R\n"
                              "228 162 0 255 RW\n"
                              "235 47 0 0 RW\n"
                              "167 840 0 255 RW\n";
constexpr int kListedRows = 7;
constexpr int kCurveRows = 42;
constexpr unsigned kWriteList = 201;

class ConfigurationTransferPage : public Test, public test::CPageDriver {
protected:
    explicit ConfigurationTransferPage(const test::DriverOptions& options = {}) : CPageDriver(options)
    {
        std::ofstream(test::InstallFolder() / L"varnum.txt") << kList;
        SetUp(12.34, -1.5, 2, L"FIRST VALVE", 0.25);
    }

    /// The curve's outputs rise by `curve` a point, its inputs by `inputs`.
    void SetUp(double upper, double lower, int maker, const wchar_t* message, double curve, int selection = 1,
               double inputs = 5)
    {
        Device().Set(Param::PARAMETER_TightShutoffUpr, upper);
        Device().Set(Param::PARAMETER_TightShutoffLwr, lower);
        Device().Set(Param::ACT_Manufact_Id, maker);
        Device().SetText(Param::message, message);
        Device().Set(Param::CharacterizationCurveSelect, selection);
        for (ParameterId id = Param::CurveCstY_0; id <= Param::CurveCstY_20; ++id)
            Device().Set(id, curve * (id - Param::CurveCstY_0));
        for (ParameterId id = Param::CurveCstX_00; id <= Param::CurveCstX_99; ++id)
            Device().Set(id, inputs * (id - Param::CurveCstX_00));
    }

    void AllowDialogs()
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        AwaitDtm();
    }

    std::wstring Cell(int row, int column) const
    {
        return widgets::Inspect<widgets::GridCellState>(Item(IDC_VARIABLES).Handle(), column, row)->text;
    }
    int Rows() const { return widgets::Inspect<widgets::GridState>(Item(IDC_VARIABLES).Handle())->rowCount; }
    std::vector<std::wstring> ShownValues() const
    {
        std::vector<std::wstring> values;
        for (int row = 1; row < Rows(); ++row)
            values.push_back(Cell(row, 2));
        return values;
    }
    /// The description that the grid shows for the variable of that number.
    std::wstring LabelOf(const wchar_t* number) const
    {
        for (int row = 1; row < Rows(); ++row)
            if (Cell(row, 0) == number)
                return Cell(row, 1);
        return L"no row " + std::wstring(number);
    }

    static auto WroteParameter(ParameterId id) { return Field("id", &testbed::VariableWrite::id, id); }
};

TEST_F(ConfigurationTransferPage, CopiesTheSettingsOfOneDeviceExactlyToAnotherAndNothingElse)
{
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_EQ(Rows(), 1 + kListedRows + kCurveRows);
    EXPECT_FALSE(::GetWindowLongW(Item(IDC_VARIABLES).Handle(), GWL_STYLE) & WS_HSCROLL)
        << "the columns fill the list and go no further";
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Cell(1, 2), L"12.3");
    EXPECT_EQ(Cell(6, 2), L"FIRST VALVE");
    EXPECT_EQ(Cell(8, 2), L"0");
    EXPECT_EQ(Cell(9, 2), L"0.3");
    EXPECT_EQ(Cell(kListedRows + kCurveRows, 2), L"100");
    EXPECT_THAT(Device().Writes(), IsEmpty());
    Tick();
    SavePicture(L"ConfigurationTransfer");

    const auto file = ChooseFile(L"first.cfg");
    Press(IDC_SAVE);
    EXPECT_THAT(Dialogs(), IsEmpty());
    // The tag without its padding, then the local date and time without leading zeros.
    EXPECT_TRUE(std::regex_match(ProposedFileName(),
                                 std::wregex(L"FV-101_CONFIG_20[0-9]{2}-([1-9]|1[0-2])-([1-9]|[12][0-9]|3[01])_"
                                             L"([0-9]|1[0-9]|2[0-3])h-([0-9]|[1-5][0-9])m")))
        << ProposedFileName();

    // The second positioner.
    SetUp(80, 5, 4, L"SECOND VALVE", 0.5);
    const double loopCurrent = Device().Get(Param::PARAMETER_Loop_Current);
    Press(IDC_RETRIEVE);
    ChooseFile(file);
    Press(IDC_LOAD);
    EXPECT_THAT(Device().Writes(), IsEmpty()) << "loading writes nothing";
    EXPECT_EQ(Cell(6, 2), L"FIRST VALVE");
    Press(IDC_APPLY);

    EXPECT_NEAR(Device().Get(Param::PARAMETER_TightShutoffUpr), 12.34, 1e-5);
    EXPECT_EQ(Device().Get(Param::PARAMETER_TightShutoffLwr), -1.5);
    EXPECT_EQ(Device().GetInt(Param::ACT_Manufact_Id), 2);
    EXPECT_EQ(Device().GetText(Param::message), L"FIRST VALVE");
    EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 3), 0.75, 0.01);
    EXPECT_EQ(Device().Get(Param::PARAMETER_Loop_Current), loopCurrent);
    EXPECT_THAT(Device().Writes(), Not(Contains(WroteParameter(Param::PARAMETER_CmdPctOOS))));
    EXPECT_THAT(Device().Writes(), Not(Contains(WroteParameter(Param::PARAMETER_Loop_Current))));
    EXPECT_EQ(Device().Writes().size(), 5u + kCurveRows);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
}

// What comes between the rows of a write pass, after the positioner's given count of variable writes.
enum class Meanwhile {
    FrameReadsTheSelection,
    FrameReadsTheOutputs,
    FrameReadsTheInputs,
    FrameWritesTheSelection,
    SecondWindowRetrieves,
};

struct BetweenRows {
    const char* what;
    Meanwhile meanwhile;
    std::size_t afterWrites;
};

// The first row is the upper cut-off; the outputs are written before the inputs, each half of the curve at once.
constexpr std::size_t kWritesBeforeTheInputs = 5 + kCurveRows / 2;
constexpr BetweenRows kBetweenRows[] = {
    {"the frame reads the selection after the first row", Meanwhile::FrameReadsTheSelection, 1},
    {"the frame reads the outputs after the first row", Meanwhile::FrameReadsTheOutputs, 1},
    {"the frame reads the inputs between the curve's halves", Meanwhile::FrameReadsTheInputs, kWritesBeforeTheInputs},
    {"the frame writes another selection after the first row", Meanwhile::FrameWritesTheSelection, 1},
    {"a second window retrieves after the first row", Meanwhile::SecondWindowRetrieves, 1},
};

class ConfigurationTransferBetweenRows : public ConfigurationTransferPage {
protected:
    /// Saves the first positioner's configuration, with the custom curve selected.
    std::filesystem::path SaveFirst()
    {
        SetUp(12.34, -1.5, 2, L"FIRST VALVE", 5, kCustom);
        Show(ViewId::ConfigurationTransfer);
        Press(IDC_RETRIEVE);
        const auto file = ChooseFile(L"first.cfg");
        Press(IDC_SAVE);
        return file;
    }

    /// The second positioner, read, with the first one's file loaded over it.
    void LoadIntoSecond(const std::filesystem::path& file)
    {
        SetUp(80, 5, 4, L"SECOND VALVE", 0.5, 1, 4);
        Press(IDC_RETRIEVE);
        ChooseFile(file);
        Press(IDC_LOAD);
        Device().ClearRecords();
    }

    /// Without `await`, for a positioner whose answers are held.
    void FrameAsks(RequestType type, const std::wstring& argument, bool await = true)
    {
        ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                static_cast<long>(type), argument));
        if (await)
            AwaitDtm();
    }
    void FrameReads(ParameterId id) { FrameAsks(RequestType::ReadParameter, std::to_wstring(id)); }

    void Intrude(Meanwhile meanwhile)
    {
        switch (meanwhile) {
        case Meanwhile::FrameReadsTheSelection: return FrameReads(Param::CharacterizationCurveSelect);
        case Meanwhile::FrameReadsTheOutputs: return FrameReads(Param::CurveCstY_0);
        case Meanwhile::FrameReadsTheInputs: return FrameReads(Param::CurveCstX_00);
        case Meanwhile::FrameWritesTheSelection:
            FrameAsks(RequestType::WriteList,
                      CParameterListBuilder().AddParameter(Param::CharacterizationCurveSelect, L"3").GetXml());
            ASSERT_EQ(Device().GetInt(Param::CharacterizationCurveSelect), 3) << "the frame's write was taken";
            return;
        case Meanwhile::SecondWindowRetrieves:
            OpenSecondWindow();
            SwitchWindow();
            Show(ViewId::ConfigurationTransfer);
            Press(IDC_RETRIEVE);
            SwitchWindow();
            return;
        }
    }

    void ExpectTheFirstPositionersConfiguration()
    {
        EXPECT_NEAR(Device().Get(Param::PARAMETER_TightShutoffUpr), 12.34, 1e-5);
        EXPECT_EQ(Device().Get(Param::PARAMETER_TightShutoffLwr), -1.5);
        EXPECT_EQ(Device().GetInt(Param::ACT_Manufact_Id), 2);
        EXPECT_EQ(Device().GetText(Param::message), L"FIRST VALVE");
        EXPECT_EQ(Device().GetInt(Param::CharacterizationCurveSelect), kCustom);
        EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 5), 25, 0.01);
        EXPECT_NEAR(Device().Get(Param::CurveCstX_00 + 5), 25, 0.01);
        EXPECT_NEAR(Device().Get(Param::CurveCstX_99), 100, 0.01);
    }

    static constexpr int kCustom = 6;
};

// A loaded file's values are the pass's own until their row is written: whatever reads the positioner between the rows
// takes none of them, and once the pass has ended the page shows what the positioner holds.
TEST_F(ConfigurationTransferBetweenRows, EveryLoadedValueReachesThePositionerWhateverReadsBetweenTheRows)
{
    AllowDialogs();
    const auto file = SaveFirst();
    for (const BetweenRows& row : kBetweenRows) {
        SCOPED_TRACE(row.what);
        LoadIntoSecond(file);
        Click(IDC_APPLY);
        TickUntil([&] { return Device().Writes().size() >= row.afterWrites; });
        ASSERT_EQ(Device().Writes().size(), row.afterWrites) << "the pass stands between two rows";
        Intrude(row.meanwhile);
        Settle();
        ExpectTheFirstPositionersConfiguration();
        EXPECT_THAT(Dialogs(), IsEmpty());
        const auto shown = ShownValues();
        Press(IDC_RETRIEVE);
        EXPECT_EQ(shown, ShownValues()) << "the page showed what the positioner holds";
    }
}

// A write of the pass that does not reach the positioner: the row of the maker, or the inputs' half of the curve, which
// the positioner refuses, or which the frame drops from the queue while a read of its own is under way.
struct RefusedWrite {
    const char* what;
    bool dropped;
    unsigned command;
    std::optional<ParameterId> variable;
    int firstRow; ///< the first row of the write: it and every row below it show no value once it has been refused
    int takenRow; ///< a row of a write before it, which shows what the positioner took
    const wchar_t* taken;
};

constexpr unsigned kWriteInputs = 189;
constexpr int kLastOutputRow = kListedRows + kCurveRows / 2;
constexpr int kFirstInputRow = kLastOutputRow + 1;
constexpr int kMakerRow = 5;
constexpr int kReadOnlyRows[] = {3, 4};

// The pass stops at the write that failed and says so, naming the row up to which the positioner took the values; the
// rows of that write and those after it show nothing, nor do the rows that a pass never writes: none of them shows the
// file's value, which the positioner does not hold. The rows before it show what the positioner took.
TEST_F(ConfigurationTransferBetweenRows, AWriteThatDoesNotReachThePositionerIsReportedAndItsRowsShowNoValue)
{
    const RefusedWrite refusals[] = {
        {"the maker's row, refused", false, kWriteList, Param::ACT_Manufact_Id, kMakerRow, 2, L"-1.5"},
        {"the inputs of the curve, refused", false, kWriteInputs, std::nullopt, kFirstInputRow, kLastOutputRow, L"100"},
        {"the inputs of the curve, dropped", true, kWriteInputs, std::nullopt, kFirstInputRow, kLastOutputRow, L"100"},
    };
    AllowDialogs();
    const auto file = SaveFirst();
    for (const RefusedWrite& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        Frame().ClearEvents();
        LoadIntoSecond(file);
        if (refusal.dropped) {
            Click(IDC_APPLY);
            TickUntil([&] { return Device().Writes().size() >= kWritesBeforeTheInputs; });
            Channel().HoldAnswers(true);
            FrameAsks(RequestType::ReadParameter, std::to_wstring(Param::PARAMETER_Loop_Current), false);
            ASSERT_TRUE(testbed::PumpUntil([&] { return Channel().HasWaitingAnswers(); }));
            TickWithoutWaiting();
            FrameAsks(RequestType::DropQueuedWrites, L"", false);
            Channel().HoldAnswers(false);
            AwaitDtm();
            Settle();
        } else {
            Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                             .value = testbed::ResponseCode::kInvalidSelection,
                             .command = refusal.command,
                             .variable = refusal.variable});
            Press(IDC_APPLY);
        }
        EXPECT_NEAR(Device().Get(Param::CurveCstX_00 + 5), 20, 0.01) << "the inputs stay the second positioner's";
        std::wstring written = TextOf(L"CFGSTOPPEDAT");
        written.replace(written.find(L"%s"), 2, L"\"" + Cell(refusal.firstRow, 1) + L"\"");
        std::wstring question = refusal.dropped
                                    ? RetryQuestion()
                                    : RefusalQuestion(testbed::ResponseCode::kInvalidSelection, L"invalid_selection");
        question.insert(question.rfind(TextOf(L"DTMCOMMRETRY")), written + L"\n\n");
        EXPECT_THAT(Dialogs(), ElementsAre(question));
        // Once the question is gone, the page still says under its grid how far the pass went.
        EXPECT_EQ(Text(IDC_OUTCOME), written);
        for (int row = refusal.firstRow; row < Rows(); ++row)
            EXPECT_EQ(Cell(row, 2), L"") << "row " << row << " shows a value that the positioner does not hold";
        for (const int row : kReadOnlyRows)
            EXPECT_EQ(Cell(row, 2), L"") << "row " << row << " shows the file's value";
        EXPECT_EQ(Cell(refusal.takenRow, 2), refusal.taken);
        EXPECT_NEAR(Device().Get(Param::PARAMETER_TightShutoffUpr), 12.34, 1e-5) << "the first row was written";
        if (refusal.command == kWriteList)
            SavePicture(L"ConfigurationTransferRefused");
        Leave();
        Show(ViewId::ConfigurationTransfer);
    }
}

// Values that fit a text's room, a number's form or a list's width, but which the DTM rules out as it stores them:
// characters that packed text cannot hold, a month 13, a set of bits wider than its byte, a choice that is no whole
// number. A file with one is refused as it is loaded, by the row's label and the DTM's own reason, before any of its
// rows can go out: a later Apply writes what was read, and nothing of the file.
struct RuledOut {
    const wchar_t* number;
    const wchar_t* value;
    const wchar_t* reason;
};

constexpr RuledOut kRuledOut[] = {
    {L"235", L"NO {BRACES} HERE", L"EDMERROR_INVALID_PACKED_ASCII_STRING"},
    {L"234", L"2024-13-01", L"DATEPARAMETER_INVALID_DATE_FORMAT"},
    {L"267", L"256", L"ENUMPARAMETER_INVALID_VALUE"},
    {L"228", L"2.0", L"ENUMPARAMETER_INVALID_VALUE"},
};

TEST_F(ConfigurationTransferPage, AFileWithAValueThatOnlyTheDtmRulesOutIsRefusedAtLoadByTheRowsLabel)
{
    // With the date and the actuation alarms' mask, a set of bits.
    std::ofstream(test::InstallFolder() / L"varnum.txt") << kList << "234 45 0 0 RW\n267 303 0 255 RW\n";
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    const auto read = ShownValues();

    for (const RuledOut& ruledOut : kRuledOut) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(ruledOut.value)));
        Frame().ClearEvents();
        widgets::CGridModel file;
        file.SetColumns({{}, {}, {}, {}});
        file.AddRow({L"59", L"", L"20", L"20"});
        file.AddRow({ruledOut.number, L"", ruledOut.value, ruledOut.value});
        file.AddRow({L"60", L"", L"3", L"3"});
        file.Save(ChooseFile(L"ruled-out.cfg").wstring());
        Press(IDC_LOAD);
        EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"FILEOPENERR") + L"\n\n" + LabelOf(ruledOut.number) + L"\n" +
                                           ruledOut.value + L"\n" + TextOf(ruledOut.reason)));
        EXPECT_EQ(ShownValues(), read) << "the grid shows what was read";
        EXPECT_THAT(Device().Writes(), IsEmpty());
    }

    Frame().ClearEvents();
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::PARAMETER_TightShutoffUpr, 12.34)));
    EXPECT_THAT(Device().Writes(), Not(Contains(Wrote(Param::PARAMETER_TightShutoffUpr, 20))));
    EXPECT_EQ(Device().Get(Param::PARAMETER_TightShutoffLwr), -1.5);
    EXPECT_EQ(Device().GetText(Param::message), L"FIRST VALVE");
}

// A file's value either reaches the positioner as it is written, or the file is refused as it is loaded, by the row's
// label. The DTM would read a date in a looser form as well and store only the date in front, so a date must have the
// form in which the DTM writes one; a number, a choice or a set of bits with anything after it or inside it is no
// value. A blank before a number is the DTM's own, whose formats pad some values (" 5.00"), and it, like a sign, leaves
// the number as written.
struct FileValue {
    const wchar_t* number;
    const wchar_t* value;
    const wchar_t* refusal; ///< none where the positioner is to hold `bytes`
    ParameterId parameter;
    testbed::Bytes bytes;
};

constexpr wchar_t kBadDate[] = L"DATEPARAMETER_INVALID_DATE_FORMAT";
constexpr wchar_t kBadNumber[] = L"EDMERROR_INVALID_NUMBER_FORMAT";
constexpr wchar_t kBadListed[] = L"ENUMPARAMETER_INVALID_VALUE";
const testbed::Bytes kTwenty = {0x41, 0xA0, 0x00, 0x00}; // 20.0 as the positioner's float

const FileValue kFileValues[] = {
    {L"234", L"2026-03-07junk", kBadDate},
    {L"234", L"2026-03-07 12:00", kBadDate},
    {L"234", L"2026-3-7", kBadDate},
    {L"234", L" 2026- 3- 7", kBadDate},
    {L"234", L"2026-03-07", nullptr, Param::date, {7, 3, 2026 - 1900}},
    {L"234", L"1901-01-01", nullptr, Param::date, {1, 1, 1}},
    {L"234", L"1900-12-31", kBadDate},
    {L"59", L"20x", kBadNumber},
    {L"59", L"20 ", kBadNumber},
    {L"59", L"2 0", kBadNumber},
    {L"59", L"0x14", kBadNumber},
    {L"59", L" 20", nullptr, Param::PARAMETER_TightShutoffUpr, kTwenty},
    {L"59", L"+20", nullptr, Param::PARAMETER_TightShutoffUpr, kTwenty},
    {L"228", L"2 ", kBadListed},
    {L"228", L"-2", kBadListed},
    {L"228", L"2", nullptr, Param::ACT_Manufact_Id, {2}},
    {L"267", L"0x10", kBadListed},
    {L"267", L"16", nullptr, Param::ActuationStatusMask, {16}},
};

TEST_F(ConfigurationTransferPage, AFileValueReachesThePositionerAsItIsWrittenOrIsRefusedAtLoadByTheRowsLabel)
{
    std::ofstream(test::InstallFolder() / L"varnum.txt") << kList << "234 45 0 0 RW\n267 303 0 255 RW\n";
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    // A file that loads takes the place of the list's rows.
    std::map<std::wstring, std::wstring> labels;
    for (const FileValue& each : kFileValues)
        labels[each.number] = LabelOf(each.number);

    for (const FileValue& each : kFileValues) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(each.value)));
        const auto shown = ShownValues();
        Frame().ClearEvents();
        Device().ClearRecords();
        widgets::CGridModel file;
        file.SetColumns({{}, {}, {}, {}});
        file.AddRow({L"60", L"", L"3", L"3"});
        file.AddRow({each.number, L"", each.value, each.value});
        file.Save(ChooseFile(L"value.cfg").wstring());
        Press(IDC_LOAD);
        if (each.refusal) {
            EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"FILEOPENERR") + L"\n\n" + labels[each.number] + L"\n" +
                                               each.value + L"\n" + TextOf(each.refusal)));
            EXPECT_EQ(ShownValues(), shown);
            EXPECT_THAT(Device().Writes(), IsEmpty());
            continue;
        }
        EXPECT_THAT(Dialogs(), IsEmpty());
        Press(IDC_APPLY);
        EXPECT_THAT(Dialogs(), IsEmpty());
        EXPECT_THAT(Device().Writes(), Contains(WroteParameter(each.parameter)));
        EXPECT_EQ(Device().GetBytes(each.parameter), each.bytes);
    }
}

// Values that the positioner's variables cannot hold, each after a row that fits.
const std::array<std::array<const wchar_t*, 2>, 4> kMisfits = {{
    {L"235", L"A MESSAGE THAT IS FAR TOO LONG FOR THE POSITIONER TO KEEP"},
    {L"60", L"400"},
    {L"60", L"1,5"},
    {L"228", L"99"},
}};

TEST_F(ConfigurationTransferPage, AFileWithAValueThatTheDtmRefusesChangesNothing)
{
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);

    for (const auto& [number, value] : kMisfits) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(value)));
        Frame().ClearEvents();
        widgets::CGridModel bad;
        bad.SetColumns({{}, {}, {}, {}});
        bad.AddRow({L"59", L"", L"20", L"20"});
        bad.AddRow({number, L"", L"", value});
        const auto file = ChooseFile(L"bad.cfg");
        bad.Save(file.wstring());
        Press(IDC_LOAD);
        EXPECT_THAT(Dialogs(), ElementsAre(AllOf(StartsWith(TextOf(L"FILEOPENERR")), HasSubstr(value))));
        EXPECT_EQ(Rows(), 1 + kListedRows + kCurveRows);
        EXPECT_EQ(Cell(1, 2), L"12.3");
    }

    // The grid and the model still hold what was read, which Apply writes.
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::PARAMETER_TightShutoffUpr, 12.34)));
}

// The line above the buttons says how the last Retrieve, Apply, Save or Load ended, and nothing once a pass begins or a
// Save or Load fails: a word left from an earlier success would mislead. A pass that a failure stopped says where.
TEST_F(ConfigurationTransferPage, SaysHowTheLastRetrieveApplySaveOrLoadEnded)
{
    constexpr wchar_t kApplied[] = L"Apply is done: the positioner has taken each setting that was written.";
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    EXPECT_EQ(Text(IDC_OUTCOME), L"");
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_OUTCOME), L"Retrieve is done: the grid shows the values that the positioner holds.");

    // The folder too: the dialog may have been taken anywhere.
    const auto file = ChooseFile(L"kept.cfg");
    Press(IDC_SAVE);
    EXPECT_EQ(Text(IDC_OUTCOME),
              L"The configuration has been saved as kept.cfg in the folder " + file.parent_path().wstring());
    ASSERT_FALSE(file.parent_path().empty());
    SavePicture(L"ConfigurationTransferSaved");
    ChooseFile(file);
    Press(IDC_LOAD);
    EXPECT_EQ(Text(IDC_OUTCOME), L"kept.cfg is loaded and shown; Apply writes it to the positioner.");
    Press(IDC_APPLY);
    EXPECT_EQ(Text(IDC_OUTCOME), kApplied);
    Click(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_OUTCOME), L"") << "a pass under way";
    Settle();

    // A refused Apply leaves its pass waiting for Abort: the line says how far it went, once its question is gone.
    std::wstring firstRowRefused = TextOf(L"CFGSTOPPEDATFIRST");
    firstRowRefused.replace(firstRowRefused.find(L"%s"), 2, L"\"" + Cell(1, 1) + L"\"");
    const struct {
        const char* what;
        std::function<void()> fail;
        std::wstring outcome;
    } failures[] = {
        {"a Save into a folder that is not there",
         [&] {
             ChooseFile(L"nowhere/kept.cfg");
             Press(IDC_SAVE);
         },
         L""},
        {"a Load of a file that is none",
         [&] {
             std::ofstream("broken.cfg") << "not a configuration";
             ChooseFile(L"broken.cfg");
             Press(IDC_LOAD);
         },
         L""},
        {"an Apply that the positioner refuses",
         [&] {
             Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                              .value = testbed::ResponseCode::kBusy,
                              .command = kWriteList});
             Press(IDC_APPLY);
         },
         firstRowRefused},
    };
    for (const auto& each : failures) {
        SCOPED_TRACE(each.what);
        ChooseFile(file);
        Press(IDC_LOAD);
        ASSERT_THAT(Text(IDC_OUTCOME), StartsWith(L"kept.cfg is loaded"));
        Frame().ClearEvents();
        each.fail();
        EXPECT_THAT(Dialogs(), SizeIs(1));
        EXPECT_EQ(Text(IDC_OUTCOME), each.outcome);
        Leave();
        Show(ViewId::ConfigurationTransfer);
        Press(IDC_RETRIEVE);
    }
}

class ConfigurationTransferOffline : public ConfigurationTransferPage {
protected:
    ConfigurationTransferOffline() : ConfigurationTransferPage({.online = false}) {}
};

// Offline a loaded file is only shown: the line says that it reaches a positioner through Apply, online.
TEST_F(ConfigurationTransferOffline, SaysThatALoadedFileIsOnlyShown)
{
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    widgets::CGridModel file;
    file.SetColumns({{}, {}, {}, {}});
    file.AddRow({L"59", L"", L"20", L"20"});
    file.Save(ChooseFile(L"offline.cfg").wstring());
    Press(IDC_LOAD);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Text(IDC_OUTCOME), L"offline.cfg is loaded and shown; only Apply, online, writes it to a positioner.");
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
}

// Declined, the retry leaves the read waiting for Abort, as stopped; the line under the grid says where it stopped, as
// Abort then does too.
TEST_F(ConfigurationTransferPage, AFailedReadThatIsNotRetriedSaysWhereItStopped)
{
    Show(ViewId::ConfigurationTransfer);
    Device().Inject({testbed::FaultKind::CommunicationError, 0, std::nullopt, 3});
    Answer(testbed::Button::No);
    Press(IDC_RETRIEVE);
    ASSERT_THAT(Dialogs(), ElementsAre(TextOf(L"DTMCOMMERR") + L"\n\n" + TextOf(L"DTMCOMMRETRY")));
    const std::wstring stopped = Text(IDC_OUTCOME);
    EXPECT_THAT(stopped, StartsWith(L"Retrieve was stopped at \""));
    EXPECT_THAT(stopped, EndsWith(L"\": that row and the rows below it have not been read from the positioner."));
    EXPECT_TRUE(IsEnabled(IDC_ABORT));
    EXPECT_FALSE(IsEnabled(IDC_RETRIEVE));

    Click(IDC_ABORT);
    Settle();
    EXPECT_EQ(Text(IDC_OUTCOME), stopped);
    EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
    EXPECT_FALSE(IsEnabled(IDC_ABORT));
}

TEST_F(ConfigurationTransferPage, AbortStopsTheReadAndLeavesTheRestUnread)
{
    Show(ViewId::ConfigurationTransfer);
    Click(IDC_RETRIEVE);
    Tick(4);
    Click(IDC_ABORT);
    Settle();
    EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
    EXPECT_TRUE(IsEnabled(IDC_LOAD));
    EXPECT_FALSE(IsEnabled(IDC_ABORT));
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_EQ(Cell(kListedRows, 2), L"");
}

// A pass stopped by Abort says at which row it stopped: a read has read the rows above it and no other, a write has
// written the rows above it and none below it (the row itself may have gone, unconfirmed).
TEST_F(ConfigurationTransferPage, AbortSaysWhereThePassStopped)
{
    // The variables of kList, by row, and whether a write pass writes them.
    constexpr std::pair<ParameterId, bool> kRows[] = {{Param::PARAMETER_TightShutoffUpr, true},
                                                      {Param::PARAMETER_TightShutoffLwr, true},
                                                      {13, false},
                                                      {96, false},
                                                      {Param::ACT_Manufact_Id, true},
                                                      {Param::message, true},
                                                      {Param::CharacterizationCurveSelect, true}};
    const auto stoppedAt = [&](const std::wstring& text, const std::wstring& before) {
        const auto quoted = text.find(L'"', before.size());
        for (int row = 1; row < Rows(); ++row)
            if (text.compare(before.size(), quoted - before.size(), Cell(row, 1)) == 0 && quoted != text.npos)
                return row;
        return 0;
    };
    const auto written = [&](ParameterId id) {
        return std::ranges::any_of(Device().Writes(),
                                   [id](const testbed::VariableWrite& write) { return write.id == id; });
    };

    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    Click(IDC_RETRIEVE);
    Tick(4);
    Click(IDC_ABORT);
    Settle();
    const std::wstring readBefore = L"Retrieve was stopped at \"";
    ASSERT_THAT(Text(IDC_OUTCOME), StartsWith(readBefore));
    const int readStop = stoppedAt(Text(IDC_OUTCOME), readBefore);
    ASSERT_GT(readStop, 1);
    EXPECT_THAT(Text(IDC_OUTCOME),
                EndsWith(L"\": that row and the rows below it have not been read from the positioner."));
    for (int row = 1; row < Rows(); ++row)
        EXPECT_EQ(Cell(row, 2).empty(), row >= readStop) << row;

    Press(IDC_RETRIEVE);
    Device().ClearRecords();
    Click(IDC_APPLY);
    Tick(4);
    Click(IDC_ABORT);
    Settle();
    const std::wstring writeBefore = L"The rows above \"";
    ASSERT_THAT(Text(IDC_OUTCOME), StartsWith(writeBefore));
    EXPECT_THAT(Text(IDC_OUTCOME), EndsWith(L"That row and the rows below it have not been, or the positioner has not "
                                            L"confirmed them."));
    SavePicture(L"ConfigurationTransferApplyStopped");
    const int writeStop = stoppedAt(Text(IDC_OUTCOME), writeBefore);
    ASSERT_GT(writeStop, 1);
    ASSERT_LE(writeStop, std::ssize(kRows));
    for (int row = 1; row <= std::ssize(kRows); ++row) {
        const auto [id, writable] = kRows[row - 1];
        if (writable && row != writeStop) {
            EXPECT_EQ(written(id), row < writeStop) << row;
        }
    }
}

// A line may name a parameter that this DTM does not know: there is nothing to read or write for it, and the rest of
// the list still goes across.
TEST_F(ConfigurationTransferPage, ALineForAnUnknownParameterIsPassedOverAndTheRestIsWritten)
{
    std::ofstream(test::InstallFolder() / L"varnum.txt") << kList << "77 3999 0 1 RW\n";
    Show(ViewId::ConfigurationTransfer);
    EXPECT_EQ(Cell(1 + kListedRows + kCurveRows, 1), L"Access problem looking for 3999");
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Cell(1 + kListedRows + kCurveRows, 2), L"");
    Device().ClearRecords();
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Device().Writes().size(), 5u + kCurveRows);
    EXPECT_FALSE(IsEnabled(IDC_ABORT));
    EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
}

// The page reads the list at every opening: what its file holds then is what the grid shows.
TEST_F(ConfigurationTransferPage, AListChangedWhileThePageIsClosedShowsAtItsNextOpening)
{
    Show(ViewId::ConfigurationTransfer);
    ASSERT_EQ(Rows(), 1 + kListedRows + kCurveRows);
    const std::wstring upperCutoff = Cell(1, 1);
    Leave();
    std::ofstream(test::InstallFolder() / L"varnum.txt") << "// shorter now\n60 105 -327.68 327.67 RW\n"
                                                         << "59 104 -327.68 327.67 RW\n";
    Show(ViewId::ConfigurationTransfer);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(2, 0), L"59");
    EXPECT_EQ(Cell(2, 1), upperCutoff);
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Cell(2, 2), L"12.3");
    EXPECT_THAT(Device().Writes(), IsEmpty());

    // What a page read is its own: opened again, the page lists the same variables with no values.
    Leave();
    Show(ViewId::ConfigurationTransfer);
    EXPECT_EQ(Cell(2, 1), upperCutoff);
    EXPECT_EQ(Cell(2, 2), L"");
}

// The lines of the valve data sheet: the label field with the key of its caption, and the fields of its values.
struct SheetLine {
    const wchar_t* label;
    const wchar_t* key;
    std::array<const wchar_t*, 2> values{};
    bool colon = false; ///< the caption is followed by a colon
};

const SheetLine kSheetLines[] = {
    {L"ValveInfoLbl", L"IDC_BUTTON_INFO_BODY"},
    {L"TagNameLbl", L"IDC_STATICBODTAG", {L"TagValue"}},
    {L"SerialLbl", L"IDC_STATICBODSN", {L"SerialValue"}},
    {L"ManufLbl", L"IDC_STATICMAN", {L"ManufValue"}},
    {L"ModelLbl", L"IDC_STATICMODEL", {L"BodModValue"}},
    {L"BodySizeLbl", L"IDC_STATICBODSIZE", {L"BodSizeValue"}},
    {L"BodyMatLbl", L"IDC_STATICBODMAT", {L"BodMatValue"}},
    {L"EndConnLbl", L"IDC_STATICBODCONN", {L"EndConnValue"}},
    {L"FlowDirLbl", L"IDC_STATICBODFLOWDIR", {L"FlowDirValue"}},
    {L"PressClLbl", L"IDC_STATICBODPRCLASS", {L"PressClValue"}},
    {L"LeakClLbl", L"IDC_STATICBODLEAK", {L"LeakClValue"}},
    {L"ValTrimLbl", L"IDC_STATICTRIMGRP"},
    {L"TrimSizeLbl", L"IDC_STATICNUMSIZE", {L"TrimSizeValue"}},
    {L"TrimCharLbl", L"IDC_STATICCHARSTIC", {L"TrimCharValue"}},
    {L"TrimTypeLbl", L"IDC_STATICTRTYPE", {L"TrimTypeValue"}},
    {L"TrimMatLbl", L"IDC_STATICTRMAT", {L"TrimMatValue"}},
    {L"StrLenLbl", L"IDC_STATICSTRLEN", {L"StrLenValue"}},
    {L"StrLenUnitLbl", L"IDC_STATICSTRUNI", {L"StrLenUnitValue"}},
    {L"StemDiamLbl", L"IDC_STATICSTDIAM", {L"StemDiamValue"}},
    {L"PackStyleLbl", L"IDC_STATICPACK", {L"PackStyleValue"}},
    {L"ActInfoLbl", L"IDC_STATICACTUATOR"},
    {L"AirActLbl", L"IDC_STATICACTAIRACTN", {L"AirActValue"}},
    {L"ActManLbl", L"IDC_STATICMAN", {L"ActManValue"}},
    {L"ActModelLbl", L"IDC_STATICMODEL", {L"ActModelValue"}},
    {L"ActSizeLbl", L"IDC_STATICSIZE", {L"ActSizeValue", L"ActSizeUnitStr"}},
    {L"ActSprTypeLbl", L"IDC_STATICSPRTYPE", {L"ActSprTypeValue"}},
    {L"ActSprStyleLbl", L"IDC_STATICSTYLE", {L"ActSprStyleValue"}},
    {L"ActFailLbl", L"IDC_STATICFAILPOS", {L"ActFailValue"}},
    {L"PilotTypeLbl", L"PILOTMENU", {L"PilotTypeValue"}, true},
    {L"PosnInfoLbl", L"POSNINFO"},
    {L"PosnModLbl", L"PosnModLbl"},
    {L"LocalLockLbl", L"IDC_STATICLOCALGRP", {L"LocalLockValue"}, true},
    {L"SigClosedLbl", L"IDC_STATICSIGCLOSED", {L"SigClosedValue"}},
    {L"CharacterLbl", L"M58IDC_STATICPOSCHAR", {L"CharacterValue"}},
    {L"CharacterTypeLbl", L"IDC_STATIC_CHARSETTING", {L"CharacterTypeValue"}},
    {L"AutoTuneLbl", L"IDC_STATICAUTOTUNE", {L"AutoTuneValue"}},
    {L"ValStableLbl", L"IDC_STATICSTABLITY", {L"ValStableValue"}},
    {L"AutoJogLbl", L"IDC_STATICQUICKCALIBRATION", {L"AutoJogValue"}},
    {L"EmbedVerLbl", L"EmbedVerLbl", {L"EmbedVerValue"}},
    {L"GainSwLbl", L"GainSwLbl", {L"GainSwValue"}},
    {L"InnerLoopLbl", L"StrkCalILOLbl", {L"InnerLoopValue"}},
    {L"PressCtrlLbl", L"PressCtrlLbl", {L"PressCtrlValue"}},
    {L"FeedBkLbl", L"FeedBkLbl", {L"FeedBkValue"}},
    {L"PosnGainLbl", L"IDC_STATICGAINS"},
    {L"OpenLbl", L"IDC_STATICOPENGAINS"},
    {L"CloseLbl", L"IDC_STATICCLOSEGAIN"},
    {L"StrokeTimeLbl", L"IDC_STATICSTRTIMES", {L"TimeOpenValue", L"TimeCloseValue"}},
    {L"PGainLbl", L"IDC_STATICPGAINLBL", {L"PGainOpnVal", L"PGainClsVal"}},
    {L"MaxGainLbl", L"IDC_STATICIGAINLBL", {L"IGainOpnVal", L"IGainClsVal"}},
    {L"DGainLbl", L"IDC_STATICDGAINLBL", {L"DGainOpnVal", L"DGainClsVal"}},
    {L"RateLbl", L"IDC_STATICLIMITS", {L"RateOpenVal", L"RateClsVal"}},
    {L"RateUnitLbl", L"IDC_STATICTRAVUNIT"},
    {L"HartInfoLbl", L"IDC_BUTTON_INFO"},
    {L"HartDevTypeLbl", L"IDC_STATICDEVTYPE"},
    {L"HartMsgLbl", L"IDC_STATICHARTMSG", {L"HartMsgValue"}},
    {L"HartDescLbl", L"IDC_STATICHARTDESC", {L"HartDescValue"}},
    {L"HartDateLbl", L"IDC_STATICHARTDATE", {L"HartDateValue"}},
};

TEST_F(ConfigurationTransferPage, PrintsTheDataSheetAndOneLineForEachVariable)
{
    Device().Set(Param::ControlEnable, 0x08);
    Device().Set(Param::AreaUnits, 1);
    Device().Set(Param::PotRotation, 1);
    Device().Set(Param::MinOpenTime, 4);
    Device().Set(Param::StrokeLength, 2.25);
    // Switches 0x04, 0x10 and 0x20 on, and the two that the sheet does not show.
    Device().Set(Param::DipSwSaved, 0xB6);
    // The report shows what the last read brought.
    std::ofstream(test::InstallFolder() / L"varnum.txt")
        << kList << "8 94 0 255 R\n410 175 0 1 RW\n44 1288 0 255 R\n64 89 0 65535 RW\n56 1063 0 255 RW\n"
        << "70 210 0 100 RW\n";
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    Press(IDC_PRINT);
    SavePrintedPages(L"ConfigurationReport");
    Press(IDC_PRINT_PARAMETERS);
    SavePrintedPages(L"ParameterReport");
    const auto printed = Printed();
    ASSERT_THAT(printed, SizeIs(2)) << PrintToString(Dialogs());
    const auto& sheet = printed[0].fields;
    for (const SheetLine& line : kSheetLines) {
        std::wstring label = TextOf(line.key) + (line.colon ? L":" : L"");
        std::erase(label, L'\u00AE');
        EXPECT_EQ(sheet.at(line.label), label) << PrintToString(std::wstring(line.label));
        for (const wchar_t* value : line.values) {
            if (value) {
                EXPECT_TRUE(sheet.contains(value)) << PrintToString(std::wstring(value));
            }
        }
    }
    EXPECT_EQ(sheet.at(L"PressCtrlValue"), TextOf(L"ISENABLED"));
    // Half a tenth goes up.
    EXPECT_EQ(sheet.at(L"StrLenValue"), L"2.3");
    EXPECT_EQ(sheet.at(L"ActSizeUnitStr"), L"sq.cm");
    EXPECT_EQ(sheet.at(L"FeedBkValue"), TextOf(L"ISCOUNTERCLOCKWISE"));
    EXPECT_EQ(sheet.at(L"TimeOpenValue"), L"4");
    // Each switch names the choice of its own bit, whatever the other bits of the byte are.
    const std::pair<const wchar_t*, const wchar_t*> switches[] = {
        {L"AirActValue", L"AirActClose"}, {L"SigClosedValue", L"4 mA"},      {L"CharacterValue", L"CharCustom"},
        {L"AutoTuneValue", L"on"},        {L"ValStableValue", L"ValFricHi"}, {L"AutoJogValue", L"QCAuto"},
    };
    for (const auto& [field, choice] : switches)
        EXPECT_EQ(sheet.at(field), TextOf(choice)) << PrintToString(std::wstring(field));
    EXPECT_EQ(sheet.at(L"HartMsgValue").find(L"FIRST VALVE"), 0u);
    EXPECT_EQ(printed[1].addedRows.size(), static_cast<std::size_t>(kListedRows + 6 + kCurveRows));
    EXPECT_THAT(printed[1].addedRows[0], ElementsAre(L"59", L"12.3", TextOf(L"TightShutoffUprTip")));
}

// Until the device has answered a value of the identification lines, the model holds what it was created with: the
// report leaves such a value out, in its header lines and on the data sheet, and prints it once it has been read.
TEST_F(ConfigurationTransferPage, PrintsTheValveBodyOnlyOnceTheDeviceHasAnsweredIt)
{
    constexpr int kOneInch = 2; // the model was created with the smallest size
    Device().Set(Param::VALVE_Body_Size, kOneInch);
    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE); // the list holds the actuator's maker, and nothing else of the two lines
    Press(IDC_PRINT);
    Show(ViewId::BodyInformation);
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    Press(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_THAT(printed, SizeIs(2)) << PrintToString(Dialogs());

    const auto& before = printed[0].fields;
    const std::wstring maker = TextOf(L"ACT_Manufact_Id_2_EnumDescr");
    EXPECT_EQ(before.at(L"ActInfoLine"), TextOf(L"HEADACTINFO") + L" --> " + TextOf(L"IDC_STATICMAN") + L" " + maker);
    EXPECT_EQ(before.at(L"BodInfoLine"), L"");
    EXPECT_EQ(before.at(L"ActManValue"), maker);
    for (const wchar_t* field : {L"BodModValue", L"BodSizeValue", L"FlowDirValue", L"ActModelValue", L"ActSprTypeValue",
                                 L"ActSprStyleValue", L"ActFailValue"})
        EXPECT_EQ(before.at(field), L"") << PrintToString(std::wstring(field));
    // Values that the header does not name print as the sheet has them.
    EXPECT_EQ(before.at(L"TagNameLbl"), TextOf(L"IDC_STATICBODTAG"));

    const auto& after = printed[1].fields;
    const std::wstring size = TextOf(L"VALVE_Body_Size_2_EnumDescr");
    EXPECT_EQ(after.at(L"BodSizeValue"), size);
    EXPECT_NE(after.at(L"BodModValue"), L"");
    EXPECT_EQ(after.at(L"BodInfoLine"), TextOf(L"HEADBODINFO") + L" --> " + TextOf(L"IDC_STATICMODEL") + L" " +
                                            after.at(L"BodModValue") + L", " + TextOf(L"IDC_STATICBODSIZE") + L" " +
                                            size + L", " + TextOf(L"IDC_STATICBODFLOWDIR") + L" " +
                                            after.at(L"FlowDirValue"));
}

// An upload reads the values of the identification lines into the data set, and the report prints them from there.
TEST_F(ConfigurationTransferPage, PrintsTheValveBodyThatAnUploadRead)
{
    constexpr int kOneInch = 2; // the model was created with the smallest size
    Device().Set(Param::VALVE_Body_Size, kOneInch);
    AllowDialogs();
    ASSERT_TRUE(Frame().Upload());
    AwaitDtm();
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    Press(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_THAT(printed, SizeIs(1)) << PrintToString(Dialogs());

    const auto& sheet = printed[0].fields;
    const std::wstring size = TextOf(L"VALVE_Body_Size_2_EnumDescr");
    EXPECT_EQ(sheet.at(L"BodSizeValue"), size);
    EXPECT_THAT(sheet.at(L"BodInfoLine"), HasSubstr(L", " + TextOf(L"IDC_STATICBODSIZE") + L" " + size + L", "));
}

/// A value of the data sheet that the positioner holds, unlike the one that the model was created with, and the text
/// that the sheet prints for it: the caption of that choice, or the number.
struct MountedSheetValue {
    ParameterId id;
    double value;
    const wchar_t* field;
    const wchar_t* captionKey;
    const wchar_t* number = nullptr;
};

// None of them is on the page's list, so only the upload reads them.
const MountedSheetValue kMountedSheet[] = {
    {Param::VALVE_Manufact, 3, L"ManufValue", L"VALVE_Manufact_3_EnumDescr"},
    {Param::VALVE_Body_Mat, 3, L"BodMatValue", L"VALVE_Body_Mat_3_EnumDescr"},
    {Param::VALVE_End_Con, 4, L"EndConnValue", L"VALVE_End_Con_4_EnumDescr"},
    {Param::VALVE_Body_Size, 3, L"BodSizeValue", L"VALVE_Body_Size_3_EnumDescr"},
    {Param::VALVE_Stem_Diam, 2.5, L"StemDiamValue", nullptr, L"2.5"},
    {Param::MinCloseTime, 7, L"TimeCloseValue", nullptr, L"7"},
    {Param::PGainMaxOpn, 12, L"PGainOpnVal", nullptr, L"12"},
    {Param::PARAMETER_Open_LimitF, 42.5, L"RateOpenVal", nullptr, L"42.5"},
};

class MountedConfigurationTransferPage : public ConfigurationTransferPage {
protected:
    MountedConfigurationTransferPage()
    {
        for (const MountedSheetValue& mounted : kMountedSheet)
            Device().Set(mounted.id, mounted.value);
        AllowDialogs();
    }

    std::map<std::wstring, std::wstring> PrintSheet()
    {
        Show(ViewId::ConfigurationTransfer);
        Press(IDC_RETRIEVE);
        Press(IDC_PRINT);
        const auto printed = Printed();
        EXPECT_THAT(printed, SizeIs(1)) << PrintToString(Dialogs());
        return printed.empty() ? std::map<std::wstring, std::wstring>() : printed[0].fields;
    }
};

// The upload reads the valve's values into the data set, and the sheet prints them from there, not the values that the
// model was created with.
TEST_F(MountedConfigurationTransferPage, PrintsTheDataSheetThatAnUploadRead)
{
    ASSERT_TRUE(Frame().Upload());
    AwaitDtm();
    const auto sheet = PrintSheet();
    SavePrintedPages(L"ConfigurationReportAfterAnUpload");
    for (const MountedSheetValue& mounted : kMountedSheet)
        EXPECT_EQ(sheet.at(mounted.field), mounted.captionKey ? TextOf(mounted.captionKey) : mounted.number)
            << PrintToString(std::wstring(mounted.field));
}

// What a failed upload read is what the positioner answered, although the upload puts the data set back: the sheet
// prints it.
TEST_F(MountedConfigurationTransferPage, PrintsWhatAFailedUploadRead)
{
    constexpr unsigned kLastUploadCommand = 244; // reads the last value of the upload
    Device().Inject({testbed::FaultKind::CommunicationError, 0, kLastUploadCommand, 0, testbed::Fault::kAlways});
    EXPECT_FALSE(Frame().Upload());
    AwaitDtm();
    Device().ClearFaults();
    const auto sheet = PrintSheet();
    for (const MountedSheetValue& mounted : kMountedSheet)
        EXPECT_EQ(sheet.at(mounted.field), mounted.captionKey ? TextOf(mounted.captionKey) : mounted.number)
            << PrintToString(std::wstring(mounted.field));
}

/// A change of the body's material and size in the model that does not reach the positioner.
enum class ModelChange { DataSetEdit, CommittedDataSetEdit, LivePut };

void PrintTo(ModelChange change, std::ostream* out)
{
    constexpr const char* kNames[] = {"DataSetEdit", "CommittedDataSetEdit", "LivePut"};
    *out << kNames[static_cast<int>(change)];
}

class MountedSheetAfterAChange : public MountedConfigurationTransferPage, public WithParamInterface<ModelChange> {};

// The sheet and the report's body line print the positioner's answer whatever the model holds since: an edit of the
// data set, waiting or committed, or a value that a window has put into the live values and not written.
TEST_P(MountedSheetAfterAChange, PrintsWhatThePositionerAnswered)
{
    const std::wstring kChanged = L"2"; // Stainless Steel 304, and one inch
    ASSERT_TRUE(Frame().Upload());
    AwaitDtm();
    if (GetParam() == ModelChange::LivePut) {
        Show(ViewId::BodyInformation); // the latest answers of material and size go to the live values
        Leave();
    }
    for (const ParameterId id : {Param::VALVE_Body_Mat, Param::VALVE_Body_Size}) {
        const auto put = [&](MemoryId memory) {
            EXPECT_EQ(Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, static_cast<long>(memory),
                                      static_cast<long>(id), kChanged),
                      L"");
        };
        switch (GetParam()) {
        case ModelChange::DataSetEdit: put(Memory::Configuration); break;
        case ModelChange::CommittedDataSetEdit: test::SetInTheDataSet(*this, id, kChanged); break;
        case ModelChange::LivePut: put(Memory::Diagnosis); break;
        }
    }
    AwaitDtm();

    const auto sheet = PrintSheet();
    const std::wstring size = TextOf(L"VALVE_Body_Size_3_EnumDescr");
    EXPECT_EQ(sheet.at(L"BodMatValue"), TextOf(L"VALVE_Body_Mat_3_EnumDescr"));
    EXPECT_EQ(sheet.at(L"BodSizeValue"), size);
    EXPECT_THAT(sheet.at(L"BodInfoLine"), HasSubstr(L", " + TextOf(L"IDC_STATICBODSIZE") + L" " + size + L", "));
    EXPECT_EQ(Device().Get(Param::VALVE_Body_Mat), 3);
    EXPECT_EQ(Device().Get(Param::VALVE_Body_Size), 3);
}

INSTANTIATE_TEST_SUITE_P(Changes, MountedSheetAfterAChange,
                         Values(ModelChange::DataSetEdit, ModelChange::CommittedDataSetEdit, ModelChange::LivePut),
                         [](const TestParamInfo<ModelChange>& info) { return PrintToString(info.param); });

// Passes that lose their device on the way. The exchanges of a read pass are one a listed row, then one for each half
// of the curve; a write pass has one a writable row, then the same two for the curve.
constexpr int kReadExchanges = kListedRows + 2;
constexpr int kWritableRows = 5;
constexpr int kWriteExchanges = kWritableRows + 2;
/// The first row of each write of a write pass: the writable rows, then the halves of the curve.
constexpr int kRowOfWrite[kWriteExchanges] = {1, 2, 5, 6, 7, 8, 8 + kCurveRows / 2};

enum class Pass { Read, Write };
enum class Cut {
    Dropped,  ///< the channel breaks the connection off instead of answering, and tells the DTM
    Released, ///< the frame takes the channel back in the middle of the pass
    Silent,   ///< the device stops answering; the user aborts the pass, and the frame takes the channel back
};

struct PassCut {
    Pass pass;
    int exchange; ///< the exchange of the pass that the cut hits
    Cut cut;
};

constexpr PassCut kDrops[] = {
    {Pass::Read, 0, Cut::Dropped},
    {Pass::Read, 3, Cut::Dropped},
    {Pass::Read, kListedRows, Cut::Dropped}, // the first half of the curve
    {Pass::Read, kReadExchanges - 1, Cut::Dropped},
    {Pass::Write, 0, Cut::Dropped},
    {Pass::Write, 2, Cut::Dropped},
    {Pass::Write, kWritableRows, Cut::Dropped},
    {Pass::Write, kWriteExchanges - 1, Cut::Dropped},
};

constexpr PassCut kReleases[] = {
    {Pass::Read, 3, Cut::Released},
    {Pass::Write, kWritableRows, Cut::Released},
    {Pass::Read, 3, Cut::Silent},
    {Pass::Write, kWriteExchanges - 1, Cut::Silent},
};

// A pass that fails is not resumed. The retry taken, the page is idle again with Retrieve and Load, and Abort still
// enabled ends nothing more; declined, the page is stopped and waits for Abort. Either way the rows below the point
// where the pass stopped are empty, and the line under the grid says where that was.
TEST_F(ConfigurationTransferPage, AFailedPassSaysWhereItStoppedWhateverTheAnswerToTheRetry)
{
    struct Case {
        Pass pass;
        int exchange; ///< the exchange of the pass that fails
        testbed::Button answer;
    };
    constexpr Case kCases[] = {
        {Pass::Read, 0, testbed::Button::Yes},           {Pass::Read, 3, testbed::Button::Yes},
        {Pass::Read, kListedRows, testbed::Button::Yes}, {Pass::Write, 0, testbed::Button::Yes},
        {Pass::Write, 2, testbed::Button::Yes},          {Pass::Write, kWritableRows, testbed::Button::Yes},
        {Pass::Write, 2, testbed::Button::No},
    };
    const auto quoted = [](std::wstring text, const std::wstring& label) {
        return text.replace(text.find(L"%s"), 2, L"\"" + label + L"\"");
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(testing::Message() << (row.pass == Pass::Read ? "read" : "write") << " pass, exchange "
                                        << row.exchange << (row.answer == testbed::Button::Yes ? ", Yes" : ", No"));
        Show(ViewId::ConfigurationTransfer);
        if (row.pass == Pass::Write)
            Press(IDC_RETRIEVE);
        // The rows of the reads are those of the list, then the first row of each half of the curve.
        const int stoppedRow = row.pass == Pass::Write ? kRowOfWrite[row.exchange]
                               : row.exchange < kListedRows
                                   ? row.exchange + 1
                                   : 1 + kListedRows + (row.exchange - kListedRows) * kCurveRows / 2;
        const std::wstring stopped =
            row.pass == Pass::Read
                ? quoted(TextOf(L"CFGREADSTOPPEDAT"), Cell(stoppedRow, 1))
                : quoted(TextOf(row.exchange == 0 ? L"CFGSTOPPEDATFIRST" : L"CFGSTOPPEDAT"), Cell(stoppedRow, 1));
        Device().Inject({.kind = testbed::FaultKind::CommunicationError, .skip = row.exchange});
        Answer(row.answer);
        const std::size_t asked = Dialogs().size();
        Press(row.pass == Pass::Read ? IDC_RETRIEVE : IDC_APPLY);

        ASSERT_EQ(Dialogs().size(), asked + 1);
        ASSERT_TRUE(IsRetryQuestion(Dialogs().back()));
        EXPECT_EQ(Text(IDC_OUTCOME), stopped);
        const bool retried = row.answer == testbed::Button::Yes;
        EXPECT_EQ(IsEnabled(IDC_RETRIEVE), retried);
        EXPECT_EQ(IsEnabled(IDC_LOAD), retried);
        EXPECT_TRUE(IsEnabled(IDC_ABORT));
        EXPECT_FALSE(IsEnabled(IDC_APPLY));
        if (row.pass == Pass::Read) {
            for (int shown = 1; shown < Rows(); ++shown)
                EXPECT_EQ(Cell(shown, 2).empty(), shown >= stoppedRow) << shown;
        }

        if (retried) {
            // The idle page reads the status; a failure of that leaves the line as it is.
            Device().Inject({.kind = testbed::FaultKind::CommunicationError});
            Answer(testbed::Button::Yes);
            TickUntil([&] { return Dialogs().size() == asked + 2; });
            Settle();
            EXPECT_EQ(Text(IDC_OUTCOME), stopped) << "after a failure in idle";
            EXPECT_TRUE(IsEnabled(IDC_ABORT));
        }
        Device().ClearRecords();
        Press(IDC_ABORT);
        EXPECT_THAT(Device().Writes(), IsEmpty()) << "Abort sends nothing";
        EXPECT_EQ(Text(IDC_OUTCOME), stopped);
        EXPECT_FALSE(IsEnabled(IDC_ABORT));
        EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
        EXPECT_TRUE(IsEnabled(IDC_LOAD));

        // Nothing of the stopped pass is left to act on.
        Click(IDC_VARIABLES);
        Settle();
        EXPECT_THAT(Device().Writes(), IsEmpty());
        Press(IDC_RETRIEVE);
        EXPECT_EQ(Text(IDC_OUTCOME), TextOf(L"CFGRETRIEVED"));
        EXPECT_EQ(Cell(kListedRows + kCurveRows, 2), L"100");
        Leave();
    }
}

class ConfigurationTransferCut : public ConfigurationTransferPage {
protected:
    std::vector<std::wstring> m_labels; ///< the description of each row of the grid
    /// Reads the first positioner, and sets the second one up, which a write pass then gets the first one's values.
    void Prepare(Pass pass)
    {
        SetUp(12.34, -1.5, 2, L"FIRST VALVE", 0.25);
        Show(ViewId::ConfigurationTransfer);
        m_labels.clear();
        for (int row = 0; row < Rows(); ++row)
            m_labels.push_back(Cell(row, 1));
        Press(IDC_RETRIEVE);
        if (pass == Pass::Write)
            SetUp(80, 5, 4, L"SECOND VALVE", 0.5);
        Device().ClearRecords();
        Frame().ClearEvents();
    }

    void CutOff(const PassCut& row)
    {
        const int button = row.pass == Pass::Read ? IDC_RETRIEVE : IDC_APPLY;
        switch (row.cut) {
        case Cut::Dropped:
            Device().Inject({.kind = testbed::FaultKind::Abort, .skip = row.exchange});
            Answer(testbed::Button::Yes);
            Press(button);
            break;
        case Cut::Released:
            Click(button);
            TickUntil([&] { return std::ssize(Device().Exchanges()) > row.exchange; });
            ASSERT_TRUE(Frame().Disconnect());
            Tick(3);
            break;
        case Cut::Silent:
            Device().Inject({.kind = testbed::FaultKind::Silence, .skip = row.exchange});
            Click(button);
            TickUntil([&] { return std::ssize(Device().Exchanges()) == row.exchange; });
            TickWithoutWaiting();
            ASSERT_TRUE(testbed::PumpUntil([&] { return std::ssize(Device().Exchanges()) > row.exchange; }));
            Click(IDC_ABORT);
            for (int ticks = 0; !IsEnabled(IDC_RETRIEVE); ++ticks) {
                ASSERT_LT(ticks, 2 * CStepMachine::kPatience) << "Abort gives the page back";
                TickWithoutWaiting();
                testbed::PumpMessages();
            }
            EXPECT_FALSE(IsEnabled(IDC_APPLY));
            EXPECT_FALSE(IsEnabled(IDC_SAVE));
            ASSERT_TRUE(Frame().Disconnect());
            break;
        }
    }

    void Check(const PassCut& row)
    {
        SCOPED_TRACE(testing::Message() << (row.pass == Pass::Read ? "read" : "write") << " pass, exchange "
                                        << row.exchange << ", cut " << static_cast<int>(row.cut));
        Prepare(row.pass);
        const test::DeviceModes modesBefore = test::DeviceModes::Of(Device());
        CutOff(row);
        AwaitDtm();

        EXPECT_NE(CurrentView(), ViewId::ConfigurationTransfer);
        EXPECT_EQ(test::DeviceModes::Of(Device()), modesBefore);
        if (row.cut != Cut::Released) {
            // The curve goes in two writes of 21 points each.
            const int written = row.pass == Pass::Read ? 0
                                : row.exchange <= kWritableRows
                                    ? row.exchange
                                    : kWritableRows + (row.exchange - kWritableRows) * kCurveRows / 2;
            EXPECT_EQ(std::ssize(Device().Writes()), written) << "nothing after the cut";
        }
        if (row.cut == Cut::Dropped && row.pass == Pass::Read) {
            EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"DTMCOMMERR") + L"\n\n" + TextOf(L"DTMCOMMRETRY")));
        } else if (row.cut == Cut::Dropped) {
            // The question says up to which row the positioner took the values.
            std::wstring written = TextOf(row.exchange == 0 ? L"CFGSTOPPEDATFIRST" : L"CFGSTOPPEDAT");
            written.replace(written.find(L"%s"), 2, L"\"" + m_labels[kRowOfWrite[row.exchange]] + L"\"");
            EXPECT_THAT(Dialogs(),
                        ElementsAre(TextOf(L"DTMCOMMERR") + L"\n\n" + written + L"\n\n" + TextOf(L"DTMCOMMRETRY")));
        } else {
            EXPECT_THAT(Dialogs(), IsEmpty()) << "the frame took the channel back: nothing has failed";
            Connect();
        }

        Show(ViewId::ConfigurationTransfer);
        Press(IDC_RETRIEVE);
        EXPECT_EQ(Cell(kListedRows + kCurveRows, 2), L"100") << "the next read is whole";
        if (row.pass == Pass::Write) {
            Device().ClearRecords();
            Press(IDC_APPLY);
            EXPECT_EQ(Device().Writes().size(), static_cast<std::size_t>(kWritableRows + kCurveRows))
                << "the next write is whole";
        }
        Leave();
    }
};

// A cut takes the control away from the page; a visit after it starts afresh. A dropped connection is reported, and
// a channel that the frame takes back is not.
TEST_F(ConfigurationTransferCut, AConnectionThatDropsInAPassIsReportedAndTheNextPassWorks)
{
    AllowDialogs();
    for (const PassCut& row : kDrops)
        Check(row);
}

TEST_F(ConfigurationTransferCut, AChannelTakenBackInAPassIsNoFailureAndTheNextPassWorks)
{
    AllowDialogs();
    for (const PassCut& row : kReleases)
        Check(row);
}

// The frame may also release the whole DTM in the middle of a write pass: the control is closed with the page, and the
// positioner stays in service.
TEST_F(ConfigurationTransferCut, ADtmReleasedInAWritePassClosesThePageAndLeavesTheDeviceInService)
{
    Prepare(Pass::Write);
    const test::DeviceModes modesBefore = test::DeviceModes::Of(Device());
    Click(IDC_APPLY);
    TickUntil([&] { return std::ssize(Device().Exchanges()) > kWritableRows; });

    ASSERT_TRUE(Frame().Close());
    EXPECT_FALSE(Host().IsOpen());
    EXPECT_FALSE(Channel().IsConnected());
    EXPECT_EQ(test::DeviceModes::Of(Device()), modesBefore);
    EXPECT_LE(Device().Writes().size(), static_cast<std::size_t>(kWritableRows + kCurveRows));
}

// A real file dialog dispatches messages, so the frame may take the channel back while one is open: the control goes
// offline and leaves the page. A file chosen then is still written whole, and one that is read is put neither into
// the device's model, which no page will apply, nor into the data set.
TEST_F(ConfigurationTransferPage, AChannelTakenBackWhileAFileDialogIsOpenSpoilsNoFileAndPutsNothing)
{
    AllowDialogs();
    const auto takeChannelBack = [this] {
        EXPECT_TRUE(Frame().Disconnect());
        EXPECT_TRUE(testbed::PumpUntil([this] { return CurrentView() != ViewId::ConfigurationTransfer; }));
    };
    const auto modelValues = [this](ParameterId id) {
        std::vector<std::wstring> values;
        for (const MemoryId memory : {Memory::Diagnosis, Memory::Configuration}) {
            long kind = 0;
            values.push_back(
                testbed::XmlValue(Frame().AskText(&IDTMParameterAccess::GetParameterDescription, memory, id, &kind),
                                  L"/ControlData/@value"));
        }
        return values;
    };

    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    const auto file = ChooseFile(L"first.cfg");
    Host().whileFileDialogOpen = takeChannelBack;
    Click(IDC_SAVE);
    Host().whileFileDialogOpen = {};
    Connect();

    SetUp(80, 5, 4, L"SECOND VALVE", 0.5);
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    const auto before = modelValues(Param::PARAMETER_TightShutoffUpr);
    ChooseFile(file);
    Host().whileFileDialogOpen = takeChannelBack;
    Click(IDC_LOAD);
    Host().whileFileDialogOpen = {};
    EXPECT_EQ(modelValues(Param::PARAMETER_TightShutoffUpr), before);
    EXPECT_THAT(Dialogs(), IsEmpty());
    Connect();

    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    ChooseFile(file);
    Press(IDC_LOAD);
    Device().ClearRecords();
    Press(IDC_APPLY);
    EXPECT_NEAR(Device().Get(Param::PARAMETER_TightShutoffUpr), 12.34, 1e-5);
    EXPECT_EQ(Device().GetText(Param::message), L"FIRST VALVE");
    EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 3), 0.75, 0.01);
}

// With the list as installed: what a copy writes is exactly the listed settings, as the first positioner holds them.
class InstalledListTransfer : public ConfigurationTransferPage {
protected:
    InstalledListTransfer()
    {
        std::ifstream installed(test::RegisteredFolder() / L"varnum.txt");
        std::ofstream(test::InstallFolder() / L"varnum.txt") << installed.rdbuf();
    }
};

TEST_F(InstalledListTransfer, WritesEveryListedSettingAndNothingElse)
{
    const auto list = CVariableList::Load(test::InstallFolder() / L"varnum.txt");
    ASSERT_TRUE(list);
    std::set<ParameterId> settings;
    for (const CVariableList::Variable& variable : list->Variables())
        if (variable.writable)
            settings.insert(variable.parameter);
    for (ParameterId id = Param::CurveCstY_0; id <= Param::CurveCstY_20; ++id)
        settings.insert(id);
    for (ParameterId id = Param::CurveCstX_00; id <= Param::CurveCstX_99; ++id)
        settings.insert(id);

    AllowDialogs();
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    const auto file = ChooseFile(L"first.cfg");
    Press(IDC_SAVE);

    SetUp(80, 5, 4, L"SECOND VALVE", 0.5);
    Device().Set(Param::SLC_Limit_HighF, 90);
    Device().Set(Param::PARAMETER_TRAVEL_units, 49);
    ChooseFile(file);
    Press(IDC_LOAD);
    Device().ClearRecords();
    Press(IDC_APPLY);

    std::set<ParameterId> written;
    for (const testbed::VariableWrite& write : Device().Writes())
        written.insert(write.id);
    std::vector<ParameterId> unwritten;
    std::ranges::set_difference(settings, written, std::back_inserter(unwritten));
    std::vector<ParameterId> unlisted;
    std::ranges::set_difference(written, settings, std::back_inserter(unlisted));
    EXPECT_THAT(unwritten, IsEmpty());
    EXPECT_THAT(unlisted, IsEmpty());
    EXPECT_NEAR(Device().Get(Param::PARAMETER_TightShutoffUpr), 12.34, 1e-5);
    EXPECT_EQ(Device().Get(Param::SLC_Limit_HighF), 110);
    EXPECT_EQ(Device().GetInt(Param::PARAMETER_TRAVEL_units), 47);
    EXPECT_EQ(Device().GetText(Param::message), L"FIRST VALVE");
}

} // namespace
