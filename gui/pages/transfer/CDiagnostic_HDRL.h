// The HDRL test: the page drives the valve through two cycles of digital commands, holds each for the settling time,
// reads where the valve came to, and shows hysteresis and dead band, repeatability and linearity. Whatever ends a run,
// the positioner gets back the command and command source that it had before.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CNumberField.h"
#include "gui/pages/common/CPageReport.h"
#include "gui/pages/diagnostics/CTestFile.h"
#include "gui/pages/diagnostics/TestDate.h"
#include "gui/pages/transfer/HdrlFile.h"

class CDiagnostic_HDRL : public CDevicePage {
public:
    explicit CDiagnostic_HDRL(CGlobalSupport& support);

    void OnActivate() override;

private:
    enum class View { ControlSignal, Hdr, Linearity };

    void OnInitDialog() override;
    /// The run shown, and what a run that was left owes the positioner, outlive a visit.
    bool IsFreedWhenLeft() const override { return false; }
    void Open() override;
    void OnTick() override;
    void EnableButtons(bool enable) override;
    void OnRefused() override;
    void OnCommunicationError() override;
    void OnRetry() override;
    void OnRetryDeclined() override;
    bool LoadsFilesOffline() const override { return true; }
    void OnLeave() override;

    // The run, step by step
    void ReadOriginals();
    void KeepOriginals();
    void AskToStart();
    void StartTest();
    void SetUpRun();
    void WriteCommand();
    void Hold();
    void ReadPosition();
    void Record();
    void WriteBack();
    void EndRun();
    void Stop();
    /// The command and the control enable that the positioner had before the run, for writing back.
    std::vector<ParameterValue> Originals() const;

    /// The five results from the curves; a run that is not complete shows none of those that it cannot give.
    void ShowResults(bool addAverageError);
    void ClearResults();
    void ShowResult(int id, std::optional<double> value) const;
    void ShowView(View view);

    void Save();
    void Load();
    void Print();
    void FillReport(widgets::CReport& report);

    widgets::CPlot* m_plot = nullptr;
    CNumberField m_settlingTime;
    CTestFile m_file{*this, hdrl::kFile};
    CPageReport m_report;
    TestDate m_date;
    View m_view = View::ControlSignal;

    std::uint8_t m_savedEnable = 0;
    std::wstring m_savedCommand;
    bool m_known = false;    ///< the originals have been read on this visit
    bool m_running = false;  ///< from the start until the originals are back
    bool m_stopping = false; ///< the originals are being written back
    bool m_runShown = false; ///< a run or a file is shown, with its date
    bool m_runWhole = false; ///< the run shown ran to its end or came from a file: only such a run is saved
    bool m_loaded = false;   ///< a file was loaded on this visit: its report prints, with a device or without
    /// The settling time of the run or file shown: the entry may since have been changed for the next run.
    std::optional<double> m_runSettlingTime;

    int m_step = 0;
    int m_settlingSeconds = 0;
    int m_holdTicks = 0;
    int m_pollCountdown = 0;
    double m_previousPosition = 0;
    double m_previousCommand = 0;
    bool m_counting = false;
    int m_elapsedSeconds = 0;
    int m_halfSeconds = 0;
};
