/*
 * Checks the HART messages in both directions: the builder's connect and data exchange requests,
 * and the extractor's reading of answers. Requests are parsed again before they are examined, so
 * the tests see what a receiver would see and not how the text was put together. The schema
 * version decides whether a connect request may carry a system tag, which is why version parsing
 * and comparison are tested here as well. The extractor takes a document first and judges its
 * content when the status is asked for.
 */
#include "dtm/documents/CHartXMLBuilder.h"
#include "dtm/documents/CHartXMLExtractor.h"
#include "tests/dtm/documents/DocumentsFixture.h"

namespace {

using namespace test;
using xml::Document;

TEST(SchemaVersions, TheLowerPartsAreSingleDigitsBehindTheLastDot)
{
    // The major part is the number in front, and the digits behind the last dot fill one part
    // each: "1.21" gives 1, 2, 1, while "1.2.1" gives 1, 1. In "1.x345" the x counts as 0, then
    // come 3 and 4, and the 5 has no part left. Without a leading number or without a dot nothing
    // is changed.
    const std::pair<const wchar_t*, SchemaVersion> cases[] = {
        {L"1.21", {1, 2, 1, 9}}, {L"10.2", {10, 2, 9, 9}}, {L"1.2.1", {1, 1, 9, 9}}, {L"1.x345", {1, 0, 3, 4}},
        {L"2.", {2, 9, 9, 9}},   {L".2", {9, 9, 9, 9}},    {L"1", {9, 9, 9, 9}},
    };
    for (const auto& [text, expected] : cases) {
        // The nines show which parts Parse leaves untouched.
        SchemaVersion version{9, 9, 9, 9};
        version.Parse(text);
        EXPECT_EQ(version, expected) << text;
    }
    // The result is the difference in the first part that differs, here 2 - 4; the higher build of
    // the left side plays no role.
    EXPECT_EQ((SchemaVersion{1, 2, 0, 9}.Compare({1, 4, 0, 0})), -2);
}

TEST(HartXmlBuilder, TheSystemTagNeedsSchema121)
{
    CHartXMLBuilder builder;
    // Just below 1.2.1: the build of 9 cannot make up for the release of 0.
    builder.SetSchemaVersion({1, 2, 0, 9});
    // The tag contains markup characters and must read back unchanged, so the builder has to
    // escape it.
    const Document request = Document::Parse(builder.BuildConnectRequest(L"FV<'1'>", 255, L"system"));
    EXPECT_EQ(request.TextAt(L"/FDT/ConnectRequest/@fdt:tag"), L"FV<'1'>");
    EXPECT_EQ(request.TextAt(L"//ShortAddress/@shortAddress"), L"255");
    EXPECT_FALSE(request.Select(L"//@fdt:systemTag"));

    builder.SetSchemaVersion({1, 2, 1, 0});
    EXPECT_EQ(Document::Parse(builder.BuildConnectRequest(L"", 0, L"system")).TextAt(L"//@fdt:systemTag"), L"system");
    // An empty system tag is left out even when the schema would allow it.
    EXPECT_FALSE(Document::Parse(builder.BuildConnectRequest(L"", 0, L"")).Select(L"//@fdt:systemTag"));
}

TEST(HartXmlBuilder, ARequestCarriesDataOnlyWhenItHasAny)
{
    const Document request = Document::Parse(CHartXMLBuilder().BuildDataExchangeRequest(200, L"ref", L"0AFF"));
    EXPECT_EQ(request.TextAt(L"//DataExchangeRequest/@commandNumber"), L"200");
    EXPECT_EQ(request.TextAt(L"//DataExchangeRequest/@communicationReference"), L"ref");
    EXPECT_EQ(request.TextAt(L"//DataExchangeRequest/fdt:CommunicationData/@byteArray"), L"0AFF");
    EXPECT_FALSE(Document::Parse(CHartXMLBuilder().BuildDataExchangeRequest(0, L"ref", L"")).Select(L"//@byteArray"));
}

TEST(HartXmlExtractor, ReadsStatusAndData)
{
    CHartXMLExtractor answer;
    answer.LoadXML(InFdt(L"<fdt:CommunicationData byteArray='01FE'/>"
                         L"<Status deviceStatus='64'><CommandResponse value='5'/></Status>"));
    EXPECT_EQ(answer.GetByteArray(), L"01FE");
    EXPECT_EQ(answer.GetStatus().deviceStatus, 64);
    EXPECT_EQ(answer.GetStatus().kind, HartResponseStatus::Kind::CommandResponse);
    EXPECT_EQ(answer.GetStatus().value, 5);

    // The same extractor is loaded again, so the byte array must now be empty and not the 01FE of
    // the previous answer.
    answer.LoadXML(InFdt(L"<Status deviceStatus='0'><CommunicationStatus value='136'/></Status>"));
    EXPECT_EQ(answer.GetByteArray(), L"");
    EXPECT_EQ(answer.GetStatus().kind, HartResponseStatus::Kind::CommunicationStatus);
    EXPECT_EQ(answer.GetStatus().value, 136);

    // The communication status wins, and brings its own value.
    answer.LoadXML(InFdt(L"<fdt:CommunicationData byteArray='01FE'/><Status deviceStatus='0'>"
                         L"<CommandResponse value='0'/><CommunicationStatus value='136'/></Status>"));
    EXPECT_EQ(answer.GetStatus().kind, HartResponseStatus::Kind::CommunicationStatus);
    EXPECT_EQ(answer.GetStatus().value, 136);
}

TEST(HartXmlExtractor, ADamagedAnswerNeverReadsAsSuccess)
{
    // Code 545 stands for a missing piece, 549 for a value that is there but is no number from 0
    // to 255, such as 256, x or an empty text. In the fourth case a good command response does not
    // make up for a communication status without a value.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"<Status><CommandResponse value='0'/></Status>", 545},
        {L"<Status deviceStatus='0'><Other value='0'/></Status>", 545},
        {L"<Status deviceStatus='0'><CommandResponse/></Status>", 545},
        {L"<Status deviceStatus='0'><CommandResponse value='0'/><CommunicationStatus/></Status>", 545},
        {L"<Status deviceStatus='0'><CommandResponse value='256'/></Status>", 549},
        {L"<Status deviceStatus='0'><CommandResponse value=''/></Status>", 549},
        {L"<Status deviceStatus='x'><CommandResponse value='0'/></Status>", 549},
    };
    CHartXMLExtractor answer;
    for (const auto& [status, code] : cases) {
        // Loading accepts these answers, since they are well-formed; the error comes from
        // GetStatus.
        answer.LoadXML(InFdt(status));
        EXPECT_EQ(CodeOf([&] { answer.GetStatus(); }), code) << status;
    }
    EXPECT_EQ(CodeOf([&] { answer.LoadXML(L"<FDT"); }), 526);
    // The failed load has also dropped the last answer, so there is no document to read.
    EXPECT_EQ(CodeOf([&] { answer.GetStatus(); }), 528);
}

} // namespace
