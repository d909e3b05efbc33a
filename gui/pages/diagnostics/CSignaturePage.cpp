/*
 * Leads a signature test page from opening through start, recording and read-out to the end of the
 * run, and handles stored tests, files and printing. Derived pages supply the settings, slots and
 * curves through virtual methods. A new test goes from StartTest through OnTestStarted and
 * OnRecorded to ReadRecord, where a retrieved one joins it; completion, failure and abort all meet
 * in EndRun. The flags m_running, m_readingStored and m_whole steer the buttons, so they must be
 * set before EnableButtons is called.
 */
#include "gui/pages/diagnostics/CSignaturePage.h"

#include "gui/pages/common/CGlobalSupport.h"

namespace {

constexpr int kPercent = 100;

} // namespace

CSignaturePage::CSignaturePage(CGlobalSupport& support, int dialogId, const Kind& kind)
    : CDevicePage(support, dialogId, kind.titleKey), m_kind(kind)
{
}

void CSignaturePage::OnInitDialog()
{
    m_plot = &CGlobalSupport::CreatePlot(*this, IDC_PLOT);
    SetProgressRange(IDC_PROGRESS, 0, kPercent);
    Item(IDC_SET_BASELINE).Enable(TalksToDevice());
    MapClick(IDC_START, [this] { AskToStart(); });
    MapRequest(IDC_STOP, &CSignaturePage::StopTest);
    MapRequest(IDC_RETRIEVE_BASELINE, [this] { RetrieveStored(m_kind.baselineSlot); });
    MapClick(IDC_SAVE, [this] { Save(); });
    MapClick(IDC_LOAD, [this] { Load(); });
    MapClick(IDC_PRINT, [this] { Print(); });
    m_report.CheckTemplate();
}

void CSignaturePage::OnActivate()
{
    CDevicePage::OnActivate();
    m_counting = false;
    // std::exchange clears the mark as it tests it, so the loaded run is dropped once. A run read
    // from the device is not marked and stays on the plot.
    if (m_kind.clearLoadedRunOnReturn && std::exchange(m_loaded, false)) {
        m_plot->ClearData();
        m_plotted.reset();
        m_whole = false;
        Item(IDC_SAVE).Enable(false);
        Item(IDC_TEST_STATUS).SetText({});
    }
}

void CSignaturePage::Open()
{
    m_readingStored = false;
    // The slot is written before the settings are read, and the buttons come on only after
    // ShowSettings has filled the page.
    Send(WriteValues({{Param::SignatureNumber, std::to_wstring(m_kind.openingSlot)}}), [this] {
        Next([this] {
            Send(ReadList(m_kind.settingsRead), [this] {
                ShowSettings();
                EnableButtons(true);
            });
        });
    });
}

void CSignaturePage::OnTick()
{
    // Two ticks make a second: the first raises m_halfSeconds to 1, the second to 2, which resets
    // it and moves the display on. While m_counting is false the count stands still.
    if (m_counting && ++m_halfSeconds == 2) {
        m_halfSeconds = 0;
        Item(IDC_ELAPSED).SetText(std::to_wstring(++m_elapsedSeconds));
    }
}

// True means that the page is idle. Loading and printing then work without a device, while
// starting and retrieving need one.
void CSignaturePage::EnableButtons(bool enable)
{
    const bool online = TalksToDevice();
    EnableItems({IDC_LOAD, IDC_PRINT}, enable);
    // Only a complete run can be saved, so an aborted or half-read one leaves this off.
    Item(IDC_SAVE).Enable(enable && m_whole);
    EnableItems({IDC_START, IDC_RETRIEVE_BASELINE}, enable && online);
    // Stop stays while the positioner may be testing, even when the answer to the start was lost, and while a stored
    // test is being read, which takes half a minute.
    Item(IDC_STOP).Enable(!enable && online && (m_running || m_readingStored || m_run.IsTestMode()));
}

// A start whose settings the DTM refused has started nothing: the clock of the run that did not begin stops.
void CSignaturePage::OnRefused()
{
    m_counting = false;
    CDevicePage::OnRefused();
}

void CSignaturePage::OnCommunicationError()
{
    EnableButtons(false);
}

// A retry stops a test that may be running; with none, the page starts afresh.
void CSignaturePage::OnRetry()
{
    if (m_run.IsTestMode())
        Request(&CSignaturePage::StopTest);
    else
        Reopen();
}

void CSignaturePage::OnRetryDeclined()
{
    EnableButtons(false);
}

// Every entry is judged before the question: a Yes that the page then refuses would have warned of a valve that does
// not move.
void CSignaturePage::AskToStart()
{
    // The values are thrown away here, since TestStart takes them again after the user agrees. If
    // the check fails, no question is asked.
    if (!Checks([this] {
            for (CNumberField* entry : StartEntries())
                static_cast<void>(entry->Take());
        }))
        return;
    const std::wstring what = m_kind.startWarningKey ? Text(m_kind.startWarningKey) + L"\n" : L"";
    Ask(what + Text(L"CAUSEMOVEMENT") + L"\n" + Text(L"CONTINUE"), [this] {
        // Locked before the request, so a second click cannot ask for another start.
        EnableButtons(false);
        Request(&CSignaturePage::StartTest);
    });
}

