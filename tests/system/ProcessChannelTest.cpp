// The process channels, and what the DTM does when one of its data files is missing or damaged.
#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/Pump.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <vector>

using com::Bstr;
using testbed::CFrame;
using testbed::EventKind;
using testbed::WithXmlValue;
using testbed::XmlValue;
using testbed::XmlValues;
using testing::ElementsAre;

namespace {

// Each test starts a DTM inside a CFrame and judges it by XML: helpers fetch a channel by its id,
// read or write its parameter document, and the expectations pick single attributes out of it.
// Where a change has to survive, the test builds a second frame from what the first one stored and
// reads the channel again there. The data file tests damage or replace a file in the installation
// folder first and construct the frame afterwards, so the DTM starts on the altered file. Counts
// of the frame's recorded events show what the DTM told or asked of it.
constexpr wchar_t kHart[] = L"036d1498-387b-11d4-86e1-00e0987270b9";
constexpr wchar_t kTag[] = L"/FDT/FDTChannel/@fdt:tag";
constexpr wchar_t kProtection[] = L"/FDT/FDTChannel/@protectedByChannelAssignment";

// The result is a counted pointer of its own, so a test can go on holding the channel after the
// frame is gone.
com::Ptr<IFdtChannel> FindChannel(const CFrame& frame, const wchar_t* id)
{
    com::Ptr<IFdtChannelCollection> channels;
    com::Check(frame.As<IDtmChannel>()->GetChannels(channels.Out()));
    com::Variant key(id);
    com::Ptr<IFdtChannel> channel;
    com::Check(channels->Item(&key, channel.Out()));
    return channel;
}

// The protocol decides the shape of the answer: the default yields a document with an FDTChannel
// element, while an unknown protocol yields one with FDTBasicChannel, so kTag and kProtection fit
// only the former.
std::wstring Read(const com::Ptr<IFdtChannel>& channel, const wchar_t* protocol = kHart)
{
    Bstr document;
    com::Check(channel->GetChannelParameters(Bstr(L"FDT"), Bstr(protocol), document.Out()));
    return document.Str();
}

// Failure has two levels here: the HRESULT goes through com::Check, while a refused document comes
// back as false. A test that expects false therefore also expects the call itself to succeed.
bool Write(const com::Ptr<IFdtChannel>& channel, const std::wstring& document, const wchar_t* protocol = kHart)
{
    // Starting at false makes an answer that never fills the flag count as a refusal.
    VARIANT_BOOL accepted = VARIANT_FALSE;
    com::Check(channel->SetChannelParameters(Bstr(L"FDT"), Bstr(protocol), Bstr(document), &accepted));
    return accepted == VARIANT_TRUE;
}

// A parameter document without channel references gives an empty list, which is how a DTM without
// channels shows itself.
std::vector<std::wstring> ChannelIds(const CFrame& frame)
{
    return XmlValues(frame.Parameters(), L"//fdt:ChannelReference/@idref");
}

/// Null content deletes the file.
void ReplaceDataFile(const wchar_t* name, const char* content)
{
    const std::filesystem::path path = test::InstallFolder() / L"XML" / name;
    // Removing a file that does not exist is no error, so a test may call this again for a name
    // that it deleted before.
    std::filesystem::remove(path);
    // The stream is a temporary that closes at the end of the statement, so the content is written
    // out before the caller constructs its frame.
    if (content)
        std::ofstream(path) << content;
}

} // namespace

TEST(ProcessChannels, NineStandForTheLoopCurrentAndTheDynamicVariables)
{
    const CFrame frame;
    // One loop current, plus a unit and a value for each of four variables: 1 + 4 * 2 = 9. Their
    // order in the document does not matter.
    EXPECT_THAT(ChannelIds(frame), testing::UnorderedElementsAre(
                                       L"PARAMETER_Loop_Current_Id", L"pv_unit_Id", L"pv_value_Id", L"sv_unit_Id",
                                       L"sv_value_Id", L"tv_unit_Id", L"tv_value_Id", L"qv_unit_Id", L"qv_value_Id"));

    const com::Ptr<IFdtChannel> unit = FindChannel(frame, L"pv_unit_Id");
    const std::wstring value = Read(FindChannel(frame, L"sv_value_Id"));
    Bstr path;
    unit->GetChannelPath(path.Out());

    EXPECT_EQ(path.Str(), L"Positioner-1/pv_unit_Id");
    // Joining type and length checks both at once: "enumerator" with length 1 reads "enumerator1",
    // and "float" with length 4 reads "float4".
    EXPECT_EQ(XmlValue(Read(unit), L"//@fdt:dataType") + XmlValue(Read(unit), L"//@byteLength"), L"enumerator1");
    EXPECT_EQ(XmlValue(value, L"//@fdt:dataType") + XmlValue(value, L"//@byteLength"), L"float4");
    EXPECT_EQ(XmlValue(value, L"//fdt:VersionInformation/@name"), L"sv_value_ProcessChannel");
    EXPECT_EQ(XmlValue(Read(unit, L"another bus"), L"/FDT/FDTBasicChannel/@fdt:tag"), L"pv_unit_Tag");
}

