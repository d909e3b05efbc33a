/*
 * Prints a report as numbered PNG pages with a text listing beside them, and reads the listings
 * back. PrintToFolder draws the pages one after another on a single bitmap, saving each, and then
 * WriteListing records the names and texts. It is the listing that makes a job count: CountJobs
 * looks for listings alone, both to number the next job and to tell ReadPrintFolder how many to
 * read. WriteListing and ReadListing must agree on the order of records and of the values within
 * them.
 */
#include "platform/widgets/report/PrintFolder.h"

#include "platform/widgets/files/CRecordReader.h"
#include "platform/widgets/files/CRecordWriter.h"
#include "platform/widgets/report/CReportPages.h"
#include "platform/window/CMemoryDC.h"

#include <algorithm>

namespace widgets {
namespace {

constexpr FileKind kListing{L"printed-report", 1};
constexpr std::wstring_view kReport = L"report";
constexpr std::wstring_view kField = L"field";
constexpr std::wstring_view kRow = L"row";

constexpr int kDotsPerInch = 120;
// A4 is 210 by 297 mm: 210 / 25.4 * 120 gives 992 pixels and 297 / 25.4 * 120 gives 1403, so
// another resolution needs another size here.
constexpr RECT kA4{0, 0, 992, 1403};

std::wstring JobPath(const std::wstring& folder, std::size_t job, const std::wstring& ending)
{
    return folder + L"\\print-" + std::to_wstring(job) + ending;
}

std::wstring PagePath(const std::wstring& folder, std::size_t job, std::size_t page)
{
    return JobPath(folder, job, L"-page-" + std::to_wstring(page) + L".png");
}

std::wstring ListingPath(const std::wstring& folder, std::size_t job)
{
    return JobPath(folder, job, L".txt");
}

// Counts up from 1 to the first number that has no listing, so a gap ends the count: with
// print-1.txt and print-3.txt the result is 1.
std::size_t CountJobs(const std::wstring& folder)
{
    std::size_t count = 0;
    while (GetFileAttributesW(ListingPath(folder, count + 1).c_str()) != INVALID_FILE_ATTRIBUTES)
        ++count;
    return count;
}

void WriteListing(const std::wstring& path, const ReportDefinition& definition, const std::wstring& reportName,
                  std::size_t pages)
{
    std::vector<std::pair<std::wstring_view, const ReportCell*>> fields;
    std::vector<const ReportRow*> addedRows;
    for (const auto& section : definition) {
        ForEachCell(section.second, [&](const ReportCell& cell) {
            if (!cell.name.empty())
                fields.emplace_back(section.first, &cell);
        });
        for (const ReportRow& row : section.second) {
            // One added cell is enough for the whole row to be listed, with its other cells.
            if (std::ranges::any_of(row.cells, &ReportCell::added))
                addedRows.push_back(&row);
        }
    }

    CRecordWriter file(path, kListing);
    file.Write(kReport, reportName, pages, fields.size(), addedRows.size());
    for (const auto& [sectionName, cell] : fields)
        file.Write(kField, sectionName, cell->name, TextOnPage(*cell, 1, pages));
    for (const ReportRow* row : addedRows) {
        file.Add(kRow);
        file.Add(static_cast<double>(row->cells.size()));
        for (const ReportCell& cell : row->cells)
            file.Add(cell.value);
        file.EndRecord();
    }
    file.Commit();
}

PrintedReport ReadListing(const std::wstring& folder, std::size_t job)
{
    CRecordReader file(ListingPath(folder, job), kListing);
    file.NextRecord(kReport);
    PrintedReport report;
    report.name = file.ReadText();
    for (std::size_t page = 1, pages = file.ReadCount(); page <= pages; ++page)
        report.pages.push_back(PagePath(folder, job, page));
    const std::size_t fields = file.ReadCount();
    report.addedRows.resize(file.ReadCount());

    for (std::size_t i = 0; i < fields; ++i) {
        file.NextRecord(kField);
        file.ReadText(); // the section
        const std::wstring name = file.ReadText();
        // A name that occurs twice keeps the text read last. The definition's map sorts its
        // sections by name, so a field in "Page Header" replaces its namesake in "Detail".
        report.fields[name] = file.ReadText();
    }
    for (std::vector<std::wstring>& row : report.addedRows) {
        file.NextRecord(kRow);
        row.resize(file.ReadCount());
        for (std::wstring& text : row)
            text = file.ReadText();
    }
    file.Finish();
    return report;
}

} // namespace

void PrintToFolder(const ReportDefinition& definition, const std::wstring& reportName, const std::wstring& folder)
{
    const CPicture sheet({kA4.right, kA4.bottom}, palette::kPage);
    const win::CMemoryDC dc(sheet.Handle());
    CReportPages pages(definition, dc, kA4, kDotsPerInch);

    // Taken once, before the first page is saved. If a later step throws before the listing
    // exists, the number stays free and the next job writes over the pages left behind.
    const std::size_t job = CountJobs(folder) + 1;
    for (std::size_t page = 1; page <= pages.Count(); ++page) {
        // The pages share one bitmap, so without this the marks of the page before would show
        // through.
        win::FillSolid(dc, kA4, palette::kPage);
        pages.Draw(page);
        sheet.Save(PagePath(folder, job, page));
    }
    WriteListing(ListingPath(folder, job), definition, reportName, pages.Count());
}

std::vector<PrintedReport> ReadPrintFolder(const std::wstring& folder)
{
    std::vector<PrintedReport> reports;
    for (std::size_t job = 1, jobs = CountJobs(folder); job <= jobs; ++job)
        reports.push_back(ReadListing(folder, job));
    return reports;
}

} // namespace widgets
