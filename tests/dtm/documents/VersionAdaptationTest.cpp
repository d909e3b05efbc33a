/*
 * Feeds whole XML documents to the tag filter of the 1.2 extender and compares the rewritten text
 * with an expected document, then checks in which DTM states the 1.2 and 1.2.1 extenders admit a
 * call. Expect runs one filter operation through a pointer to member, and Outline reduces both
 * documents to a line that can be compared. The trace log belongs to the fixture, so its counts
 * add up over all that one test does.
 */
#include "common/xml/Document.h"
#include "dtm/documents/CFdtVersionExtender_1_2.h"
#include "dtm/documents/CFdtVersionExtender_1_2_1.h"
#include "tests/dtm/documents/DocumentsFixture.h"

namespace {

using namespace test;

// Names, attributes and nesting on one line, whatever the DOM makes of white space and namespace declarations.
std::wstring Outline(const xml::Node& element)
{
    // Sorted, so that the order of attributes does not count: a='1' b='2' and b='2' a='1' give the
    // same outline.
    std::set<std::wstring> attributes;
    for (const xml::Node& attribute : element.Attributes()) {
        if (!attribute.Name().starts_with(L"xmlns"))
            attributes.insert(L" " + attribute.Name() + L"=" + attribute.Value());
    }
    // The namespace is part of the outline although its declarations are skipped, so an element
    // that lands in the wrong namespace is noticed. Status with enabled='1' in namespace u gives
    // "(Status@u enabled=1)".
    std::wstring outline = L"(" + element.Name() + L"@" + element.NamespaceUri();
    for (const std::wstring& attribute : attributes)
        outline += attribute;
    // Children are taken in document order, so swapped siblings count as a difference. Text
    // content is not compared.
    for (const xml::Node& child : element.ChildElements())
        outline += Outline(child);
    return outline + L")";
}

struct TagFilter : testing::Test {
    // The text is a copy because the operation rewrites it in place. The temporary extender lives
    // to the end of the full expression, so its filter can still be used for the call.
    void Expect(void (CXMLTagFilterBase::*operation)(std::wstring&) const, std::wstring text, Text expected)
    {
        (CFdtVersionExtender_1_2(status).GetTagFilter().*operation)(text);
        EXPECT_EQ(Outline(xml::Document::Parse(text).Root()), Outline(xml::Document::Parse(expected).Root()));
    }

