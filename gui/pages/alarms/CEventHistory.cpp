#include "gui/pages/alarms/CEventHistory.h"

#include "common/CConversions.h"
#include "gui/pages/alarms/CEventHistoryIds.h"
#include "platform/widgets/grid/CGrid.h"
#include "platform/window/Gdi.h"

namespace {

struct Choice {
    int id;
    const History* history;
};

constexpr Choice kChoices[] = {
    {IDC_CALIBRATION_HISTORY, &kCalibrationHistory},
    {IDC_ERROR_HISTORY, &kErrorHistory},
    {IDC_EVENT_HISTORY, &kEventHistory},
};

// Values of EventTimelineConfig that the page writes: the device records no events while it is read, and forgets its
// event history when told to clear it.
constexpr std::uint8_t kTimelineWhileReading = 0;
constexpr std::uint8_t kTimelineClear = 2;

constexpr int kStateColumnTwips = 1548;
constexpr int kNumberColumnTwips = 1305;

constexpr ReportTemplate kReport = {.file = L"AlarmStatReport.xml",
                                    .name = L"EventReport",
                                    .titleKey = L"IDC_BUTTON_EVENTS_REPORT",
                                    .headerSection = widgets::section::kHeader};

bool IsOwnTimelineValue(std::uint8_t value)
{
    return value == kTimelineWhileReading || value == kTimelineClear;
}

} // namespace

CEventHistory::CEventHistory(CGlobalSupport& support)
    : CDevicePage(support, IDD_EVENT_HISTORY, L"IDC_BUTTON_EVENTS"), m_report(*this, kReport)
{
}

void CEventHistory::OnInitDialog()
{
    // Decoded once: the button does not own its picture, and one serves every opening while the component is loaded.
    static const win::Bitmap clearPicture = win::LoadBitmapResource(IDB_CLEAR_HISTORY);
    SetItemPicture(IDC_CLEAR_HISTORY, clearPicture.get());
    SetItemTip(IDC_PROGRESS, L"IDC_EVTPROGRESSTIP");

    m_grid = &CGlobalSupport::CreateFlexGrid(*this, IDC_HISTORY_GRID);
    // Given with its first empty rows, the grid lays itself out once for both.
    m_grid->SetColumns({{Text(L"HISTSTATE"), kStateColumnTwips},
                        {Text(L"M58ALARMGRID") + L" #", kNumberColumnTwips},
                        {Text(L"HISTINDIC")}},
                       widgets::CGridModel::Rows(kRecordsPerBlock));
    m_grid->onRowChosen = [this](int row) { ShowDescription(row); };

    // Without a device no history can be retrieved, so there is none to choose.
    for (const auto& [id, history] : kChoices) {
        MapClick(id, [this] { Item(IDC_RETRIEVE).Enable(IsSynchronised()); });
        Item(id).Enable(TalksToDevice());
    }
    MapClick(IDC_RETRIEVE, [this] {
        EnableItems({IDC_RETRIEVE, IDC_PRINT}, false);
        EmptyGrid();
        Request(&CEventHistory::StartReading);
    });
    MapRequest(IDC_CLEAR_HISTORY, &CEventHistory::ClearEventHistory);
    MapClick(IDC_PRINT, [this] {
        if (!MayOpenDialogs())
            return;
        EnableButtons(false);
        Request(&CEventHistory::PrintReport);
    });
}

void CEventHistory::OnActivate()
{
    CDevicePage::OnActivate();
    EnableButtons(false);
}

// Print only what has been read whole: a report of part of a history would pass for all of it.
void CEventHistory::EnableButtons(bool enable)
{
    Item(IDC_RETRIEVE).Enable(enable && ChosenHistory());
    Item(IDC_PRINT).Enable(enable && m_shown);
    Item(IDC_CLEAR_HISTORY).Enable(enable);
}

const History* CEventHistory::ChosenHistory() const
{
    for (const auto& [id, history] : kChoices) {
        if (Item(id).IsChecked())
            return history;
    }
    return nullptr;
}

// A read that was left unfinished may still owe the positioner its setting, which is then the one to put back: the
// device still holds the page's own. What is owed is asked once the page's read has come, behind any write of the
// user's that was on its way, so that its end has settled what is owed.
void CEventHistory::Open()
{
    Send(ReadList({Param::EventTimelineConfig, kEndOfBatch}), &CEventHistory::OnSynchronised);
}

void CEventHistory::OnSynchronised()
{
    const std::uint8_t timeline = Support().GetBitEnumValue(Param::EventTimelineConfig);
    if (const auto owed = Support().Restores().Owed(OwedWriteKind::Id::EventRecording)) {
        m_savedTimeline = CConversions::to_uchar(owed->values.front().value);
        m_timelineChanged = true;
    }
    // After an interrupted read the device still holds the page's own setting; the one to put back is the one before.
    if (m_timelineChanged && IsOwnTimelineValue(timeline)) {
        Next(&CEventHistory::RestoreTimeline);
    } else {
        // The device holds a setting of its own again: the page looks after it from here.
        static_cast<void>(Support().Restores().TakeBack(Param::EventTimelineConfig));
        m_savedTimeline = timeline;
        m_timelineChanged = false;
        EnableButtons(true);
    }
}

