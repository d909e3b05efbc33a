// The texts of a grid and their file. Row 0 is the heading row and is always there.
#pragma once

#include <memory>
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
    using Rows = std::vector<std::vector<std::wstring>>;

    virtual ~CGridModel() = default;

    // Leaves the heading row alone in the grid, or with the rows given below it: the window is told once for both.
    void SetColumns(const std::vector<GridColumn>& columns, Rows rows = {});
    // The same with rows that others keep too: the grid shares them until it changes one of them.
    void SetColumns(const std::vector<GridColumn>& columns, std::shared_ptr<const Rows> rows);
    int GetColumnCount() const { return static_cast<int>(m_widths.size()); }
    int GetColumnWidth(int column) const;

    // The count includes the heading row. Rows that stay keep their texts.
    int GetRowCount() const { return 1 + static_cast<int>(Shown().size()); }
    void SetRowCount(int count);
    // Answers the new row.
    int AddRow(std::vector<std::wstring> cells);
    // Many rows at once: the window is told once, where row by row it would redraw for each.
    void AddRows(Rows rows);
    // In place of the rows below the headings, as SetRowCount(1) and AddRows: the window is told once, where a list
    // emptied and filled again would lay itself out for each.
    void SetRows(Rows rows);
    void SetRows(std::shared_ptr<const Rows> rows);

    const std::wstring& GetCell(int row, int column) const;
    void SetCell(int row, int column, std::wstring text);
    // Empties the cells below the headings; the rows stay.
    void ClearCells();

    // A save or load that fails throws CWidgetError and leaves both the file and the grid as they were.
    void Save(const std::wstring& path) const;
    // Replaces the rows below the headings. A file with another number of columns is refused.
    void Load(const std::wstring& path);

protected:
    // A heading has changed.
    virtual void OnColumnsChanged() {}
    // The columns and the rows below the headings are new ones.
    virtual void OnTableReplaced()
    {
        OnRowsReplaced();
        OnColumnsChanged();
    }
    virtual void OnRowsChanged() {}
    // The rows below the headings are new ones.
    virtual void OnRowsReplaced() { OnRowsChanged(); }
    void CheckCell(int row, int column) const;

private:
    using Row = std::vector<std::wstring>;
    static void Fit(Rows& rows, std::size_t columns);
    /// Rows below the headings: shared with others, or the grid's own.
    struct Body {
        std::shared_ptr<const Rows> shared;
        Rows own;
    };
    static Body Prepare(std::shared_ptr<const Rows> rows, std::size_t columns);
    void Adopt(Body body);
    void TakeColumns(const std::vector<GridColumn>& columns);
    const Rows& Shown() const { return m_shared ? *m_shared : m_rows; }
    /// The rows below the headings to be changed: the grid's own, copied first from those that it shares.
    Rows& OwnBody();

    std::vector<int> m_widths;
    Row m_headings;
    Rows m_rows;                          ///< below the headings, unless they are shared
    std::shared_ptr<const Rows> m_shared; ///< rows below the headings that others keep too
};

} // namespace widgets
