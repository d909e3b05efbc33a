// The page that reads the positioner's whole configuration, writes it back, keeps it in files and prints it.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CVariableList.h"

#include <variant>

namespace widgets {
class CGridModel;
}

class CConfigUpDown : public CDevicePage {
public:
    explicit CConfigUpDown(CGlobalSupport& support);

private:
    /// What a row of the grid stands for.
    struct Row {
        bool listed = false; ///< the row stands for a variable of the list, or a point of its curve
        ParameterId parameter = 0;
        bool writable = false;
        bool curvePoint = false;
    };

    void OnInitDialog() override;
    void Open() override;
    void OnCommunicationError() override;
    void OnRetry() override;
    void OnRetryDeclined() override;
    void OnRefused() override;
    std::wstring WrittenSoFar() const override;
    void EnableButtons(bool) override {}
    bool LoadsFilesOffline() const override { return true; }

    /// The rows that a list gives: their texts, and what each stands for.
    struct Listing {
        std::shared_ptr<const CVariableList> list;
        std::wstring language;
        std::vector<std::vector<std::wstring>> cells;
        std::vector<Row> rows;
    };

    void FillGrid();
    /// Kept while the list and the language stand, once the DTM has described every row: the descriptions of hundreds
    /// of rows cost more than the rest of the page's opening.
    std::shared_ptr<const Listing> ListingOf(std::shared_ptr<const CVariableList> list) const;
    /// Which parameter each row of the grid stands for, by the numbers in its first column (none for a row without).
    static std::vector<Row> PlanRows(const CVariableList* list,
                                     const std::vector<std::optional<std::uint16_t>>& numbers);
    std::vector<std::optional<std::uint16_t>> ShownNumbers() const;

    void StartRead();
    void ReadRow();
    void ReadCurve(ParameterId first, ParameterId last, int firstRow);
    void FinishRead();
    void StartWrite();
    void WriteRow();
    void WriteCurve(ParameterId first, ParameterId last, int firstRow);
    void FinishWrite();
    void EndPass();

    void ShowValue(int row, ParameterId id);
    void ShowCurve(ParameterId first, ParameterId last, int firstRow);
    void ShowProgress(int row) const;
    /// The grid after a write pass has stopped: the rows of the write that stopped it, and every row that still shows a
    /// file's value, show no value. Says which rows reached the positioner.
    void ShowUnwritten();
    /// Which rows a pass stopped by the write of the row has given the positioner.
    std::wstring WrittenBefore(int row) const;
    /// That a read pass stopped at its present row, which it has not read, nor any below it.
    std::wstring ReadStoppedAt() const;
    /// On the line under the grid, what the stopped pass read or wrote.
    void ShowWhereThePassStopped() const;
    enum class Pass { Read, Write };
    void BeginPass(Pass pass);
    void AbortPass();
    /// The row's description in quotes, as the messages name it; the last row's for a row past the end.
    std::wstring RowLabel(int row) const;
    void SetPassButtons(bool running);
    void ShowOutcome(const std::wstring& text) const;

    void Save();
    void Load();
    /// The exact value of each row of the file that a write pass is to give the positioner, by row; or why the file
    /// does not fit the list.
    std::variant<std::vector<std::wstring>, std::wstring> ReadLoaded(const widgets::CGridModel& file) const;
    /// Why the DTM's description of the parameter rules the value out, if it does. The DTM has the last word as the
    /// value is put for its write.
    std::optional<std::wstring> Misfit(ParameterId id, const std::wstring& value) const;

    void PrintConfiguration();
    void PrintParameters();

    bool IsDescribed(ParameterId id) const;

    widgets::CGrid* m_grid = nullptr;
    std::shared_ptr<const CVariableList> m_list;
    std::vector<Row> m_rows;           ///< by grid row; row 0 is the heading
    std::vector<std::wstring> m_exact; ///< by grid row: the value as the DTM holds it, locale-free
    /// By grid row: the value of a loaded file that the row's write carries itself, so that nothing read or put
    /// meanwhile takes its place; empty where the write sends what the DTM holds.
    std::vector<std::wstring> m_loaded;
    /// The rows of the write on its way, aborted or not, which show no value if it fails.
    struct Writing {
        int firstRow;
        ParameterId first;
        ParameterId last;
    };
    std::optional<Writing> m_writing;
    /// By grid row: the row shows a loaded file's value, which neither a read nor a write has replaced since.
    std::vector<bool> m_fromFile;
    /// What the last write pass that stopped gave the positioner, for the message that tells it.
    std::wstring m_stopped;
    int m_row = 1; ///< the next row of a pass
    /// From a click on Retrieve or Apply until the pass is done, aborted, or ended by a retry.
    bool m_running = false;
    Pass m_pass = Pass::Read;
};
