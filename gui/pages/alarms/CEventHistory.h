// The page that reads one of the positioner's event histories into a grid, explains its rows, clears the event
// history and prints what the grid shows.
#pragma once

#include "gui/pages/alarms/EventHistories.h"
#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CPageReport.h"

namespace widgets {
class CGrid;
}

class CEventHistory : public CDevicePage {
public:
    explicit CEventHistory(CGlobalSupport& support);

    void OnActivate() override;

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;
    void OnLeave() override;

    void Open() override;
    void StartReading();
    void ReadNextBlock();
    void ClearEventHistory();
    void RestoreTimeline();
    void PrintReport();

    void OnSynchronised();
    void ShowBlock();
    void OnCleared();
    void OnTimelineRestored();

    const History* ChosenHistory() const;
    void EmptyGrid();
    void ShowDescription(int row);
    void FillReportBody(widgets::CReport& report) const;

    widgets::CGrid* m_grid = nullptr;
    CPageReport m_report;
    const History* m_reading = nullptr;
    const History* m_shown = nullptr; ///< the history that the grid holds whole
    int m_blocksRead = 0;
    int m_rowsFilled = 0;
    std::uint8_t m_savedTimeline = 0;
    /// The positioner holds a timeline setting that the page wrote for a read or a clear, and has not yet put back.
    bool m_timelineChanged = false;
};
