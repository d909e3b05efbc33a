// The page that reads the positioner's whole configuration, writes it back, keeps it in files and prints it.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CVariableList.h"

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
    void EnableButtons(bool) override {}

    void FillGrid();
    /// Which parameter each row of the grid stands for, by the numbers in its first column (none for a row without).
    std::vector<Row> PlanRows(const std::vector<std::optional<std::uint16_t>>& numbers) const;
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
    void SetPassButtons(bool running) const;

    void Save();
    void Load();
    /// Puts the exact values of the loaded rows; on the first refusal takes back what it put and answers why.
    std::optional<std::wstring> PutLoaded(const widgets::CGridModel& file);

    void PrintConfiguration();
    void PrintParameters();

    bool IsDescribed(ParameterId id) const;

    widgets::CGrid* m_grid = nullptr;
    std::optional<CVariableList> m_list;
    std::vector<Row> m_rows;           ///< by grid row; row 0 is the heading
    std::vector<std::wstring> m_exact; ///< by grid row: the value as the DTM holds it, locale-free
    int m_row = 1;                     ///< the next row of a pass
};
