// A report as its template describes it (docs/file-formats.md): sections of rows of cells.
#pragma once

#include "platform/widgets/drawing/Style.h"

#include <map>
#include <vector>

namespace widgets {

namespace section {
inline constexpr wchar_t kHeader[] = L"Header";
inline constexpr wchar_t kPageHeader[] = L"Page Header";
inline constexpr wchar_t kDetail[] = L"Detail";
inline constexpr wchar_t kPageFooter[] = L"Page Footer";
} // namespace section

struct ReportCell {
    enum class Kind { Text, CheckBox, Picture };

    Kind kind = Kind::Text;
    std::wstring name{};  // empty: a fixed or an added text
    std::wstring value{}; // the text, or the path of the picture
    int span = 1;
    bool pageNumber = false; // the page's number follows the text
    bool added = false;      // at run time
};

struct ReportColumn {
    double weight = 1;
    Alignment alignment = Alignment::Left;
    bool bold = false;
};

// One item of the flow down the page.
struct ReportRow {
    enum class Kind { Title, Heading, Text, Head, Row, RuledRow, Picture, Space, Line, PageBreak, Columns, TableEnd };

    Kind kind = Kind::Text;
    std::vector<ReportColumn> columns{1};
    std::vector<ReportCell> cells{};
    double millimetres = 0;                       // the height of a Picture or a Space
    std::vector<std::vector<ReportRow>> stacks{}; // of Columns: one for each column
    Kind kindOfRows = Kind::Row;                  // of a TableEnd: what rows added at run time are
};

using ReportSection = std::vector<ReportRow>;
using ReportDefinition = std::map<std::wstring, ReportSection, std::less<>>;

// Throws CWidgetError, which names the file and the fault.
ReportDefinition ReadReportTemplate(const std::wstring& path, const std::wstring& reportName);
// Throws as ReadReportTemplate does, without handing out a copy of the report.
void CheckReportTemplate(const std::wstring& path, const std::wstring& reportName);

// In reading order.
template <class Section, class Visitor>
void ForEachCell(Section& rows, const Visitor& visit)
{
    for (auto& row : rows) {
        for (auto& cell : row.cells)
            visit(cell);
        for (auto& stack : row.stacks)
            ForEachCell(stack, visit);
    }
}

// What the cell prints on that page.
inline std::wstring TextOnPage(const ReportCell& cell, std::size_t page, std::size_t pages)
{
    return cell.pageNumber ? cell.value + L" " + std::to_wstring(page) + L"/" + std::to_wstring(pages) : cell.value;
}

} // namespace widgets
