// The base of the pages that run a signature test in the positioner: start and stop, the monitors, the plot, the
// test file and the report. A page says which test it is and what it shows; see CSignatureRun for the test itself.
//
// The dialog has the items of SignaturePageIds.h. A page gives its Kind and overrides the hooks:
//
//     StartEntries     the entries that a start takes, each judged before the user is asked to start
//     TestStart        the slot, code and settings, taken from its entries (Take refuses what is no number)
//     Directions       where the record lies: one slot, or two for a test that went both ways
//     ShowSettings     what the model holds after the settings have been read, into its entries
//     BeginReadOut     the spacing of the points and the span of the time axis; the plot is clear by then
//     OnBlock          four points into the plot
//     RunSettings      the plotted run's settings, in the order of its file
//     ShowStoredRun    a loaded file's settings; nothing when the file has none
//     RunResults, ShowStoredResults   for a test whose file keeps its results too
//     ShowCurves       its view, after a load
//     FillReport       the report's own fields
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/common/CPageReport.h"
#include "gui/pages/diagnostics/CSignatureRun.h"
#include "gui/pages/diagnostics/CTestFile.h"
#include "gui/pages/diagnostics/SignaturePageIds.h"
#include "gui/pages/diagnostics/TestDate.h"

class CSignaturePage : public CDevicePage, protected CSignatureRun::IEvents {
public:
    struct Kind {
        const wchar_t* titleKey;
        std::uint8_t openingSlot; ///< chosen on every visit, so that the settings read are the last test's
        std::uint8_t baselineSlot;
        std::vector<ParameterId> settingsRead; ///< once the slot is chosen
        TestFileKind file;
        ReportTemplate report;
        bool clearLoadedRunOnReturn = false;      ///< a loaded file is gone when the user comes back
        const wchar_t* startWarningKey = nullptr; ///< what the test does, ahead of the warning that the valve moves
    };

    CSignaturePage(CGlobalSupport& support, int dialogId, const Kind& kind);

    void OnActivate() override;

protected:
    virtual std::vector<CNumberField*> StartEntries() = 0;
    virtual SignatureStart TestStart() = 0;
    /// The directions of the test just started, or of the stored one whose settings the model now holds.
    virtual std::vector<SignatureDirection> Directions(bool stored) = 0;
    virtual void ShowSettings() = 0;
    virtual void BeginReadOut() = 0;
    /// In the order of the file, with the date of the run.
    virtual std::vector<double> RunSettings(const TestDate& date) = 0;
    virtual void ShowStoredRun(const std::optional<std::vector<double>>& settings) = 0;
    /// For a test whose file keeps results: those of the plotted run, and a loaded file's.
    virtual std::vector<double> RunResults() const { return {}; }
    virtual void ShowStoredResults(const std::vector<double>& /*results*/) {}
    virtual void ShowCurves() = 0;
    virtual void FillReport(widgets::CReport& report) = 0;

    void OnInitDialog() override;
    void Open() override;
    void OnTick() override;
    void EnableButtons(bool enable) override;
    void OnRefused() override;
    void OnCommunicationError() override;
    void OnRetry() override;
    void OnRetryDeclined() override;
    bool LoadsFilesOffline() const override { return true; }

    // CSignatureRun::IEvents
    void OnSlotTaken() override;
    void OnTestStarted() override;
    void OnProgress(double percent) override;
    void OnRecorded() override;
    void OnDirection(const SignatureDirection& direction) override;
    void OnReadOut() override;
    void OnReadOutFailed() override;
    void OnAborted() override;

    /// A step: reads a test that the positioner keeps in the slot, with its settings, into the plot.
    void RetrieveStored(std::uint8_t slot);

    widgets::CPlot& Plot() const { return *m_plot; }
    void ShowStatus(const wchar_t* key) const { SetStaticText(IDC_TEST_STATUS, key); }
    /// The date of the plotted run.
    const TestDate& Date() const { return m_date; }
    void SetDate(const TestDate& date) { m_date = date; }
    /// What the plotted run's file holds; nothing for a loaded file without settings.
    const std::optional<std::vector<double>>& PlottedSettings() const { return m_plotted; }
    bool IsRunning() const { return m_running; }
    /// For a test that reads no record when it has run: ends the DTM's signature mode.
    void EndTestMode() { m_run.EndTestMode(); }
    /// Ends a run whose record, or whose results, have been read whole: what the plot holds may now be saved.
    void CompleteRun();

private:
    /// Shows the status, gives the buttons and the panes back. Save stays off: the run was not read whole.
    void EndRun(const wchar_t* statusKey);
    void AskToStart();
    void StartTest();
    void StopTest();
    void ReadStoredSettings();
    void ReadRecord(const std::vector<SignatureDirection>& directions);
    void Save();
    void Load();
    void Print();

    Kind m_kind;
    CSignatureRun m_run{*this, *this};
    CTestFile m_file{*this, m_kind.file};
    CPageReport m_report{*this, m_kind.report};
    widgets::CPlot* m_plot = nullptr;
    TestDate m_date;
    TestDate m_pendingDate;
    std::vector<double> m_pending;
    std::optional<std::vector<double>> m_plotted;
    int m_elapsedSeconds = 0;
    int m_halfSeconds = 0;
    bool m_counting = false;
    bool m_running = false;
    bool m_readingStored = false; ///< from Retrieve until the read-out has ended or been stopped
    bool m_loaded = false;
    /// The plot holds a run that was read whole, or a loaded file: what Save may store. A file of a run cut short
    /// would pass for a whole test, and carry results that the positioner never gave it.
    bool m_whole = false;
};
