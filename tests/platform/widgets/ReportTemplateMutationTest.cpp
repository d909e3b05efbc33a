// Damaged copies of an installed report template and of the blocks that it includes: a template is loaded whole and
// prints, or is refused and leaves the report empty.
#include "platform/widgets/report/CReport.h"
#include "platform/widgets/report/PrintFolder.h"
#include "tests/platform/widgets/WidgetTest.h"
#include "tests/support/Mutator.h"

namespace widgets {
namespace {

class ReportTemplateMutationLong : public WidgetTest {
protected:
    ReportTemplateMutationLong() { m_host.printFolder = test::TempFolder().wstring(); }

    static test::Bytes Installed(const wchar_t* name)
    {
        const std::string bytes = ReadBytes((test::RegisteredFolder() / L"Reports" / name).wstring());
        return test::Bytes(bytes.begin(), bytes.end());
    }
    static void Put(const wchar_t* name, const test::Bytes& bytes)
    {
        WriteBytes((test::InstallFolder() / L"Reports" / name).wstring(), std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(ReportTemplateMutationLong, ATemplateIsLoadedAndPrintsOrIsRefusedAndLeavesTheReportEmpty)
{
    const std::vector<test::Bytes> samples = {Installed(L"RampTestRept.xml"), Installed(L"Common.xml")};
    const std::wstring path = (test::InstallFolder() / L"Reports" / L"RampTestRept.xml").wstring();
    int printed = 0;
    test::ForEachMutant(samples, test::Shape::Text, test::Scaled(100, 10000),
                        [&](const test::Bytes& input, std::size_t sample) {
                            Put(L"RampTestRept.xml", sample == 0 ? input : samples[0]);
                            Put(L"Common.xml", sample == 1 ? input : samples[1]);
                            CReport report;
                            try {
                                report.Load(path, L"RampTestReport");
                            } catch (const CWidgetError& refusal) {
                                EXPECT_FALSE(report.IsLoaded());
                                EXPECT_FALSE(refusal.GetText().empty());
                                return;
                            }
                            // A template may define the report without a single item; its fields then fail as
                            // they are set.
                            if (!report.IsLoaded())
                                return;
                            // Only now and then: a print costs a tenth of a second.
                            if (printed++ % 10 != 0)
                                return;
                            try {
                                report.Print(m_host.Handle());
                            } catch (const CWidgetError& failure) {
                                ADD_FAILURE() << "a loaded template does not print: " << failure.what();
                            }
                        });
    Put(L"RampTestRept.xml", samples[0]);
    Put(L"Common.xml", samples[1]);
}

} // namespace
} // namespace widgets
