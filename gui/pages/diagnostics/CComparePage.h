// The base of the pages that put two stored tests side by side: two slots, each with a file's name, date, tag and
// settings; one plot with both runs' curves and their differences; a check of the settings; a report.
//
// A comparison is data (CompareKind): the file's channels, the curves with their views and marker spacings, and the
// settings with the way they are shown. The dialog has the items of ComparePageIds.h for each row that the kind has.
// A page adds only its report:
//
//     class CStepCompare : public CComparePage {
//         CStepCompare(CGlobalSupport& support) : CComparePage(support, IDD_STEP_COMPARE, kStepCompare) {}
//         void FillReport(widgets::CReport& report) override;
//     };
#pragma once

#include "gui/pages/common/CPageReport.h"
#include "gui/pages/diagnostics/CTestFile.h"
#include "gui/pages/diagnostics/ComparePageIds.h"
#include "gui/pages/diagnostics/PlotSetup.h"
#include "gui/pages/diagnostics/TestDate.h"

#include <array>

namespace widgets {
class CLabel;
} // namespace widgets

struct CompareView {
    const wchar_t* titleKey;
    const wchar_t* xAxis;
    const wchar_t* yAxis;
    int button; ///< that shows it; 0 for a page with one view
};

/// A curve of the file. Its channels in the compare plot are the base name with "1", "2" and "Diff"; in the plot that
/// a file is read into, with "1".
struct CompareCurve {
    const wchar_t* base;
    int view;        ///< index into the kind's views
    int row;         ///< of the curve boxes
    int run2Markers; ///< every so many points of run 2 carry a marker; 0 none
    int differenceMarkers;
};

enum class SettingForm {
    Number, ///< with one decimal
    Mark,   ///< "X" when it is exactly 1
};

enum class UnitForm { None, Travel, Area };

/// A row of the settings, and the setting of the file that it shows.
struct CompareSetting {
    int index;
    const wchar_t* labelKey;
    SettingForm form = SettingForm::Number;
    UnitForm unit = UnitForm::None;
    int unitIndex = 0; ///< of the unit's code, which takes no part in the comparison
    const wchar_t* labelSuffix = L"";
};

struct CompareKind {
    const wchar_t* titleKey;
    TestFileKind file; ///< with the names of the channels as the file is read
    std::span<const PlotAxisRow> axes;
    std::span<const PlotChannelRow> compareChannels;
    std::span<const PlotChannelRow> fileChannels;
    std::span<const CompareView> views;
    std::span<const CompareCurve> curves;
    int curveRows;
    std::span<const CompareSetting> settings;
    int monthIndex; ///< month, day and year follow one another
    bool dayFirst;  ///< how the date is shown
    ReportTemplate report;
    std::array<const wchar_t*, 2> runHeadingKeys = {L" 1 ", L" 2 "};
};

class CComparePage : public CPage {
public:
    CComparePage(CGlobalSupport& support, int dialogId, const CompareKind& kind);

protected:
    /// The report's own fields; the pictures of the views are written by then.
    virtual void FillReport(widgets::CReport& report) = 0;
    /// The pictures of the views, in the temporary folder, one for each view.
    virtual std::vector<std::wstring> PictureFiles() const = 0;
    /// For a kind of file that keeps results: those of a run that is shown, or nothing when its slot is cleared.
    virtual void ShowResults(int /*run*/, const std::optional<std::vector<double>>& /*results*/) {}

    void OnInitDialog() override;

    widgets::CPlot& Plot() const { return *m_plot; }
    widgets::CLabel& SettingLabel(int row) const { return *m_labels.at(static_cast<std::size_t>(row)); }

private:
    struct Run {
        std::optional<std::vector<double>> settings;
        std::wstring date;
        std::wstring tag;
    };

    void ChooseFile(int run);
    void ShowRun(int run);
    void AskToContinue(const wchar_t* reasonKey, int run);
    void ResetRun(int run);
    bool CompareSettings();
    void ShowSettings(int run);
    void CopyRun1Curves();
    void CopyRun2Curves();
    void ShowView(int view);
    void ShowCheckedCurves();
    bool IsShown(const CompareCurve& curve, int run) const;
    const win::CWindow& CurveBox(int row, int column) const;
    void FitAxes();
    void Print();
    void FillRunFields(widgets::CReport& report) const;

    CompareKind m_kind;
    widgets::CPlot* m_plot = nullptr;
    widgets::CPlotModel m_file;
    std::vector<widgets::CLabel*> m_labels;
    std::vector<win::CWindow> m_curveBoxes; ///< row by row, the difference's last
    Run m_runs[2];
    int m_view = 0;
    CTestFile m_reader{*this, m_kind.file};
    CPageReport m_report{*this, m_kind.report};
};
