// Two stored HDRL runs side by side: each run's file, settling time and results, their differences, and one plot of
// both runs in the three views of the test. The page never talks to the positioner.
#pragma once

#include "gui/pages/common/CPage.h"
#include "gui/pages/common/CPageReport.h"
#include "gui/pages/diagnostics/CTestFile.h"
#include "gui/pages/transfer/HdrlFile.h"

class CDiagnosticHDRLCompare : public CPage {
public:
    explicit CDiagnosticHDRLCompare(CGlobalSupport& support);

private:
    enum class View { ControlSignal, Hdr, Linearity };

    /// What a run gives; nothing where its file cannot give it.
    struct RunResults {
        std::optional<HdrlFigure> hysteresis;
        std::optional<HdrlFigure> repeatability;
        std::optional<double> linearity;
    };

    void OnInitDialog() override;
    bool IsFreedWhenLeft() const override { return false; }

    void Load(int run);
    void ClearRun(int run);
    void ShowRun(int run, const widgets::CPlotModel& file, const std::vector<double>& settings,
                 const std::wstring& tag);
    void CopyCurves(int run, const widgets::CPlotModel& file);
    RunResults Compute(int run) const;
    void ShowResults(int run);
    void ShowDifferences();

    void ShowView(View view);
    bool IsInView(std::wstring_view base) const;

    void Print();
    void FillReport(widgets::CReport& report);

    widgets::CPlot* m_plot = nullptr;
    CTestFile m_reader{*this, hdrl::kFile};
    CPageReport m_report;
    View m_view = View::ControlSignal;
    std::optional<RunResults> m_results[2];
};
