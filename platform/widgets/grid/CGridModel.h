// The texts of a grid and their file. Row 0 is the heading row and is always there.
#pragma once

#include <string>
#include <vector>

namespace widgets {

struct GridColumn {
    std::wstring heading;
    int width = 0; // in twips, 15 to the pixel; the last column takes whatever the others leave
};

// A row or column that the grid lacks throws CWidgetError.
class CGridModel {
public:
    virtual ~CGridModel() = default;

    // Leaves the heading row alone in the grid.
    void SetColumns(const std::vector<GridColumn>& columns);
    int GetColumnCount() const { return static_cast<int>(m_widths.size()); }
    int GetColumnWidth(int column) const;

    // The count includes the heading row. Rows that stay keep their texts.
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    void SetRowCount(int count);
    // Answers the new row.
    int AddRow(std::vector<std::wstring> cells);
    // Many rows at once: the window is told once, where row by row it would redraw for each.
    void AddRows(std::vector<std::vector<std::wstring>> rows);
    // In place of the rows below the headings, as SetRowCount(1) and AddRows: the window is told once, where a list
    // emptied and filled again would lay itself out for each.
    void SetRows(std::vector<std::vector<std::wstring>> rows);

    const std::wstring& GetCell(int row, int column) const;
    void SetCell(int row, int column, std::wstring text);
    // Empties the cells below the headings; the rows stay.
    void ClearCells();

    // A save or load that fails throws CWidgetError and leaves both the file and the grid as they were.
    void Save(const std::wstring& path) const;
    // Replaces the rows below the headings. A file with another number of columns is refused.
    void Load(const std::wstring& path);

protected:
    virtual void OnColumnsChanged() {}
    virtual void OnRowsChanged() {}
    // The rows below the headings are new ones.
    virtual void OnRowsReplaced() { OnRowsChanged(); }
    void CheckCell(int row, int column) const;

private:
    using Row = std::vector<std::wstring>;
    void Fit(std::vector<Row>& rows) const;

    std::vector<int> m_widths;
    std::vector<Row> m_rows{1};
};

} // namespace widgets