TEST(ProcessChannels, TheFramesTagAndProtectionAreStoredWithTheDataSetAndNothingElseIs)
{
    CFrame frame;
    const com::Ptr<IFdtChannel> channel = FindChannel(frame, L"pv_value_Id");
    std::wstring document = WithXmlValue(Read(channel), kTag, L"FT-7");
    // The byte length is not the frame's to set. It goes along with the permitted changes to show
    // that it is ignored and does not get the document refused.
    document = WithXmlValue(WithXmlValue(document, kProtection, L"true"), L"//@byteLength", L"9");
    ASSERT_TRUE(Write(channel, WithXmlValue(document, L"//@frameApplicationTag", L"PLC.AI3")));

    // Reading through a second frame proves that the values travelled in the data set and not
    // merely in the first channel's memory.
    const CFrame reloaded({.dataSet = frame.Stored()});
    const std::wstring stored = Read(FindChannel(reloaded, L"pv_value_Id"));

    EXPECT_EQ(XmlValue(stored, kTag), L"FT-7");
    // Written as "true", read back as "1": the flag is kept as a value, not as the text that the
    // frame sent.
    EXPECT_EQ(XmlValue(stored, kProtection), L"1");
    EXPECT_EQ(XmlValue(stored, L"//@frameApplicationTag"), L"PLC.AI3");
    EXPECT_EQ(XmlValue(Read(channel), L"//@byteLength"), L"4");
}

TEST(ProcessChannels, ARefusedDocumentIsReportedChangesNothingAndLeavesTheDataSetUnlocked)
{
    CFrame frame;
    const com::Ptr<IFdtChannel> channel = FindChannel(frame, L"pv_value_Id");
    // The new tag is acceptable by itself, so each refusal below is owed to the one fault added to
    // it, or to the protocol or the lock.
    const std::wstring renamed = WithXmlValue(Read(channel), kTag, L"FT-7");
    frame.ClearEvents();

    EXPECT_FALSE(Write(channel, WithXmlValue(renamed, kProtection, L"maybe")));
    EXPECT_FALSE(Write(channel, WithXmlValue(renamed, L"//@fdt:id", L"sv_value_Id")));
    EXPECT_FALSE(Write(channel, WithXmlValue(renamed, kTag, L"FT/7")));
    EXPECT_FALSE(Write(channel, renamed, L"another bus"));
    // One unlock for each of the four refusals. The count is taken before the lock itself is
    // refused, since that attempt gets no lock to give back.
    EXPECT_EQ(frame.Count(EventKind::UnlockDataSet), 4u);
    frame.Script().refuseLock = true;
    EXPECT_FALSE(Write(channel, renamed));

    EXPECT_EQ(XmlValue(Read(channel), kTag), L"pv_value_Tag");
    // Four refused documents and one refused lock make five messages. The assertion also keeps
    // back() from being called on an empty list.
    ASSERT_EQ(frame.Count(EventKind::ErrorMessage), 5u);
    EXPECT_EQ(frame.Events(EventKind::ErrorMessage).back().text, L"SetChannelParameters failed!");
}

// The frame sets a channel's parameters inside its answer to the DTM's save of a changed tag. The frame is asked one
// thing at a time: the channel's save comes once that answer is over, under the lock that the tag's save holds, and
// what the frame stores then holds the channel's tag.
TEST(ProcessChannels, WhoseParametersTheFrameSetsInsideItsAnswerToASaveAreSavedAfterThatAnswer)
{
    CFrame frame;
    const com::Ptr<IFdtChannel> channel = FindChannel(frame, L"pv_value_Id");
    const std::wstring renamed = WithXmlValue(Read(channel), kTag, L"FT-7");
    bool answering = false;
    std::vector<EventKind> askedWhileAnswering;
    std::optional<bool> written;
    frame.Script().whileAnswering = [&](EventKind asked) {
        // The hook is entered again for whatever the DTM asks during the nested Write. Such a
        // question is only recorded, as evidence for the expectation below, and does not start
        // another write.
        if (answering) {
            askedWhileAnswering.push_back(asked);
            return;
        }
        // Once written holds a result, later saves pass untouched, so the channel's own save does
        // not set off a second write.
        if (asked != EventKind::SaveRequest || written)
            return;
        answering = true;
        written = Write(channel, renamed);
        answering = false;
    };
    frame.ClearEvents();
    ASSERT_TRUE(frame.SetParameters(WithXmlValue(frame.Parameters(), L"//DtmDevice/@fdt:tag", L"FV-303")));
    // The hook refers to locals declared after the frame, which are destroyed before it. Left in
    // place, it could be called with those references dangling.
    frame.Script().whileAnswering = {};

    // An empty optional differs from true as well, so this also fails if no save was ever
    // requested.
    EXPECT_EQ(written, true);
    EXPECT_THAT(askedWhileAnswering, testing::IsEmpty()) << "the frame was asked inside its answer to a save";
    // A single unlock for two saves shows that the channel's save ran under the lock taken for the
    // tag.
    EXPECT_THAT(frame.Events(EventKind::UnlockDataSet), testing::SizeIs(1));
    EXPECT_EQ(frame.Site()->locksHeld, 0);
    const CFrame reloaded({.dataSet = frame.Stored()});
    EXPECT_EQ(XmlValue(Read(FindChannel(reloaded, L"pv_value_Id")), kTag), L"FT-7");
    EXPECT_EQ(reloaded.Status(L"tag"), L"FV-303");
}

