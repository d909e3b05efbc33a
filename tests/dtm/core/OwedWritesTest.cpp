#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "dtm/core/CDeviceModes.h"
#include "dtm/core/COwedWrites.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

const OwedWrite kHdrl{.values = {{Param::PARAMETER_CmdPctDigital, L"42.5"}, {Param::ControlEnable, L"0"}},
                      .modeKey = ItemName::kSetHdrlOff,
                      .stillOnKey = L"HDRL_STILL_ON",
                      .told = true};
const OwedWrite kTimeline{.values = {{Param::EventTimelineConfig, L"1"}}, .stillOnKey = L"EVENTLOG_STILL_OFF"};

std::wstring List(ParameterId id, const wchar_t* value)
{
    return CParameterListBuilder().AddParameter(id, value).GetXml();
}

std::vector<std::wstring> Texts(const std::vector<CommandRequest>& requests)
{
    std::vector<std::wstring> texts;
    for (const CommandRequest& request : requests)
        texts.push_back(request.text);
    return texts;
}

/// The HDRL originals that a release would write back, or none.
std::vector<std::wstring> HdrlRestore(CDeviceModes& modes)
{
    return Texts(modes.TakeRestoringWrites());
}

void StartHdrl(CDeviceModes& modes, const wchar_t* enable, const wchar_t* command)
{
    modes.Record(ItemName::kSetOriginalCommand, command);
    modes.Record(ItemName::kSetHdrlOn, enable);
}

TEST(OwedWriteDocument, CarriesEveryPartOfEachWrite)
{
    const std::vector<OwedWrite> writes = {kHdrl, kTimeline};
    EXPECT_EQ(OwedWrite::Read(OwedWrite::Write(writes)), writes);
    EXPECT_THAT(OwedWrite::Read(OwedWrite::Write({})), IsEmpty());
}

TEST(OwedWriteDocument, RefusesWhatWouldWriteWhateverTheModelHolds)
{
    for (const wchar_t* document : {
             L"<OwedWrites><Write mode='' stillOn='X'/></OwedWrites>",                      // no value
             L"<OwedWrites><Write><Parameter id='94'/></Write></OwedWrites>",               // an empty one
             L"<OwedWrites><Write><Parameter id='ninety' value='0'/></Write></OwedWrites>", // no parameter
             L"<ParameterList><Parameter id='94' value='0'/></ParameterList>",              // another document
             L"<OwedWrites><Write>",                                                        // not well-formed
         })
        EXPECT_THROW(OwedWrite::Read(document), std::exception) << PrintToString(document);
}

TEST(OwedWriteDocument, ReadsWhatAWriteRequestWrites)
{
    using Value = OwedWrite::Value;
    EXPECT_THAT(OwedWrite::WrittenBy(RequestType::WriteParameter, L"628"), ElementsAre(Value{628, L""}));
    EXPECT_THAT(OwedWrite::WrittenBy(RequestType::WriteList,
                                     CParameterListBuilder().AddParameter(95, L"30").AddParameter(94, L"").GetXml()),
                ElementsAre(Value{95, L"30"}, Value{94, L""}));
    EXPECT_THAT(OwedWrite::WrittenBy(RequestType::KeptWriteSeveralValues,
                                     L"<Request><Parameter id='94' engineeringValue='1'/></Request>"),
                ElementsAre(Value{94, L"1"}));
    EXPECT_THAT(OwedWrite::WrittenBy(RequestType::ReadList, List(94, L"")), IsEmpty());
    EXPECT_THROW(OwedWrite::WrittenBy(RequestType::WriteList, L"<ParameterList>"), std::exception);
}

class OwedWrites : public Test {
protected:
    CDeviceModes modes;
    COwedWrites owed{modes};
};

TEST_F(OwedWrites, SendsEachAtOnceAndAgainOnlyWhenItWasNotTaken)
{
    StartHdrl(modes, L"0", L"42.5");
    const std::vector<CommandRequest> sent = owed.Hand({kHdrl, kTimeline});
    ASSERT_THAT(Texts(sent), ElementsAre(kHdrl.List(), kTimeline.List()));
    EXPECT_TRUE(COwedWrites::IsOwedWrite(sent[0]));
    // On their way, neither goes out a second time.
    EXPECT_THAT(owed.SendAgain(), IsEmpty());

    owed.OnSent(sent[0], false);
    owed.OnSent(sent[1], true);
    EXPECT_THAT(Texts(owed.SendAgain()), ElementsAre(kHdrl.List()));
    // The mode stays on until the positioner has taken the originals.
    EXPECT_THAT(owed.TakeAll(), ElementsAre(kHdrl));
    EXPECT_THAT(HdrlRestore(modes),
                ElementsAre(List(Param::ControlEnable, L"0"), List(Param::PARAMETER_CmdPctDigital, L"42.5")));
}

