/*
 * Checks the document in which a DTM describes itself: its FDT version, vendor details, schema
 * paths and device types. The fixture loads a small template and ties it to a fake status, whose
 * version decides how many version parts are written and read. Device types handed in or out stay
 * connected to the document, so that a change to one shows up in the document's XML. The comparer
 * that tells whether two elements carry the same attributes is tested at the end on plain XML.
 */
#include "dtm/documents/CDTMInformationDocumentImpl.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CXMLComparer.h"
#include "tests/dtm/documents/DocumentsFixture.h"

namespace {

using namespace test;
using xml::Document;

// The id is the same for all device types made here, so two of them differ by name alone.
std::wstring DeviceType(Text name)
{
    return L"<fdt:DtmDeviceType dtmDevTypeID='1'><fdt:VersionInformation name='" + name + L"'/></fdt:DtmDeviceType>";
}

struct InformationDocument : testing::Test {
    InformationDocument()
    {
        document.SetDTMStatus(&status);
        // The line breaks between the elements become whitespace in the document, and a new part
        // must find its place in spite of them.
        document.LoadTemplate(InFdt(L"<DtmInfo>\n<FDTVersion major='0' minor='0'/>\n<fdt:VersionInformation/>\n"
                                    L"<DtmDeviceTypes>" +
                                    DeviceType(L"first") + L"</DtmDeviceTypes></DtmInfo>"));
    }

    // Parses the written XML anew on each call, so the tests see the stored text and not the tree
    // inside the document.
    std::wstring At(Text path) { return Document::Parse(document.GetXML()).TextAt(path); }

    FakeStatus status;
    CDTMInformationDocumentImpl document;
};

TEST_F(InformationDocument, ReleaseAndBuildBelongToFdt121)
{
    // The nines prove that reading under version 1.2 writes zeros to release and build instead of
    // leaving them alone.
    std::array<unsigned long, 4> parts{9, 9, 9, 9};
    const auto read = [&] { document.GetFdtVersion(parts[0], parts[1], parts[2], parts[3]); };
    document.SetFdtVersion(1, 2, 7, 8);
    read();
    EXPECT_THAT(parts, testing::ElementsAre(1, 2, 0, 0));
    status.version = FdtVersion::V1_2_1;
    // The document was written under 1.2 and has no release or build yet, so reading fails until
    // the version is set again under 1.2.1.
    EXPECT_EQ(Thrown(read).GetDescription(), L"Input is empty");
    document.SetFdtVersion(1, 2, 7, 8);
    read();
    EXPECT_THAT(parts, testing::ElementsAre(1, 2, 7, 8));
}

TEST_F(InformationDocument, NewPartsGoWhereTheSchemaWantsThem)
{
    document.SetVersionInformation(L"dtm", L"A & B", L"1.0", L"2020-01-01");
    document.AddSchemaPath(L"A", L"a");
    document.AddSchemaPath(L"B", L"b");
    EXPECT_EQ(At(L"//DtmInfo/fdt:VersionInformation/@vendor"), L"A & B");
    // The device type has a VersionInformation of its own, which must not be mistaken for that of
    // DtmInfo.
    EXPECT_EQ(At(L"//fdt:DtmDeviceType/fdt:VersionInformation/@name"), L"first");
    // Index 2 lies behind FDTVersion and VersionInformation and so in front of DtmDeviceTypes.
    EXPECT_EQ(document.GetDocument().Select(L"//DtmInfo").ChildElements().at(2).Name(), L"DtmSchemaPaths");
    // Positions in these paths count from zero. The path added last comes first, so B is at 0 and
    // A at 1.
    EXPECT_EQ(At(L"//DtmSchemaPaths/DtmSchemaPath[0]/@fdt:path"), L"b");
    EXPECT_EQ(At(L"//DtmSchemaPaths/DtmSchemaPath[1]/@fdt:busCategory"), L"A");
}

TEST_F(InformationDocument, DeviceTypesAreViewsOfIt)
{
    CDeviceType added(InFdt(DeviceType(L"second")), &status);
    EXPECT_FALSE(document.ContainsDeviceType(added));
    document.AddDeviceType(&added);
    EXPECT_TRUE(document.ContainsDeviceType(added));
    EXPECT_EQ(document.GetDeviceTypeCount(), 2);

    CDeviceType first;
    // Both ends of the range are refused with false and not with an exception; with two device
    // types the valid indexes are 0 and 1.
    EXPECT_FALSE(document.GetDeviceType(-1, first));
    EXPECT_FALSE(document.GetDeviceType(2, first));
    ASSERT_TRUE(document.GetDeviceType(0, first));
    first.SetSubDeviceType(L"one");
    // The object passed to AddDeviceType now writes into the document too, just like the one
    // fetched from it.
    added.SetSubDeviceType(L"two");
    EXPECT_EQ(At(L"//fdt:DtmDeviceType[0]/@subDeviceType"), L"one");
    EXPECT_EQ(At(L"//fdt:DtmDeviceType[1]/@subDeviceType"), L"two");
}

TEST_F(InformationDocument, AFailedLoadLeavesNoDocument)
{
    EXPECT_EQ(CodeOf([&] { document.LoadTemplateFromFile(TempFolder() / L"missing.xml"); }), 526);
    EXPECT_EQ(CodeOf([&] { document.GetXML(); }), 528);
    // Counting reports the missing document with a different code than GetXML does.
    EXPECT_EQ(CodeOf([&] { document.GetDeviceTypeCount(); }), 549);
}

TEST(XmlComparer, CountsAttributesByPlaceAndNothingElse)
{
    // The first text is equal although the order of attributes and siblings differs and it adds a
    // namespace declaration, text and an element without attributes. The others differ by the case
    // of a value, by values swapped between a and b, and by a second a, which makes five
    // attributes against four.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"<r y='2' xmlns:p='u' x='1'><b v='B'/>text<a v='A'/><c/></r>", true},
        {L"<r x='1' y='2'><a v='a'/><b v='B'/></r>", false},
        {L"<r x='1' y='2'><a v='B'/><b v='A'/></r>", false},
        {L"<r x='1' y='2'><a v='A'/><a v='A'/><b v='B'/></r>", false},
    };
    const Document reference = Document::Parse(L"<r x='1' y='2'><a v='A'/><b v='B'/></r>");
    for (const auto& [text, equal] : cases)
        EXPECT_EQ(CXMLComparer::IsEqual(reference.Root(), Document::Parse(text).Root()), equal) << text;
}

} // namespace
