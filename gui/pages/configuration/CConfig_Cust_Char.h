// The page that edits the positioner's custom characterization curve of 21 points, and keeps it in files.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "platform/widgets/plot/CPointSeries.h"

#include <array>

namespace widgets {
class CPlot;
class CPlotChannel;
class CSpinEdit;
} // namespace widgets

class CConfig_Cust_Char : public CDevicePage {
public:
    explicit CConfig_Cust_Char(CGlobalSupport& support);

private:
    static constexpr int kPoints = 21; ///< inputs 0, 5, ... 100 %

    void OnInitDialog() override;
    void EnableButtons(bool enable) override;
    bool KeepsEntryOffline(int id) const override;
    bool LoadsFilesOffline() const override { return true; }

    void Open() override;
    void ReadCurve();
    void ReadOutputs();
    void Apply();
    void Calculate();
    void ShowSettings();
    void ShowDeviceCurve();

    /// Shows a curve that the user has not yet written: the plot and the arrows take its points whole, the edits
    /// with one decimal, and Apply writes what the edits show.
    void TakeCurve(const widgets::CPointSeries& points);
    void ShowPoint(int point, double x, double y, bool fromDevice);
    void OnOutputChanged(int point, double value);
    void OnPointDragged(int point);
    void GenerateEqualPercentage();
    void UpdateCalculate();

    void SaveCurve();
    void LoadCurve();

    widgets::CPlotChannel& Curve() const;

    std::array<CNumberField, kPoints> m_outputs;
    CNumberField m_armLength;
    widgets::CSpinEdit* m_factor = nullptr;
    widgets::CPlot* m_plot = nullptr;
    /// As last read from the device or calculated: what the reset button brings back.
    widgets::CPointSeries m_stored;
    bool m_armLengthEntered = false;
    bool m_buttonsEnabled = false;
};