TEST(ProcessChannels, TheFrameMayLiftTheProtectionThatItsAssignmentSet)
{
    constexpr HRESULT kProtected = 0x80040241;
    CFrame frame;
    const com::Ptr<IFdtChannel> channel = FindChannel(frame, L"pv_value_Id");
    // The same channel through its other interface: protection closes this one, while IFdtChannel
    // stays open to the frame.
    const auto own = channel.Require<IChannelConfiguration>();
    const std::wstring assigned = WithXmlValue(Read(channel), kProtection, L"1");
    ASSERT_TRUE(Write(channel, assigned));
    EXPECT_EQ(own->SetParameterXML(Bstr(WithXmlValue(assigned, kTag, L"Late"))), kProtected);

    ASSERT_TRUE(Write(channel, WithXmlValue(assigned, kProtection, L"0")));
    // The document still says protected, yet it is taken: what counts is the protection the
    // channel holds at the time of the call, not the one in the incoming text.
    EXPECT_EQ(own->SetParameterXML(Bstr(WithXmlValue(assigned, kTag, L"Late"))), S_OK);
    EXPECT_EQ(XmlValue(Read(channel), kTag), L"Late");
}

TEST(ProcessChannels, OneThatOutlivesItsDtmAnswersNothing)
{
    // The temporary frame dies at the end of this statement, leaving the channel without its DTM.
    com::Ptr<IFdtChannel> channel = FindChannel(CFrame(), L"pv_value_Id");
    testbed::PumpMessages();

    EXPECT_EQ(Read(channel), L"");
}

TEST(DataFiles, WithoutAUsableChannelTemplateTheDtmStartsWithoutChannels)
{
    const char* refusedByTheChannel = "<FDT><FDTChannel protectedByChannelAssignment='maybe'/></FDT>";
    // The cast gives the list one element type; a bare nullptr beside the strings would not
    // compile. The cases are a missing file, malformed XML, and well-formed XML whose protection
    // flag the channel refuses.
    for (const char* content : {static_cast<const char*>(nullptr), "<FDT", refusedByTheChannel}) {
        ReplaceDataFile(L"Command3XML.xml", content);
        const CFrame frame;
        EXPECT_THAT(ChannelIds(frame), testing::IsEmpty());
        EXPECT_EQ(frame.Count(EventKind::ErrorMessage), 0u);
    }
}

TEST(DataFiles, TheInstalledLayoutHasAllItsTextsAndParameters)
{
    const CFrame frame;
    const std::wstring layout = frame.AskText(&IDTMParameterAccess::GetLayoutDescription, Memory::Configuration);
    // "##" is what the DTM puts where a text key finds no text, so one occurrence would reveal a
    // missing entry.
    EXPECT_THAT(layout, testing::Not(testing::HasSubstr(L"##")));

    std::vector<std::wstring> described;
    for (const std::wstring& view : XmlValues(layout, L"//@viewId")) {
        const std::wstring data = frame.AskText(&IDTMParameterAccess::GetViewData, Memory::Diagnosis, std::stol(view));
        std::ranges::copy(XmlValues(data, L"/ViewData/ControlData/@tag"), std::back_inserter(described));
    }
    // Two empty lists would compare equal below, so this keeps the comparison from passing on
    // nothing.
    EXPECT_THAT(described, testing::Not(testing::IsEmpty()));
    // Equality covers order and repetition too: walking the views one by one must give exactly the
    // controls of the layout, in its sequence.
    EXPECT_EQ(described, XmlValues(layout, L"//@tag"));
}

