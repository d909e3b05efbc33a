#include "tests/support/pages/ReportCaptions.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/report/ReportDefinition.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace test {
namespace {

using widgets::ReportCell;
using widgets::ReportRow;

/// One row of a table: its caption, the fields of its values and its place below the last heading or caption-only row.
struct CaptionedRow {
    std::set<std::wstring> values;
    std::size_t place = 0;
};

std::optional<widgets::ReportDefinition> TemplateOf(const std::wstring& reportName,
                                                    const std::filesystem::path& templates)
{
    // Report names are plain ASCII.
    std::string tag = "<Report name=\"";
    for (const wchar_t c : reportName)
        tag += static_cast<char>(c);
    tag += '"';
    for (const auto& entry : std::filesystem::directory_iterator(templates)) {
        std::stringstream text;
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        if (text.str().find(tag) == std::string::npos)
            continue;
        try {
            return widgets::ReadReportTemplate(entry.path().wstring(), reportName);
        } catch (const widgets::CWidgetError&) {
            return std::nullopt; // a test that damages a template prints nothing of it
        }
    }
    return std::nullopt;
}

class CCaptionCollector {
public:
    explicit CCaptionCollector(const std::map<std::wstring, std::wstring>& fields) : m_fields(fields) {}

    void Walk(const std::vector<ReportRow>& rows)
    {
        std::size_t place = 0;
        for (const ReportRow& row : rows) {
            for (const auto& stack : row.stacks)
                Walk(stack);
            const bool tableRow = row.kind == ReportRow::Kind::Row || row.kind == ReportRow::Kind::RuledRow;
            const std::optional<std::wstring> caption = tableRow ? CaptionOf(row) : std::nullopt;
            std::set<std::wstring> values;
            for (std::size_t i = 1; i < row.cells.size(); ++i)
                if (!row.cells[i].name.empty())
                    values.insert(row.cells[i].name);
            // A heading, a new table or a row that is all caption begins a new group.
            if (!caption || values.empty()) {
                place = 0;
                continue;
            }
            m_rows[*caption].push_back({values, place++});
        }
    }

    const std::map<std::wstring, std::vector<CaptionedRow>>& Rows() const { return m_rows; }

private:
    std::optional<std::wstring> CaptionOf(const ReportRow& row) const
    {
        if (row.cells.empty() || row.cells[0].kind != ReportCell::Kind::Text || row.cells[0].name.empty())
            return std::nullopt;
        const auto text = m_fields.find(row.cells[0].name);
        if (text == m_fields.end() || text->second.empty())
            return std::nullopt;
        return text->second;
    }

    const std::map<std::wstring, std::wstring>& m_fields;
    std::map<std::wstring, std::vector<CaptionedRow>> m_rows;
};

} // namespace

std::vector<std::wstring> CaptionsOfManyValues(const widgets::PrintedReport& report,
                                               const std::filesystem::path& templates,
                                               const std::set<std::wstring>& shared)
{
    const std::optional<widgets::ReportDefinition> definition = TemplateOf(report.name, templates);
    if (!definition)
        return {};
    CCaptionCollector collector(report.fields);
    for (const auto& [name, section] : *definition)
        collector.Walk(section);

    // Rows at the same place of their groups are the same figure of two parts (the average of two results, the tag
    // of two files); a caption anywhere else that labels other fields labels another thing.
    std::vector<std::wstring> faults;
    for (const auto& [caption, rows] : collector.Rows()) {
        if (shared.contains(caption))
            continue;
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (rows[i].values != rows[0].values && rows[i].place != rows[0].place) {
                std::wstring fault = report.name + L": \"" + caption + L"\" labels";
                for (const CaptionedRow& row : rows)
                    for (const std::wstring& value : row.values)
                        fault += L" " + value;
                faults.push_back(fault);
                break;
            }
    }
    return faults;
}

} // namespace test
