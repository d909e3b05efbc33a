// The data logger: reads six live values of the positioner at a chosen interval for a chosen duration, and plots
// them over time. It only reads; it writes nothing and asks for no mode.
#pragma once

#include "gui/pages/common/CChoiceField.h"
#include "gui/pages/common/CNumberField.h"
#include "gui/pages/common/CPageReport.h"
#include "gui/pages/diagnostics/CTestFile.h"
#include "gui/pages/diagnostics/LogClock.h"

class CDataLogger : public CDevicePage {
public:
    explicit CDataLogger(CGlobalSupport& support);

    void OnActivate() override;

private:
    enum class Logging { Idle, Starting, Running, Ending };

    void OnInitDialog() override;
    void Open() override;
    void OnTick() override;
    void EnableButtons(bool enable) override;
    void OnCommunicationError() override;
    void OnRetry() override;
    void OnRetryDeclined() override;
    bool LoadsFilesOffline() const override { return true; }

    void EnableSettings(bool enable) const;
    void StartLog();
    void RunLog();
    void EndLog();
    void ReadValues();
    void AddPoints();
    void ShowElapsed() const;
    void ShowTemperatureUnit();
    void ShowCurve(int box);
    void UncheckAll();
    void Save();
    void Load();
    void Print();

    CNumberField m_duration;
    CChoiceField m_interval;
    CChoiceField m_unit;
    CTestFile m_file;
    CPageReport m_report;
    widgets::CPlot* m_plot = nullptr;
    std::vector<win::CWindow> m_curveBoxes; ///< in the order of the curves
    LogClock m_clock;
    bool m_unitRead = false; ///< the first answer since activation or retry has come
    Logging m_logging = Logging::Idle;
};
