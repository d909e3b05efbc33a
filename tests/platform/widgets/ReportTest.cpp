/*
 * Loads small templates into a report, fills their fields, prints into a folder and checks what
 * the print left there. Load() writes a template file around the sections it is given and reads
 * it; Print() then returns the newest record in the folder, with its fields, added rows and page
 * pictures. Other tests check that faulty templates, unknown fields, changed files and an absent
 * printer are noticed.
 */
#include "platform/widgets/report/CReport.h"
#include "platform/widgets/report/PrintFolder.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace widgets {
namespace {

using testing::ElementsAre;

// Quoted words are fixed text and bare ones, such as Start or Remark, are fields that the tests
// fill. The Detail table has three columns, which limits how many values an added row may have.
constexpr char kSample[] = R"(
    <Section name="Header">
      <Include file="Common.xml" block="DeviceHeader"/>
      <Columns>
        <Column>
          <Heading>"Test settings"</Heading>
          <Table columns="3 1r 1">
            <Row>"Start position" Start "%"</Row>
            <Row>"Bi-directional" [Both]</Row>
            <Row>Remark*3</Row>
          </Table>
        </Column>
        <Column><Heading>"Curve"</Heading><Picture name="Graph" height="30"/></Column>
      </Columns>
      <Space/>
    </Section>
    <Section name="Page Header"><Heading>"Events"</Heading></Section>
    <Section name="Detail">
      <Table columns="1 1c 4" lines="yes"><Head>"State" "Alarm #" "Indicator"</Head></Table>
    </Section>
    <Section name="Page Footer"><Include file="Common.xml" block="Footer"/></Section>)";

class ReportTest : public WidgetTest {
protected:
    ReportTest() { m_host.printFolder = test::TempFolder().wstring(); }

    void Load(const std::string& sections)
    {
        // The # in the name would begin a fragment if the path were read as a URL.
        const std::wstring path = (test::InstallFolder() / L"Reports" / L"Sample #1.xml").wstring();
        // The block Loop includes itself. kSample still loads, as it does not include that block;
        // one of the faulty templates does.
        WriteBytes(path, R"(<Reports version="1"><Block name="Loop"><Include block="Loop"/></Block>
                            <Report name="Sample">)" +
                             sections + "</Report></Reports>");
        m_report.Load(path, L"Sample");
    }

    PrintedReport Print()
    {
        m_report.Print(m_host.Handle());
        return ReadPrintFolder(m_host.printFolder).back();
    }

    static int CountPixels(const std::wstring& page, COLORREF colour)
    {
        return std::ranges::count(CPicture::Load(page, 0).Pixels(), SwapRedAndBlue(colour));
    }

    CReport m_report;
};

