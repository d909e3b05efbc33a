/*
 * Checks which parameters, and which values, a request would write. The fixture fills two memories
 * with the same parameters but different values, so that a value shows which memory it came from:
 * 42.5 for the digital command is the model's, 30 the data set's. The command tables are loaded by
 * CCommandInitializer, and a test then hands a request type and its argument to CWrittenValues and
 * compares the resulting list. The last test passes such lists on to Chosen, which tells the
 * user's own choices from what a command merely carries along.
 */
#include "common/CParameterListBuilder.h"
#include "dtm/catalogues/CCommandInitializer.h"
#include "dtm/core/CWrittenValues.h"
#include "dtm/device_model/commands/CCommandAssembler.h"
#include "dtm/device_model/commands/CCommandSelector.h"
#include "tests/dtm/device_model/commands/CommandFixture.h"

namespace {

using namespace testing;
using Written = OwedWrite::Value;

// The id must match exactly, while the value goes through OwedWrite::IsSameNumber instead of a
// plain comparison of texts.
MATCHER_P2(Gives, id, number, "")
{
    return arg.id == id && OwedWrite::IsSameNumber(arg.value, number);
}

/// The positioner's control settings, which command 133 writes, in the model and in the data set.
class WrittenValues : public CommandFixture {
protected:
    WrittenValues()
    {
        // The base fixture has already registered and selected the model's memory as Diagnosis.
        // The data set is added without being selected, so it is read only where a test names
        // Memory::Configuration.
        parameters.AddMemory(dataSet, Memory::Configuration);
        // Both memories need every parameter that the tests look up, since a lookup by id is made
        // in one memory at a time.
        for (CVirtualMemory* each : {&memory, &dataSet}) {
            CParameterFactory factory(*each);
            factory.CreateBitEnumParameter(Param::ControlEnable, L"ControlEnable", EValueType::EBitEnum8);
            for (const ParameterId id :
                 {Param::PARAMETER_CmdPctDigital, Param::PARAMETER_PressureControlWindow, Param::PressureControlGain})
                factory.CreateNumericParameter(id, L"number", EValueType::EFloat);
            factory.CreateNumericParameter(Param::request_preambles, L"preambles", EValueType::EUInt8);
            factory.CreateEnumParameter(Param::CharacterizationCurveSelect, L"curve", EValueType::EEnum8);
        }
        CCommandInitializer(assembler, selector).Initialize();
        // Only these three values are set. The model's ControlEnable is left as created, so no
        // expectation below relies on its value.
        Set(memory, Param::PARAMETER_CmdPctDigital, L"42.5");
        Set(dataSet, Param::PARAMETER_CmdPctDigital, L"30");
        Set(dataSet, Param::ControlEnable, L"1");
    }

    // ASSERT_TRUE needs a function that returns void, so it cannot stand in the constructor
    // itself. A refused text ends only this call: the failure is recorded and the constructor goes
    // on.
    static void Set(CVirtualMemory& in, ParameterId id, const wchar_t* value)
    {
        std::wstring refusal;
        ASSERT_TRUE(in.GetPrimitiveParameter(id).SetValueFromText(value, refusal)) << PrintToString(refusal);
    }

    // Takes the values from the selected memory, which is the model's. Requests for the data set
    // call OfOwnCommands with its memory instead.
    std::vector<Written> Of(RequestType type, const std::wstring& argument)
    {
        return CWrittenValues(selector, parameters).OfRequest(type, argument);
    }

