/*
 * Holds a report template, fills its cells by section and field name, and sends the result to a
 * printer or a folder. Load comes first, since it replaces the definition along with the values
 * set in it. The setters go through Fill, which changes cells in place, while AddRow inserts new
 * rows into a table. Print leaves the definition as it is, so a filled report can be printed
 * again.
 */
#include "platform/widgets/report/CReport.h"

#include "platform/widgets/report/CReportPages.h"
#include "platform/widgets/report/PrintFolder.h"
#include "platform/window/ScriptHost.h"

#include <winspool.h>

#include <algorithm>

namespace widgets {
namespace {

using PrinterDC = std::unique_ptr<HDC__, decltype(&DeleteDC)>;

PrinterDC OpenDefaultPrinter()
{
    // The first call has no buffer and just reports the length needed, terminator included.
    DWORD length = 0;
    GetDefaultPrinterW(nullptr, &length);
    std::wstring name(length, L'\0');
    if (length == 0 || !GetDefaultPrinterW(name.data(), &length))
        throw CPrinterError(L"No printer is installed, or none is set as the default printer.");
    PrinterDC printer(CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr), DeleteDC);
    if (!printer)
        throw CPrinterError(L"The default printer is not available.");
    return printer;
}

void PrintOnDefaultPrinter(const ReportDefinition& definition, const std::wstring& jobName)
{
    const PrinterDC printer = OpenDefaultPrinter();
    const HDC dc = printer.get();
    const auto caps = [dc](int index) { return GetDeviceCaps(dc, index); };
    // A printer's coordinates begin where it can print, not at the corner of the sheet.
    const RECT sheet{-caps(PHYSICALOFFSETX), -caps(PHYSICALOFFSETY), caps(PHYSICALWIDTH) - caps(PHYSICALOFFSETX),
                     caps(PHYSICALHEIGHT) - caps(PHYSICALOFFSETY)};
    // The pages are laid out and their pictures loaded before the job starts, so an exception from
    // here leaves no job behind. They use the device context, which is declared earlier and so
    // outlives them.
    CReportPages pages(definition, dc, sheet, caps(LOGPIXELSY));

    const DOCINFOW job{sizeof job, jobName.c_str(), nullptr, nullptr, 0};
    if (StartDocW(dc, &job) <= 0) {
        if (GetLastError() == ERROR_CANCELLED)
            return; // a printer that writes a file asks the user for its name
        throw CPrinterError(L"The printer did not accept the report.");
    }
    bool printed = true;
    for (std::size_t page = 1; printed && page <= pages.Count(); ++page) {
        printed = StartPage(dc) > 0;
        pages.Draw(page);
        printed = printed && EndPage(dc) > 0;
    }
    // EndDoc is reached when all pages went through; after a failed StartPage or EndPage the job
    // is given up with AbortDoc.
    if (!printed || EndDoc(dc) <= 0) {
        AbortDoc(dc);
        throw CPrinterError(L"The printer did not finish the report.");
    }
}

} // namespace

void CReport::Load(const std::wstring& path, const std::wstring& reportName)
{
    // Cleared first, since an exception from ReadReportTemplate would skip the assignment and
    // leave the former template in place.
    m_definition.clear();
    m_definition = ReadReportTemplate(path, reportName);
    m_name = reportName;
}

ReportSection& CReport::GetSection(std::wstring_view name)
{
    const auto found = m_definition.find(name);
    if (found == m_definition.end())
        throw CWidgetError(L"The report has no section " + std::wstring(name));
    return found->second;
}

// Fills each matching cell that ForEachCell visits, so a name may stand in several places. Check
// boxes count as texts here. The page number flag is copied too: SetText on a field that
// SetPageNumber had filled makes it plain text again. An empty name matches nothing and throws.
void CReport::Fill(std::wstring_view sectionName, const ReportCell& content)
{
    const auto isPicture = [](const ReportCell& cell) { return cell.kind == ReportCell::Kind::Picture; };
    bool found = false;
    ForEachCell(GetSection(sectionName), [&](ReportCell& cell) {
        if (!cell.name.empty() && cell.name == content.name && isPicture(cell) == isPicture(content)) {
            cell.value = content.value;
            cell.pageNumber = content.pageNumber;
            found = true;
        }
    });
    if (!found) {
        throw CWidgetError(L"The section " + std::wstring(sectionName) + L" of the report has no " +
                           (isPicture(content) ? L"picture " : L"field ") + content.name);
    }
}

void CReport::SetText(std::wstring_view field, const std::wstring& text, std::wstring_view sectionName)
{
    Fill(sectionName, {.name = std::wstring(field), .value = text});
}

// Fields are set one by one: if one is missing, those before it keep their new text.
void CReport::SetTexts(std::initializer_list<std::pair<std::wstring_view, std::wstring>> texts,
                       std::wstring_view sectionName)
{
    for (const auto& [field, text] : texts)
        SetText(field, text, sectionName);
}

void CReport::SetPageNumber(std::wstring_view field, const std::wstring& caption, std::wstring_view sectionName)
{
    Fill(sectionName, {.name = std::wstring(field), .value = caption, .pageNumber = true});
}

void CReport::SetPicture(std::wstring_view field, const std::wstring& path, std::wstring_view sectionName)
{
    Fill(sectionName, {ReportCell::Kind::Picture, std::wstring(field), path});
}

// Looks for the table among the section's own rows, not in the stacks of a Columns row. Fewer
// texts than columns leave the rest of the line blank.
void CReport::AddRow(const std::vector<std::wstring>& texts, std::wstring_view sectionName)
{
    ReportSection& rows = GetSection(sectionName);
    const auto end = std::ranges::find(rows.rbegin(), rows.rend(), ReportRow::Kind::TableEnd, &ReportRow::kind);
    if (end == rows.rend() || texts.size() > end->columns.size())
        throw CWidgetError(L"The section " + std::wstring(sectionName) + L" has no table that takes the row");

    ReportRow row{end->kindOfRows, end->columns};
    for (const std::wstring& text : texts)
        row.cells.push_back({.value = text, .added = true});
    // end.base() lies behind the TableEnd row, so one step back is that row itself. In Head, Row,
    // TableEnd the new row gets index 2 and TableEnd moves to 3, which keeps added rows in the
    // order of the calls.
    rows.insert(std::prev(end.base()), std::move(row));
}

void CReport::Print(HWND owner) const
{
    if (!IsLoaded())
        throw CWidgetError(L"The report has no template");
    wchar_t folder[MAX_PATH] = {};
    switch (win::AskScriptHost(owner, win::ScriptRequest::PrintFolder, folder)) {
    case win::ScriptAnswer::Accepted: return PrintToFolder(m_definition, m_name, folder);
    case win::ScriptAnswer::Cancelled: throw CPrinterError(L"The default printer is not available.");
    case win::ScriptAnswer::NotScripted: return PrintOnDefaultPrinter(m_definition, m_name);
    }
}

} // namespace widgets