TEST(DataFiles, TheLayoutIsAnsweredInTheLanguageOfTheMoment)
{
    ReplaceDataFile(
        L"Language.xml",
        "<texts><languages><language lcid='1033' code='en'/><language lcid='1031' code='de'/></languages>"
        "<text key='VALVE'><locale code='en'>Valve</locale><locale code='de'>Ventil</locale></text></texts>");
    ReplaceDataFile(L"UILayout.xml", "<UILayoutDescription><ApplicationArea><GenericView viewId='9001'>"
                                     "<FdtCaptionControl controlId='1' label='{VALVE}'/>"
                                     "<FdtCaptionControl controlId='2' label='{}'/>"
                                     "<FdtCaptionControl controlId='3' label='VALVE}'/>"
                                     "</GenericView></ApplicationArea></UILayoutDescription>");
    const CFrame frame;
    // Each call asks the DTM for the layout anew, so the second expectation sees the language set
    // in between.
    const auto labels = [&] {
        return XmlValues(frame.AskText(&IDTMParameterAccess::GetLayoutDescription, Memory::Configuration), L"//@label");
    };

    // Only a label in a full pair of braces is looked up: "{VALVE}" is translated, "{}" has no
    // text and becomes "##", and "VALVE}" stays as written.
    EXPECT_THAT(labels(), ElementsAre(L"Valve", L"##", L"VALVE}"));
    ASSERT_TRUE(frame.Ask(&IDtm::SetLanguage, 1031));
    EXPECT_THAT(labels(), ElementsAre(L"Ventil", L"##", L"VALVE}"));
}

TEST(DataFiles, AControlThatNamesNothingFailsTheWholeRequestAndTheNextOneStandsOnItsOwn)
{
    ReplaceDataFile(L"UILayout.xml",
                    "<UILayoutDescription><ApplicationArea><GenericView viewId='9001'>"
                    "<FdtTextControl tag='1'/><FdtTextControl tag='NoSuchMethod'/><FdtTextControl tag='0'/>"
                    "</GenericView></ApplicationArea></UILayoutDescription>");
    const CFrame frame;
    const testbed::CTraceReader trace;
    const auto controls = [&](const std::wstring& list) {
        return frame.AskText(&IDTMParameterAccess::GetViewDataForControls, Memory::Configuration,
                             L"<ListOfControls>" + list + L"</ListOfControls>");
    };

    EXPECT_THAT(XmlValues(controls(L"<Control tag='1'/><Control tag='0'/>"), L"/ViewData/ControlData/@tag"),
                ElementsAre(L"1", L"0"));
    // The view also holds the valid tags 1 and 0, but its one unknown tag empties the whole
    // answer.
    EXPECT_EQ(frame.AskText(&IDTMParameterAccess::GetViewData, Memory::Diagnosis, 9001), L"<ViewData />");
    EXPECT_EQ(controls(L"<Control tag='NoSuchMethod'/><Control tag='1'/>"), L"<ViewData />");
    // Here the bad control comes last and has no tag at all; the valid one before it is not
    // delivered either.
    EXPECT_EQ(controls(L"<Control tag='1'/><Control/>"), L"<ViewData />");
    // Three failed requests leave one error each, and the successful one leaves none.
    EXPECT_EQ(trace.Errors().size(), 3u);
    EXPECT_TRUE(trace.HasError("Error in GetViewData()"));
}

TEST(DataFiles, WithoutAUsableLayoutTheFrameIsToldDescriptionsAreEmptyAndValuesCanStillBeSet)
{
    for (const char* content : {static_cast<const char*>(nullptr), "<UILayoutDescription><"}) {
        ReplaceDataFile(L"UILayout.xml", content);
        const CFrame frame;
        const testbed::CTraceReader trace;
        // Zero differs from the expected 5, so the check below proves that the call filled it in
        // even though the description is empty.
        long kind = 0;

        // Unlike a bad channel template, which passes without a message, a bad layout is reported
        // once. The assertion also guards the index that follows.
        ASSERT_EQ(frame.Count(EventKind::ErrorMessage), 1u);
        EXPECT_EQ(frame.Events(EventKind::ErrorMessage)[0].text,
                  L"Error Loading UI Description! DTM's User Interfaces won't work!");
        EXPECT_EQ(frame.AskText(&IDTMParameterAccess::GetLayoutDescription, 1), L"<UILayoutDescription />");
        EXPECT_EQ(frame.AskText(&IDTMParameterAccess::GetViewData, 1, 9001), L"<ViewData />");
        EXPECT_EQ(frame.AskText(&IDTMParameterAccess::GetParameterDescription, 1, Param::tag, &kind),
                  L"<ControlData />");
        EXPECT_EQ(kind, 5);
        EXPECT_TRUE(trace.HasError("there is no custom parameter description builder available"));
        EXPECT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, 1, Param::tag, L"FV-101"), L"");
    }
}
