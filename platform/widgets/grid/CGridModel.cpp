#include "platform/widgets/grid/CGridModel.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/files/CRecordReader.h"
#include "platform/widgets/files/CRecordWriter.h"

#include <algorithm>
#include <iterator>

namespace widgets {
namespace {

constexpr FileKind kGridFile{L"grid", 1};
constexpr std::wstring_view kSize = L"size";

} // namespace

void CGridModel::SetColumns(const std::vector<GridColumn>& columns)
{
    m_widths.clear();
    m_rows.assign(1, {});
    for (const GridColumn& column : columns) {
        m_widths.push_back(column.width);
        m_rows.front().push_back(column.heading);
    }
    OnRowsChanged();
    OnColumnsChanged();
}

int CGridModel::GetColumnWidth(int column) const
{
    CheckCell(0, column);
    return m_widths[column];
}

void CGridModel::SetRowCount(int count)
{
    m_rows.resize(std::max(count, 1), Row(m_widths.size()));
    OnRowsChanged();
}

int CGridModel::AddRow(std::vector<std::wstring> cells)
{
    AddRows({std::move(cells)});
    return GetRowCount() - 1;
}

void CGridModel::AddRows(std::vector<std::vector<std::wstring>> rows)
{
    Fit(rows);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    OnRowsChanged();
}

void CGridModel::SetRows(std::vector<std::vector<std::wstring>> rows)
{
    Fit(rows);
    m_rows.resize(1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    OnRowsReplaced();
}

// Before anything changes: a row with more cells than there are columns is refused, a shorter one filled up.
void CGridModel::Fit(std::vector<Row>& rows) const
{
    if (std::ranges::any_of(rows, [this](const Row& cells) { return cells.size() > m_widths.size(); }))
        throw CWidgetError(L"The row has more cells than the grid has columns");
    for (Row& cells : rows)
        cells.resize(m_widths.size());
}

void CGridModel::CheckCell(int row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount())
        throw CWidgetError(L"The grid has no cell " + std::to_wstring(row) + L", " + std::to_wstring(column));
}

const std::wstring& CGridModel::GetCell(int row, int column) const
{
    CheckCell(row, column);
    return m_rows[row][column];
}

void CGridModel::SetCell(int row, int column, std::wstring text)
{
    CheckCell(row, column);
    m_rows[row][column] = std::move(text);
    if (row == 0)
        OnColumnsChanged();
    else
        OnRowsChanged();
}

void CGridModel::ClearCells()
{
    std::fill(m_rows.begin() + 1, m_rows.end(), Row(m_widths.size()));
    OnRowsChanged();
}

void CGridModel::Save(const std::wstring& path) const
{
    CRecordWriter file(path, kGridFile);
    file.Write(kSize, GetRowCount(), GetColumnCount());
    for (const Row& row : m_rows) {
        for (const std::wstring& cell : row)
            file.Add(cell);
        file.EndRecord();
    }
    file.Commit();
}

void CGridModel::Load(const std::wstring& path)
{
    CRecordReader file(path, kGridFile);
    file.NextRecord(kSize);
    const std::size_t rowCount = file.ReadCount();
    if (rowCount == 0 || file.ReadCount() != m_widths.size())
        file.Refuse(L"this is the file of another grid");

    std::vector<Row> rows;
    while (rows.size() < rowCount) {
        file.NextRecord();
        for (std::wstring& cell : rows.emplace_back(m_widths.size()))
            cell = file.ReadText();
    }
    file.Finish();

    rows.front() = m_rows.front(); // the file may have been saved in another language
    m_rows = std::move(rows);
    OnRowsChanged();
}

} // namespace widgets