    const TraceLog log;
    FakeStatus status;
};

TEST_F(TagFilter, ParameterDocument)
{
    // The same element can stay in one place and go in another: StringData stays directly under V
    // but goes inside LowerRange. Of three BusInformation elements the two empty ones go, and the
    // first keeps just MasterSlaveBus.
    Expect(&CXMLTagFilterBase::ParameterDocument,
           InFdt(L"<fdt:DtmDeviceType dtmDevTypeID='1' classificationId='valve'/><DtmDevice>"
                 L"<fdt:ChannelReference><fdt:ChannelInformation/></fdt:ChannelReference>"
                 L"<BusInformation fdt:busCategory='x'><fdt:BusRedundancy/><MasterSlaveBus/><SlaveAddress/>"
                 L"</BusInformation><BusInformation/><BusInformation/>"
                 L"<V><fdt:SemanticInformation/><fdt:LowerRawValue/><fdt:UpperRawValue/><fdt:StringData/>"
                 L"<fdt:LowerRange><fdt:StringData/><fdt:NumberData/></fdt:LowerRange>"
                 L"<fdt:UpperRange><fdt:TimeData/></fdt:UpperRange></V></DtmDevice>",
                 L"fdt:modifiedInDevice='1' fdt:dataSetState='default'"),
           InFdt(L"<fdt:DtmDeviceType classificationId='valve'/><DtmDevice><fdt:ChannelReference/>"
                 L"<BusInformation><MasterSlaveBus/></BusInformation>"
                 L"<V><fdt:StringData/><fdt:LowerRange><fdt:NumberData/></fdt:LowerRange><fdt:UpperRange/></V>"
                 L"</DtmDevice>",
                 L"fdt:dataSetState='default'"));
    EXPECT_EQ(log.Count("Removed attribute \"fdt:modifiedInDevice\" from node \"FDT\" in ParameterDocument"), 1);
    // The input loses three attributes and many more elements than that, so removed elements do
    // not each add an entry of this level.
    EXPECT_EQ(log.Count("Level: 2, FV-1"), 3);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TagFilter, InformationDocument)
{
    // Of several icons one is left. The first device type keeps 'b', which has no
    // deviceGraphicState; the second has no such icon and keeps its first, 'c', without the
    // attribute. Here classificationId goes, while ParameterDocument keeps it.
    Expect(&CXMLTagFilterBase::InformationDocument,
           InFdt(L"<FDTVersion major='1' release='1' build='0'/><DtmSchemaPaths/><DtmDeviceTypes>"
                 L"<fdt:DtmDeviceType classificationId='controlValve' deviceTypeInformationPath='p' "
                 L"dtmDevTypeIDVersion='1'><fdt:BusCategories><fdt:BusCategory><fdt:PhysicalLayer/></fdt:BusCategory>"
                 L"</fdt:BusCategories><fdt:DeviceIcon deviceGraphicState='oem' path='a'/><fdt:DeviceIcon path='b'/>"
                 L"<fdt:DtmDocuments/><fdt:DeviceBitmap/><fdt:DeviceBitmap/><fdt:ClassificationIds/>"
                 L"<fdt:DataSetFormats/><fdt:DeviceTypeVariants><fdt:DeviceTypeVariant/></fdt:DeviceTypeVariants>"
                 L"</fdt:DtmDeviceType><fdt:DtmDeviceType><fdt:DeviceIcon deviceGraphicState='oem' path='c'/>"
                 L"<fdt:DeviceIcon deviceGraphicState='device' path='d'/></fdt:DtmDeviceType></DtmDeviceTypes>"),
           InFdt(L"<FDTVersion major='1'/><DtmDeviceTypes><fdt:DtmDeviceType><fdt:BusCategories><fdt:BusCategory/>"
                 L"</fdt:BusCategories><fdt:DeviceIcon path='b'/></fdt:DtmDeviceType>"
                 L"<fdt:DtmDeviceType><fdt:DeviceIcon path='c'/></fdt:DtmDeviceType></DtmDeviceTypes>"));
}

TEST_F(TagFilter, FunctionsDocument)
{
    // Goes in and must come out unchanged: a StandardFunction with this id is not converted.
    const std::wstring known =
        L"<StandardFunction><appId:ApplicationId applicationId='fdtObserve'/></StandardFunction>";
    // The applicationId of a converted group or function becomes its label, and the ApplicationId
    // child goes. The printable and resizable attributes change their names but keep their values
    // as written, 'true' as well as '0'.
    Expect(&CXMLTagFilterBase::FunctionsDocument,
           InFdt(L"<StandardFunctions moduleId='1'><appId:ApplicationId applicationId='fdtIdentify'/>"
                 L"<StandardFunction fdt:name='n' printableStandardFunction='true' resizableStandardFunction='0'>"
                 L"<Status enabled='1'/><appId:ApplicationId applicationId='fdtCalibration'/></StandardFunction>" +
                     known +
                     L"</StandardFunctions><Function><appId:FDTApplicationIds>"
                     L"<appId:ApplicationId applicationId='fdtMainOperation'/>"
                     L"<appId:ApplicationId applicationId='fdtForce'/></appId:FDTApplicationIds></Function>",
                 L"defaultFunctionId='2'"),
           InFdt(L"<Functions label='fdtIdentify'>"
                 L"<Function fdt:name='n' label='fdtCalibration' printable='true' resizable='0'><Status enabled='1'/>"
                 L"</Function>" +
                 known +
                 L"</Functions><Function><appId:FDTApplicationIds><appId:ApplicationId applicationId='fdtForce'/>"
                 L"</appId:FDTApplicationIds></Function>"));
}

TEST_F(TagFilter, GroupsAreConvertedInDocumentOrderSoTheCopyOfAnOuterOneHoldsItsInnerOneAsItWas)
{
    const std::wstring inner = L"<StandardFunctions><appId:ApplicationId applicationId='fdtCalibration'/>"
                               L"<Function fdt:name='n'/></StandardFunctions>";
    Expect(&CXMLTagFilterBase::FunctionsDocument,
           InFdt(L"<StandardFunctions><appId:ApplicationId applicationId='fdtIdentify'/>" + inner +
                 L"</StandardFunctions>"),
           InFdt(L"<Functions label='fdtIdentify'>" + inner + L"</Functions>"));
    // Two replacements are traced although the document shows one: the inner group is converted as
    // well, but only after the outer one was copied, so the copy does not have the result.
    EXPECT_EQ(log.Count("Replaced element \"StandardFunctions\" with \"Functions\""), 2);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TagFilter, AFailureIsTracedAndCostsOnlyItsOwnChange)
{
    // This document has neither the FDTVersion nor the DtmSchemaPaths of the full one. Two errors
    // are traced, and dtmDevTypeID is removed all the same.
    Expect(&CXMLTagFilterBase::InformationDocument,
           InFdt(L"<DtmDeviceTypes><fdt:DtmDeviceType dtmDevTypeID='1'/></DtmDeviceTypes>"),
           InFdt(L"<DtmDeviceTypes><fdt:DtmDeviceType/></DtmDeviceTypes>"));
    EXPECT_EQ(log.Errors(), 2);

    std::wstring text = L"no XML";
    // Called without Expect, which would parse the result. Text that is no XML must come back as
    // it was, with one more error on top of the two above.
    CXMLTagFilter_1_2(status).FunctionsDocument(text);
    EXPECT_EQ(text, L"no XML");
    EXPECT_EQ(log.Errors(), 3);
}

TEST(VersionExtender, OnlyFdt121TiesCallsOfTheFrameToStates)
{
    FakeStatus status;
    const CFdtVersionExtender_1_2_1 extender(status);
    // Gives one character for each state, at the position of the state's number. The extender is
    // built once and the state changes under it, so it has to ask the status on every call.
    const auto allowedIn = [&](OutgoingCondition condition) {
        std::string states;
        // Relies on the states being numbered without gaps from zero, with Zombie as the last; a
        // state behind it would not be tried.
        for (int state = 0; state <= static_cast<int>(DtmState::Zombie); ++state) {
            status.state = DtmState(state);
            states += extender.IsConditionAllowed(condition) ? 'x' : '.';
            EXPECT_TRUE(CFdtVersionExtender_1_2(status).IsConditionAllowed(condition));
        }
        return states;
    };
    // Allowed in states 2 to 8 and in 10. The next condition differs from this one in state 3
    // alone.
    EXPECT_EQ(allowedIn(OutgoingCondition::GetXmlSchemaPath), "..xxxxxxx.x.");
    EXPECT_EQ(allowedIn(OutgoingCondition::FdtBulkData), "..x.xxxxx.x.");
    EXPECT_EQ(allowedIn(OutgoingCondition::OnReadResponse), ".......xx.x.");
    EXPECT_EQ(allowedIn(OutgoingCondition::OnPreparedToRelease), "...........x");
    // A number that is no known condition is refused in each state and gets a substitute name
    // instead of a failure.
    EXPECT_EQ(allowedIn(OutgoingCondition(30)), "............");
    EXPECT_EQ(extender.GetConditionName(OutgoingCondition(30)), L"? Unknown Condition ?");
}

} // namespace
