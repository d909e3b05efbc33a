// Two stored partial stroke tests side by side: their settings, results and curves, and the differences between
// them.
#pragma once

#include "gui/pages/diagnostics/CComparePage.h"

class CPartialStrokeCompare : public CComparePage {
public:
    explicit CPartialStrokeCompare(CGlobalSupport& support);

private:
    void ShowResults(int run, const std::optional<std::vector<double>>& results) override;
    void FillReport(widgets::CReport& report) override;
    std::vector<std::wstring> PictureFiles() const override;

    std::optional<std::vector<double>> m_results[2];
};