void CSignaturePage::StartTest()
{
    // Comes first because RunSettings records what TestStart has just taken from the entries.
    const SignatureStart start = TestStart();
    // Date and settings stay pending until OnTestStarted. A start that is refused thus leaves the
    // plotted run with its own data.
    m_pendingDate = TestDate::Today();
    m_pending = RunSettings(m_pendingDate);
    m_elapsedSeconds = m_halfSeconds = 0;
    Item(IDC_ELAPSED).SetText(L"0");
    m_counting = true;
    m_loaded = false;
    m_readingStored = false;
    SetProgressRange(IDC_PROGRESS, 0, kPercent);
    m_run.Start(start);
}

void CSignaturePage::OnSlotTaken()
{
    ShowStatus(L"IDC_CHECKMGTINIT");
}

void CSignaturePage::OnTestStarted()
{
    // Set before EnableButtons, which offers Stop because of it.
    m_running = true;
    m_whole = false;
    EnableButtons(false);
    m_plot->ClearData();
    m_date = m_pendingDate;
    m_plotted = m_pending;
    HidePanes(true);
    ShowStatus(L"EDT_ALM_COM6");
}

void CSignaturePage::OnProgress(double percent)
{
    SetProgressPos(IDC_PROGRESS, static_cast<int>(percent));
}

void CSignaturePage::OnRecorded()
{
    // False means that the shape of the run just made still holds.
    Next([this] { ReadRecord(Directions(false)); });
}

// The old points go and the page sets its time scale before the first block can arrive.
void CSignaturePage::ReadRecord(const std::vector<SignatureDirection>& directions)
{
    m_plot->ClearData();
    BeginReadOut();
    m_run.ReadOut(directions);
}

void CSignaturePage::OnDirection(const SignatureDirection&)
{
    // The bar counted percent during the test and now counts blocks. It starts again for each
    // direction, so a run both ways fills it twice.
    SetProgressRange(IDC_PROGRESS, 0, SignatureBlock::kLast);
    SetProgressPos(IDC_PROGRESS, 0);
    ShowStatus(L"M58PSTAcquiringDataPoint");
}

void CSignaturePage::OnReadOut()
{
    CompleteRun();
}

void CSignaturePage::OnReadOutFailed()
{
    // m_whole stays false, so what was read before the failure is shown but cannot be saved.
    EndRun(L"READOUT_FAILED");
    ShowError(Text(L"READOUT_FAILED"));
}

void CSignaturePage::StopTest()
{
    // The clock stops at once; buttons and status wait for OnAborted.
    m_counting = false;
    m_run.Abort();
}

void CSignaturePage::OnAborted()
{
    EndRun(L"STATUSABORTED");
}

void CSignaturePage::EndRun(const wchar_t* statusKey)
{
    // Cleared before EnableButtons, which would otherwise see a run still going on.
    m_running = m_counting = m_readingStored = false;
    ShowStatus(statusKey);
    EnableButtons(true);
    HidePanes(false);
}

void CSignaturePage::CompleteRun()
{
    // Set before EndRun, whose call of EnableButtons then turns Save on.
    m_whole = true;
    EndRun(L"M58TEST_COMPLETE");
}

void CSignaturePage::RetrieveStored(std::uint8_t slot)
{
    // Set before the buttons are, so that Stop is offered during the read.
    m_readingStored = true;
    EnableButtons(false);
    // The read index goes back to 0 together with the choice of the slot.
    Send(PutAndWrite({{Param::SignatureNumber, std::to_wstring(slot)}, {Param::SignatureReadIndex, L"0"}}),
         Then(&CSignaturePage::ReadStoredSettings));
}

void CSignaturePage::ReadStoredSettings()
{
    // The command that carries SignatureConfig brings the settings and the stamp of the chosen slot.
    Send(ReadOne(Param::SignatureConfig), [this] {
        ShowSettings();
        // Must come before RunSettings, as it fills the shape that RunSettings records.
        const std::vector<SignatureDirection> directions = Directions(true);
        m_date = TestDate::Today();
        m_plotted = RunSettings(m_date);
        m_loaded = false;
        m_whole = false;
        // The list is copied into the callback, which can run after this function has returned.
        Next([this, directions] { ReadRecord(directions); });
    });
}

void CSignaturePage::Save()
{
    // With no settings known, zeros in the full count keep the layout of the file.
    const std::vector<double> settings =
        m_plotted.value_or(std::vector<double>(static_cast<std::size_t>(m_kind.file.settingsCount), 0.0));
    std::wstring tag = Support().GetStringValue(Param::tag);
    // Trailing blanks go, so "AB12  " becomes "AB12". For a tag of blanks alone the search gives
    // npos, which plus 1 is 0, and the whole text is erased.
    tag.erase(tag.find_last_not_of(L' ') + 1);
    m_file.Save(*m_plot, tag, settings, RunResults());
}

void CSignaturePage::Load()
{
    // Without a run the page's settings, flags and buttons stay as they were.
    const std::optional<StoredRun> run = m_file.Load(*m_plot);
    if (!run)
        return;
    ShowStoredRun(run->settings);
    if (run->results)
        ShowStoredResults(*run->results);
    m_plotted = run->settings;
    m_loaded = true;
    // A loaded run counts as complete, so it can be saved again.
    m_whole = true;
    Item(IDC_SAVE).Enable(true);
    ShowStatus(L"FROMFILE");
    Item(IDC_TEST_STATUS).Enable(true);
    ShowCurves();
}

void CSignaturePage::Print()
{
    m_report.Print([this](widgets::CReport& report) { FillReport(report); });
}