void CEventHistory::StartReading()
{
    m_reading = ChosenHistory();
    if (!m_reading)
        return EnableButtons(true);
    m_shown = nullptr;
    m_blocksRead = 0;
    const DeviceRequest start = PutAndWrite(
        {{Param::EventTimelineConfig, std::to_wstring(kTimelineWhileReading)}, {m_reading->readIndex, L"0"}});
    m_timelineChanged = true;
    Send(start, [this] {
        SetProgressRange(IDC_PROGRESS, 0, m_reading->blocks * kRecordsPerBlock - 1);
        Next(&CEventHistory::ReadNextBlock);
    });
}

void CEventHistory::ReadNextBlock()
{
    Send(ReadOne(m_reading->firstHalf), &CEventHistory::ShowBlock);
}

// The device numbers each block that it returns, from 0; a block out of turn, or one too many, ends the read.
void CEventHistory::ShowBlock()
{
    if (Support().GetUInt8Value(m_reading->readIndex) != m_blocksRead) {
        m_reading = nullptr;
        ShowError(Text(L"HISTORY_INCOMPLETE"));
        return Next(&CEventHistory::RestoreTimeline);
    }
    const int firstRow = 1 + m_blocksRead * kRecordsPerBlock;
    m_grid->SetRowCount(firstRow + kRecordsPerBlock);
    for (const auto& [state, number, indicator] : ReadBlock(Support(), *m_reading)) {
        const int row = ++m_rowsFilled;
        m_grid->SetCell(row, 1, number);
        m_grid->SetCell(row, 2, indicator);
        m_grid->SetCell(row, 0, state);
        m_grid->ShowRow(row);
        SetProgressPos(IDC_PROGRESS, row);
    }
    if (++m_blocksRead < m_reading->blocks)
        return Next(&CEventHistory::ReadNextBlock);
    m_shown = std::exchange(m_reading, nullptr);
    Next(&CEventHistory::RestoreTimeline);
}

void CEventHistory::ClearEventHistory()
{
    // The read index goes as the model holds it.
    const DeviceRequest clear = PutAndWrite(
        {{Param::EventTimelineConfig, std::to_wstring(kTimelineClear)}, {Param::EventHistoryReadIndex, {}}});
    m_timelineChanged = true;
    Send(clear, &CEventHistory::OnCleared);
}

// The positioner goes on recording events as it did before.
void CEventHistory::OnCleared()
{
    EmptyGrid();
    m_shown = nullptr;
    Item(IDC_DESCRIPTION).SetText({});
    Next(&CEventHistory::RestoreTimeline);
}

// A list that names the setting, not the setting's own command, which could only write what the model holds then.
void CEventHistory::RestoreTimeline()
{
    Send(PutBack({OwedWriteKind::Id::EventRecording, {{Param::EventTimelineConfig, std::to_wstring(m_savedTimeline)}}}),
         &CEventHistory::OnTimelineRestored);
}

void CEventHistory::OnTimelineRestored()
{
    m_timelineChanged = false;
    if (m_shown)
        m_grid->ShowRow(1);
    EnableButtons(true);
}

// The write outlives the page: it is kept until the positioner has taken it, and sent again when the DTM is connected
// again. The DTM has no mode for it, so a release of the channel leaves it owed for the next connection.
void CEventHistory::OnLeave()
{
    if (m_timelineChanged)
        Support().Restores().Hand(
            {OwedWriteKind::Id::EventRecording, {{Param::EventTimelineConfig, std::to_wstring(m_savedTimeline)}}});
}

void CEventHistory::EmptyGrid()
{
    m_grid->ClearCells();
    m_rowsFilled = 0;
    SetProgressPos(IDC_PROGRESS, 0);
}

// A row shows a condition by its number, whose text explains it; an empty record explains itself.
void CEventHistory::ShowDescription(int row)
{
    const std::wstring& number = m_grid->GetCell(row, 1);
    const std::wstring& indicator = m_grid->GetCell(row, 2);
    Item(IDC_DESCRIPTION).SetText(Text(indicator.find(L"No Data") != indicator.npos ? indicator : number));
}

void CEventHistory::PrintReport()
{
    m_report.Print([this](widgets::CReport& report) { FillReportBody(report); });
    EnableButtons(true);
}

void CEventHistory::FillReportBody(widgets::CReport& report) const
{
    using namespace widgets::section;
    const auto mark = [this](const History& history) { return CPageReport::CheckBoxMarkText(m_shown == &history); };
    report.SetTexts({{L"SelectedHistory", Text(L"HISTSELECT")},
                     {L"CalibrationLBL", Text(L"IDC_RADIOCALHIST")},
                     {L"AlarmsLBL", Text(L"IDC_RADIOALRMHIST")},
                     {L"AllLBL", Text(L"IDC_RADIORECEVENTS")},
                     {L"CheckCal", mark(kCalibrationHistory)},
                     {L"CheckAlarms", mark(kErrorHistory)},
                     {L"CheckAll", mark(kEventHistory)}},
                    kHeader);
    report.SetTexts({{L"AlarmHistLbl", Text(L"IDC_BUTTON_EVENTS")},
                     {L"State", Text(L"HISTSTATE")},
                     {L"ErrorNo", Text(L"M58ALARMGRID") + L" #"},
                     {L"IndicatorLabels", Text(L"HISTINDIC")}},
                    kPageHeader);
    for (int row = 1; row < m_grid->GetRowCount(); ++row)
        report.AddRow({m_grid->GetCell(row, 0), m_grid->GetCell(row, 1), m_grid->GetCell(row, 2)});
}