// Leaves report-1.png and report-2.png for a person to look at.
TEST_F(ReportTest, PrintsFieldsPicturesAndRowsOverSeveralPages)
{
    constexpr COLORREF kOrange = RGB(255, 160, 60);
    // Looks like the template's own notation, yet has to be printed letter by letter as data.
    const std::wstring lookalike = LR"(Tag: "FV" & [Page] & "/" & [Pages])";
    Load(kSample);
    m_report.SetTexts({{L"TitleLbl", L"Event History"},
                       {L"DeviceLine", lookalike},
                       {L"ActInfoLine", L"Actuator --> Size: 50, Type: Linear"},
                       {L"BodInfoLine", L"Body --> Size: 2 in."},
                       {L"Start", L"12.5"},
                       {L"Both", L"X"},
                       {L"Remark", L"A remark that is far too long for one line of its column, and so has to wrap."}},
                      section::kHeader);
    m_report.SetPageNumber(L"PageLine", L"Page");
    const std::wstring picture = TempFile(L"graph [Page].bmp");
    m_report.SetPicture(L"Graph", picture, section::kHeader);
    // The picture is written after its path was set, as the file is needed only when printing.
    CPicture({60, 20}, kOrange).Save(picture);
    EXPECT_EQ(Print().fields[L"PageLine"], L"Page 1/1");

    for (int row = 1; row <= 60; ++row)
        m_report.AddRow({L"Active", std::to_wstring(row), L"Supply pressure low"});
    // The texts set before the first print still hold for this one, now with 60 rows that need a
    // second page.
    PrintedReport printed = Print();
    EXPECT_EQ(printed.name, L"Sample");
    EXPECT_EQ(printed.fields[L"DeviceLine"], lookalike);
    EXPECT_EQ(printed.fields[L"Graph"], picture);
    EXPECT_EQ(printed.fields[L"PageLine"], L"Page 1/2");
    ASSERT_EQ(printed.addedRows.size(), 60u);
    EXPECT_THAT(printed.addedRows.back(), ElementsAre(L"Active", L"60", L"Supply pressure low"));

    ASSERT_EQ(printed.pages.size(), 2u);
    EXPECT_GT(CountPixels(printed.pages[0], kOrange), 10'000);
    EXPECT_EQ(CountPixels(printed.pages[1], kOrange), 0);
    EXPECT_GT(CountPixels(printed.pages[1], palette::kTrack), 10'000) << "the table's head repeats";
    CopyFileW(printed.pages[0].c_str(), (test::PictureFolder() / L"report-1.png").c_str(), FALSE);
    CopyFileW(printed.pages[1].c_str(), (test::PictureFolder() / L"report-2.png").c_str(), FALSE);
}

TEST_F(ReportTest, WhatTheTemplateLacksFails)
{
    EXPECT_THROW(m_report.SetText(L"Start", L""), CWidgetError);
    EXPECT_THROW(Print(), CWidgetError);
    Load(kSample);
    // Each call fails for its own reason: Start is in the header, Graph is a picture, the page
    // footer has no table to add to, and four values exceed three columns.
    EXPECT_THROW(m_report.SetText(L"Start", L"", section::kDetail), CWidgetError);
    EXPECT_THROW(m_report.SetText(L"Graph", L"", section::kHeader), CWidgetError);
    EXPECT_THROW(m_report.AddRow({L"a"}, section::kPageFooter), CWidgetError);
    EXPECT_THROW(m_report.AddRow({L"a", L"b", L"c", L"d"}), CWidgetError);

    // An absent picture file is noticed only by the print, which then must leave no record.
    m_report.SetPicture(L"Graph", TempFile(L"missing.bmp"), section::kHeader);
    EXPECT_THROW(Print(), CWidgetError);
    EXPECT_TRUE(ReadPrintFolder(m_host.printFolder).empty());
}

TEST_F(ReportTest, FaultyTemplatesAreRefused)
{
    for (const char* items : {"<Text>", "<Txt/>", "<Table><Row>A B C</Row></Table>", "<Text>\"open</Text>",
                              "<Table columns='1 x'/>", "<Include block='Loop'/>", "<Include file='No.xml' block='A'/>",
                              "<Include file='Common.xml' block='Nothing'/>"}) {
        // Loaded first so that the refusal has something to clear: a failed load must not leave
        // the earlier report in place.
        Load(kSample);
        EXPECT_THROW(Load(std::string("<Section name='Detail'>") + items + "</Section>"), CWidgetError) << items;
        EXPECT_FALSE(m_report.IsLoaded());
    }
    EXPECT_THROW(m_report.Load((test::InstallFolder() / L"Reports" / L"Common.xml").wstring(), L"Other"), CWidgetError);
}

// A template is read again as soon as any of its files differs, even by one letter at the same size and moment.
TEST_F(ReportTest, ATemplateReadBeforeIsReadAgainWhenOneOfItsFilesHasChanged)
{
    const std::wstring common = (test::InstallFolder() / L"Reports" / L"Common.xml").wstring();
    const std::string installed = ReadBytes(common);
    std::string renamed = installed;
    // Both names have ten letters, which keeps the file's size. Were the old name not in the file,
    // replace would throw out_of_range.
    renamed.replace(renamed.find("DeviceLine"), 10, "DeviceLinf");

    Load(kSample);
    EXPECT_NO_THROW(m_report.SetText(L"DeviceLine", L"", section::kHeader));
    // Only the included file changes here; Load writes the template itself with the same bytes as
    // before.
    WriteBytes(common, renamed);
    Load(kSample);
    EXPECT_THROW(m_report.SetText(L"DeviceLine", L"", section::kHeader), CWidgetError);
    EXPECT_NO_THROW(m_report.SetText(L"DeviceLinf", L"", section::kHeader));
    WriteBytes(common, installed);
    Load(kSample);
    EXPECT_NO_THROW(m_report.SetText(L"DeviceLine", L"", section::kHeader));
    // Now the template itself differs and no longer includes Common.xml, so the fields from there
    // must be gone.
    Load(R"(<Section name="Header"><Text>Other</Text></Section>)");
    EXPECT_THROW(m_report.SetText(L"DeviceLine", L"", section::kHeader), CWidgetError);
    EXPECT_NO_THROW(m_report.SetText(L"Other", L"", section::kHeader));
}

TEST_F(ReportTest, WithoutAPrinterTheErrorSaysSo)
{
    DWORD length = 0;
    // With a null buffer the call only reports the length it needs, which stays 0 without a
    // default printer.
    GetDefaultPrinterW(nullptr, &length);
    ASSERT_EQ(length, 0u) << "this machine has a printer, on which the test would print";
    Load(kSample);
    EXPECT_THAT([&] { m_report.Print(nullptr); },
                testing::ThrowsMessage<CPrinterError>(testing::HasSubstr("No printer")));
}

} // namespace
} // namespace widgets