TEST_F(OwedWrites, EndsTheModeOnceTakenAndForgetsTheWrite)
{
    StartHdrl(modes, L"0", L"42.5");
    const std::vector<CommandRequest> sent = owed.Hand({kHdrl});
    owed.OnSent(sent[0], true);
    EXPECT_THAT(HdrlRestore(modes), IsEmpty());
    EXPECT_THAT(owed.TakeAll(), IsEmpty());
}

TEST_F(OwedWrites, AWriteOfTheSameParametersReplacesTheOlder)
{
    static_cast<void>(owed.Hand({kTimeline}));
    OwedWrite newer = kTimeline;
    newer.values[0].value = L"3";
    static_cast<void>(owed.Hand({newer}));
    EXPECT_THAT(owed.TakeAll(), ElementsAre(newer));
    EXPECT_THAT(owed.TakeAll(), IsEmpty()) << "what is handed back is forgotten";
}

TEST_F(OwedWrites, TakesOnlyAModeRequestThatEndsOneOfTheDtmsModes)
{
    for (const auto& [key, value] : {std::pair{ItemName::kSetLanguage, L"1031"},
                                     {ItemName::kSetCalibration, ItemName::kOn},
                                     {ItemName::kSetHdrlOn, L"0"}}) {
        OwedWrite strange = kTimeline;
        strange.modeKey = key;
        strange.modeValue = value;
        EXPECT_ANY_THROW(static_cast<void>(owed.Hand({strange}))) << PrintToString(key);
    }
    EXPECT_THAT(owed.TakeAll(), IsEmpty());
    OwedWrite stop = kTimeline;
    stop.modeKey = ItemName::kSetCalibration;
    stop.modeValue = ItemName::kOff;
    EXPECT_THAT(Texts(owed.Hand({stop})), ElementsAre(stop.List()));
}

// The DTM's modes put back what has one; the event recording has none, so only it goes out, and it stays owed.
TEST_F(OwedWrites, AReleaseSendsOnlyWhatNoModePutsBack)
{
    const std::vector<CommandRequest> sent = owed.Hand({kHdrl, kTimeline});
    for (const CommandRequest& request : sent)
        owed.OnSent(request, false);
    const std::vector<CommandRequest> atRelease = owed.TakeForRelease();
    EXPECT_THAT(Texts(atRelease), ElementsAre(kTimeline.List()));
    owed.OnSent(atRelease[0], false);
    EXPECT_THAT(owed.TakeAll(), ElementsAre(kTimeline));
}

TEST_F(OwedWrites, TheUsersNewerChoiceEndsTheWriteAndItsMode)
{
    const struct {
        const char* name;
        std::vector<OwedWrite::Value> written;
        bool overrides;
    } cases[] = {
        {"another command", {{Param::PARAMETER_CmdPctDigital, L"30"}}, true},
        {"what the model holds", {{Param::ControlEnable, L""}}, true},
        {"the normal values themselves",
         {{Param::PARAMETER_CmdPctDigital, L"42.50"}, {Param::ControlEnable, L"0"}},
         false},
        {"another parameter", {{Param::PARAMETER_CmdPct, L"30"}}, false},
    };
    for (const auto& [name, written, overrides] : cases) {
        CDeviceModes caseModes;
        COwedWrites caseOwed{caseModes};
        StartHdrl(caseModes, L"0", L"42.5");
        static_cast<void>(caseOwed.Hand({kHdrl}));
        caseOwed.OnUserWrite(written);
        EXPECT_EQ(caseOwed.TakeAll().empty(), overrides) << name;
        EXPECT_EQ(HdrlRestore(caseModes).empty(), overrides) << name;
    }
}

// A second run that begins while the first one's originals are still owed takes the valve where the first left it:
// those are not its originals.
TEST(DeviceModes, AnHdrlRunWhileOneIsRecordedKeepsTheFirstOriginals)
{
    CDeviceModes modes;
    StartHdrl(modes, L"0", L"42.5");
    StartHdrl(modes, L"1", L"0");
    EXPECT_THAT(HdrlRestore(modes),
                ElementsAre(List(Param::ControlEnable, L"0"), List(Param::PARAMETER_CmdPctDigital, L"42.5")));

    StartHdrl(modes, L"0", L"42.5");
    modes.Record(ItemName::kSetHdrlOff, L"");
    StartHdrl(modes, L"1", L"12");
    EXPECT_THAT(HdrlRestore(modes),
                ElementsAre(List(Param::ControlEnable, L"1"), List(Param::PARAMETER_CmdPctDigital, L"12")));
}

} // namespace