    // Members are built in the order of declaration, so the buffer has to stand before the memory
    // that is laid over it. The assembler refers to the model's memory, which the base class has
    // built by then.
    CBinaryBuffer dataSetBuffer;
    CVirtualMemory dataSet{dataSetBuffer, *this, L"DataSet", true};
    CCommandAssembler assembler{memory};
    CCommandSelector selector{*this};
};

// Command 133 is the command source's own write, and carries the digital command and three more settings with it.
TEST_F(WrittenValues, AParametersOwnCommandWritesWhatSharesItToo)
{
    // The order counts, because whole vectors are compared: the parameters are expected as command
    // 133 yields them, whether it is reached through parameter 94 or by its own number.
    const std::vector<ParameterId> control{Param::ControlEnable, Param::PARAMETER_CmdPctDigital,
                                           Param::PARAMETER_PressureControlWindow, Param::PressureControlGain,
                                           Param::CharacterizationCurveSelect};
    EXPECT_EQ(CWrittenValues::Parameters(Of(RequestType::WriteParameter, L"94")), control);
    EXPECT_EQ(CWrittenValues::Parameters(
                  Of(RequestType::RunCommand, L"<CommandIdentifier commandNumber='133' commandTransaction='0'/>")),
              control);
    EXPECT_THAT(Of(RequestType::WriteParameter, L"94"), Contains(Gives(Param::PARAMETER_CmdPctDigital, L"42.5")));

    // The download writes the data set's values.
    const ParameterId downloadList[] = {Param::request_preambles, Param::ControlEnable};
    // The digital command is not in the download list; it comes along because command 133, which
    // writes ControlEnable, carries it. Its value is then 30 from the data set and not 42.5 from
    // the model. The preambles stay in front, as in the list.
    const std::vector<Written> downloaded =
        CWrittenValues(selector, parameters).OfOwnCommands(downloadList, Memory::Configuration);
    EXPECT_EQ(CWrittenValues::Parameters(downloaded).front(), Param::request_preambles);
    EXPECT_THAT(downloaded,
                IsSupersetOf({Gives(Param::ControlEnable, L"1"), Gives(Param::PARAMETER_CmdPctDigital, L"30")}));
}

TEST_F(WrittenValues, AListWritesWhatItNamesWithTheModelsValueWhereItNamesNone)
{
    // ControlEnable stands twice, first with 1 and then with 0. The result has it once, in its
    // first place and with 1.
    const std::wstring list = CParameterListBuilder()
                                  .AddParameter(Param::ControlEnable, L"1")
                                  .AddParameter(Param::PARAMETER_CmdPctDigital, L"")
                                  .AddParameter(Param::ControlEnable, L"0")
                                  .GetXml();
    EXPECT_THAT(Of(RequestType::WriteList, list),
                ElementsAre(Gives(Param::ControlEnable, L"1"), Gives(Param::PARAMETER_CmdPctDigital, L"42.5")));
    // As each of its elements sends it: the first element's value, here the model's.
    EXPECT_THAT(Of(RequestType::WriteList, CParameterListBuilder()
                                               .AddParameter(Param::PARAMETER_CmdPctDigital, L"")
                                               .AddParameter(Param::PARAMETER_CmdPctDigital, L"60")
                                               .GetXml()),
                ElementsAre(Gives(Param::PARAMETER_CmdPctDigital, L"42.5")));
    // The document names parameter 95, the digital command, and also runs command 133, which
    // writes it too. The two are merged: five values and not six, with the document's 55 taking
    // precedence over the model's 42.5.
    EXPECT_THAT(Of(RequestType::KeptWriteSeveralValues,
                   L"<WriteSeveralParameterValues><Parameter id='95' engineeringValue='55'/>"
                   L"<CommandIdentifier commandNumber='133' commandTransaction='0'/></WriteSeveralParameterValues>"),
                AllOf(SizeIs(5), Contains(Gives(Param::PARAMETER_CmdPctDigital, L"55"))));

    // The same list that gave two values as a write gives none as a read: the request type decides
    // before the content does.
    EXPECT_THAT(Of(RequestType::ReadList, list), IsEmpty());
    EXPECT_THAT(Of(RequestType::RunCommand, L"<CommandIdentifier commandNumber='132' commandTransaction='0'/>"),
                IsEmpty())
        << "a read";
    // Command 133 carries the digital command, but it is not that parameter's own command, so a
    // write of this single parameter finds nothing to send.
    EXPECT_THAT(Of(RequestType::WriteParameter, std::to_wstring(Param::PARAMETER_CmdPctDigital)), IsEmpty())
        << "no command of its own writes it";
    EXPECT_THROW(Of(RequestType::WriteList, L"<ParameterList>"), std::exception);
}

// What the user chose of a write is what it names, not what its command takes along from the model; a digital command
// is given to be followed, so the command source is chosen with it, whether the command writes it too or not.
TEST_F(WrittenValues, TheUserChoosesWhatAWriteNamesAndTheSourceThatADigitalCommandIsFollowedBy)
{
    using Choice = CWrittenValues::Choice;
    // Chosen needs the request as well as the values derived from it, so both come from the same
    // type and argument here.
    const auto chosen = [&](RequestType type, const std::wstring& argument) {
        return CWrittenValues::Chosen(type, argument, Of(type, argument));
    };
    // The first id of a pair is the parameter that counts as chosen, the second the one that the
    // choice came from. They differ only where the source is chosen on behalf of the digital
    // command.
    const Choice source{Param::ControlEnable, Param::ControlEnable};
    const Choice command{Param::PARAMETER_CmdPctDigital, Param::PARAMETER_CmdPctDigital};
    const Choice followed{Param::ControlEnable, Param::PARAMETER_CmdPctDigital};

    EXPECT_THAT(chosen(RequestType::WriteParameter, L"94"), ElementsAre(source)) << "not the command it carries";
    const std::wstring commandAlone =
        CParameterListBuilder().AddParameter(Param::PARAMETER_CmdPctDigital, L"").GetXml();
    // Naming the digital command alone yields two choices, although this list does not write
    // ControlEnable at all.
    EXPECT_THAT(chosen(RequestType::WriteList, commandAlone), ElementsAre(command, followed));
    const std::wstring both = CParameterListBuilder()
                                  .AddParameter(Param::ControlEnable, L"1")
                                  .AddParameter(Param::PARAMETER_CmdPctDigital, L"30")
                                  .GetXml();
    // Once the list names the source itself, that choice stands and no second one is derived from
    // the digital command: two entries, not three.
    EXPECT_THAT(chosen(RequestType::WriteList, both), ElementsAre(source, command));
    EXPECT_THAT(chosen(RequestType::RunCommand, L"<CommandIdentifier commandNumber='133' commandTransaction='0'/>"),
                SizeIs(5))
        << "a command that the user runs, with all that it writes";
    // A download writes the data set's values, all of them the user's.
    const ParameterId downloadList[] = {Param::ControlEnable};
    // This overload gets no request to compare with, so each value it is given counts as chosen,
    // including the four that command 133 adds to the one listed parameter.
    EXPECT_THAT(
        CWrittenValues::Chosen(CWrittenValues(selector, parameters).OfOwnCommands(downloadList, Memory::Configuration)),
        AllOf(SizeIs(5), Contains(source), Contains(command)));
}

} // namespace
