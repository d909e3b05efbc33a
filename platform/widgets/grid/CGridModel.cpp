/*
 * Holds a table of texts as a heading row and a body below it, and writes and reads it as a record
 * file. The body is either a list shared with others or the grid's own, and Shown() answers
 * whichever applies. Input is fitted to the column count before any member changes, and a change
 * to a shared body replaces or copies it first. Each change ends in one of the On... hooks, so a
 * derived window hears of it once the table is complete.
 */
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

void CGridModel::SetColumns(const std::vector<GridColumn>& columns, Rows rows)
{
    // Fit() may throw, so it runs first, and against the new column count, since m_widths still
    // holds the old one.
    Fit(rows, columns.size());
    TakeColumns(columns);
    m_shared.reset();
    m_rows = std::move(rows);
    OnTableReplaced();
}

void CGridModel::SetColumns(const std::vector<GridColumn>& columns, std::shared_ptr<const Rows> rows)
{
    Body body = Prepare(std::move(rows), columns.size());
    TakeColumns(columns);
    Adopt(std::move(body));
    OnTableReplaced();
}

// The widths and the headings change together or not at all.
void CGridModel::TakeColumns(const std::vector<GridColumn>& columns)
{
    std::vector<int> widths;
    Row headings;
    for (const GridColumn& column : columns) {
        widths.push_back(column.width);
        headings.push_back(column.heading);
    }
    m_widths = std::move(widths);
    m_headings = std::move(headings);
}

// Before anything changes, as Fit: rows that fit are shared as they stand, others copied and fitted.
CGridModel::Body CGridModel::Prepare(std::shared_ptr<const Rows> rows, std::size_t columns)
{
    Body body;
    if (!rows)
        return body;
    // Shared rows are const and can't be filled up in place, so a single short row is enough to
    // have the whole list copied.
    if (std::ranges::all_of(*rows, [columns](const Row& cells) { return cells.size() == columns; })) {
        body.shared = std::move(rows);
    } else {
        body.own = *rows;
        Fit(body.own, columns);
    }
    return body;
}

void CGridModel::Adopt(Body body)
{
    // At most one of the two parts is filled. Both are assigned, so that the former body goes
    // whichever kind it was.
    m_shared = std::move(body.shared);
    m_rows = std::move(body.own);
}

CGridModel::Rows& CGridModel::OwnBody()
{
    // The whole body is copied on the first change; after that m_shared is empty and m_rows is
    // changed in place.
    if (m_shared) {
        m_rows = *m_shared;
        m_shared.reset();
    }
    return m_rows;
}

int CGridModel::GetColumnWidth(int column) const
{
    CheckCell(0, column);
    return m_widths[column];
}

void CGridModel::SetRowCount(int count)
{
    // The heading counts as a row: 5 gives four rows below it, and 0 or less is taken as 1.
    OwnBody().resize(std::max(count, 1) - 1, Row(m_widths.size()));
    OnRowsChanged();
}

int CGridModel::AddRow(std::vector<std::wstring> cells)
{
    AddRows({std::move(cells)});
    return GetRowCount() - 1;
}

void CGridModel::AddRows(Rows rows)
{
    // A refused row throws here, before OwnBody() copies a shared body.
    Fit(rows, m_widths.size());
    Rows& body = OwnBody();
    body.insert(body.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    OnRowsChanged();
}

void CGridModel::SetRows(Rows rows)
{
    Fit(rows, m_widths.size());
    m_shared.reset();
    m_rows = std::move(rows);
    OnRowsReplaced();
}

void CGridModel::SetRows(std::shared_ptr<const Rows> rows)
{
    Adopt(Prepare(std::move(rows), m_widths.size()));
    OnRowsReplaced();
}

// Before anything changes: a row with more cells than there are columns is refused, a shorter one filled up.
void CGridModel::Fit(Rows& rows, std::size_t columns)
{
    if (std::ranges::any_of(rows, [columns](const Row& cells) { return cells.size() > columns; }))
        throw CWidgetError(L"The row has more cells than the grid has columns");
    for (Row& cells : rows)
        cells.resize(columns);
}

void CGridModel::CheckCell(int row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount())
        throw CWidgetError(L"The grid has no cell " + std::to_wstring(row) + L", " + std::to_wstring(column));
}

const std::wstring& CGridModel::GetCell(int row, int column) const
{
    CheckCell(row, column);
    return row == 0 ? m_headings[column] : Shown()[row - 1][column];
}

void CGridModel::SetCell(int row, int column, std::wstring text)
{
    CheckCell(row, column);
    if (row == 0) {
        m_headings[column] = std::move(text);
        OnColumnsChanged();
    } else {
        OwnBody()[row - 1][column] = std::move(text);
        OnRowsChanged();
    }
}

void CGridModel::ClearCells()
{
    // Counted first, since Shown() reads m_rows once m_shared is gone. OwnBody() would copy texts
    // only to drop them.
    const std::size_t rows = Shown().size();
    m_shared.reset();
    m_rows.assign(rows, Row(m_widths.size()));
    OnRowsChanged();
}

void CGridModel::Save(const std::wstring& path) const
{
    CRecordWriter file(path, kGridFile);
    // The row count includes the heading: three rows under two headings are written as 4 and 2.
    file.Write(kSize, GetRowCount(), GetColumnCount());
    const auto write = [&file](const Row& row) {
        for (const std::wstring& cell : row)
            file.Add(cell);
        file.EndRecord();
    };
    write(m_headings);
    for (const Row& row : Shown())
        write(row);
    file.Commit();
}

void CGridModel::Load(const std::wstring& path)
{
    CRecordReader file(path, kGridFile);
    file.NextRecord(kSize);
    const std::size_t rowCount = file.ReadCount();
    if (rowCount == 0 || file.ReadCount() != m_widths.size())
        file.Refuse(L"this is the file of another grid");

    // The file's heading row is read and left: the file may have been saved in another language.
    Rows rows;
    for (std::size_t row = 0; row < rowCount; ++row) {
        file.NextRecord();
        // One text is read per column, so these rows need no Fit().
        Row cells(m_widths.size());
        for (std::wstring& cell : cells)
            cell = file.ReadText();
        if (row > 0)
            rows.push_back(std::move(cells));
    }
    file.Finish();

    // The rows were gathered in a local list, so a read error above leaves the grid untouched.
    m_shared.reset();
    m_rows = std::move(rows);
    OnRowsChanged();
}

} // namespace widgets
