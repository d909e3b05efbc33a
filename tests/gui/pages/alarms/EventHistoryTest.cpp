/*
 * Runs the event history page through reading, printing, clearing and leaving, against a simulated
 * positioner that keeps three histories. Each read stops the device's recording by writing 0 to
 * the timeline parameter, fetches the records block by block, and puts the earlier setting back.
 * The tests follow that parameter through the recorded writes or its present value, because the
 * page must not leave it at 0, whether a read completes, breaks off, is retried or is abandoned.
 * Grid cells are read by inspecting the widget, with row 0 as the header and the newest record in
 * row 1.
 */
#include "gui/pages/alarms/CEventHistoryIds.h"
#include "gui/pages/alarms/EventHistories.h"
#include "tests/gui/pages/alarms/AlarmPagesDriver.h"

namespace {

using namespace testing;
using testbed::Button;

constexpr ParameterId kTimeline = Param::EventTimelineConfig;
constexpr std::uint8_t kTimelineOn = 1;

class EventHistory : public Test, public test::CAlarmPagesDriver {
protected:
    int GridRows() const { return Grid().rowCount; }
    // Takes the row first, while the cell inspection below takes the column first. value() throws
    // when there is no such cell, so a wrong index fails the test.
    std::wstring Cell(int row, int column) const
    {
        return widgets::Inspect<widgets::GridCellState>(Item(IDC_HISTORY_GRID).Handle(), column, row).value().text;
    }
    // Clicks at the position the grid reports for column 1 of the row, and sends the messages to
    // the inner list view, not to the grid around it.
    void ClickRow(int row) const
    {
        const win::CWindow list(Grid().listView);
        const POINT at = widgets::Inspect<widgets::GridCellState>(Item(IDC_HISTORY_GRID).Handle(), 1, row)->at;
        // The release has to be in the queue before the press is sent, or the Send of the press
        // would not return.
        list.Post(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y)); // a list view waits in the press for the release
        list.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        list.Send(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    /// Picks the history and reads it, without waiting for the end.
    void StartReading(int choice)
    {
        Click(choice);
        Click(IDC_RETRIEVE);
    }
    // Keeps the order of the writes, so a test can check that the stop came before the restore.
    std::vector<double> TimelineWrites()
    {
        std::vector<double> values;
        for (const testbed::VariableWrite& write : Device().Writes())
            if (write.id == kTimeline)
                values.push_back(write.value);
        return values;
    }

private:
    widgets::GridState Grid() const
    {
        return widgets::Inspect<widgets::GridState>(Item(IDC_HISTORY_GRID).Handle()).value();
    }
};

TEST_F(EventHistory, ReadsEachHistoryWholeAndPrintsIt)
{
    struct Case {
        int choice;
        const wchar_t* name;
        unsigned blockCommand;
        int records;
        const wchar_t* markedField;
        const wchar_t* firstNumber; // of the newest record
    };
    const Case cases[] = {
        {IDC_EVENT_HISTORY, L"Event", 238, 32, L"CheckAll", L"88"},
        {IDC_CALIBRATION_HISTORY, L"Calibration", 240, 40, L"CheckCal", L"25"},
        {IDC_ERROR_HISTORY, L"Error", 242, 200, L"CheckAlarms", L"88"},
    };
    AllowPrinting();
    ShowWithoutTicks(ViewId::EventHistory);
    EXPECT_FALSE(IsEnabled(IDC_CLEAR_HISTORY)) << "before the page has read the device";
    Settle();
    EXPECT_TRUE(IsEnabled(IDC_CLEAR_HISTORY));
    EXPECT_FALSE(IsEnabled(IDC_RETRIEVE)) << "no history is chosen";
    EXPECT_FALSE(IsEnabled(IDC_PRINT));
    int reports = 0;
    for (const auto& [choice, name, blockCommand, records, markedField, firstNumber] : cases) {
        Device().ClearRecords();
        Click(choice);
        Press(IDC_RETRIEVE);
        // One row more than the records, for the header.
        EXPECT_EQ(GridRows(), records + 1) << name;
        // Counts the block reads in the device's own record: a history read whole takes exactly
        // its records divided by the block size, with no block asked for twice.
        EXPECT_EQ(std::ranges::count(Device().Exchanges(), blockCommand, &testbed::Exchange::command),
                  records / kRecordsPerBlock)
            << name;
        // 0 stops the recording for the read and 1 puts it back; no other write of the parameter
        // may occur.
        EXPECT_THAT(TimelineWrites(), ElementsAre(0, kTimelineOn)) << name;
        EXPECT_EQ(Cell(1, 1), firstNumber) << name;
        EXPECT_EQ(Cell(1, 0), TextOf(L"OFF")) << name << ": the newest record is the flag going";
        EXPECT_EQ(Cell(records, 1), L"0") << name << ": an empty record";
        EXPECT_EQ(Cell(records, 2), L"No Data") << name;

        Press(IDC_PRINT);
        const auto printed = Printed();
        // Printed() returns the reports of the earlier rounds too, so the count grows by one each
        // round and the newest is at the back.
        ASSERT_EQ(printed.size(), ++reports) << name;
        const auto& report = printed.back();
        EXPECT_EQ(report.addedRows.size(), records) << name;
        // The report's rows begin with the first record, so they line up with grid row 1 and not
        // with the header.
        EXPECT_THAT(report.addedRows.front(), ElementsAre(Cell(1, 0), Cell(1, 1), Cell(1, 2))) << name;
        for (const wchar_t* field : {L"CheckAll", L"CheckCal", L"CheckAlarms"})
            EXPECT_EQ(report.fields.at(field), field == std::wstring(markedField) ? L"X" : L"") << name;
        EXPECT_EQ(report.fields.at(L"ErrorNo"), TextOf(L"M58ALARMGRID") + L" #");
        SavePrintedPages(std::wstring(L"EventReport-") + name);
    }
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn);
    SavePicture(L"EventHistory");
}

TEST_F(EventHistory, ClickedRowIsExplainedByTheTextOfItsNumber)
{
    Show(ViewId::EventHistory);
    Click(IDC_ERROR_HISTORY);
    Press(IDC_RETRIEVE);
    for (const auto& [row, key] : {std::pair{1, L"88"}, {7, L"No Data"}}) {
        ClickRow(row);
        EXPECT_EQ(Text(IDC_DESCRIPTION), TextOf(key)) << row;
    }
}

TEST_F(EventHistory, BlockOutOfTurnEndsTheReadAsIncomplete)
{
    Show(ViewId::EventHistory);
    StartReading(IDC_ERROR_HISTORY);
    // Waits until the first block has been asked for, so that the changed index upsets a read
    // already under way.
    TickUntil([&] { return Sent(242); });
    Device().Write(Param::ErrorHistoryReadIndex, 5); // the device skips ahead
    Settle();
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"HISTORY_INCOMPLETE")));
    // The header and the one block that came in turn stay in the grid.
    EXPECT_EQ(GridRows(), 1 + kRecordsPerBlock);
    EXPECT_FALSE(IsEnabled(IDC_PRINT));
    EXPECT_TRUE(IsEnabled(IDC_RETRIEVE));
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn);
}

TEST_F(EventHistory, ClearingEmptiesTheEventHistoryAndPutsTheTimelineBack)
{
    Show(ViewId::EventHistory);
    Click(IDC_EVENT_HISTORY);
    Press(IDC_RETRIEVE);
    Device().ClearRecords();
    Press(IDC_CLEAR_HISTORY);
    // Clearing writes 2 to the timeline parameter and then the former setting, 1.
    EXPECT_THAT(TimelineWrites(), ElementsAre(2, kTimelineOn));
    EXPECT_EQ(Cell(1, 1), L"");
    EXPECT_FALSE(IsEnabled(IDC_PRINT));

    // Reading again shows that the device's history was emptied too, not just the grid: the first
    // and the last record are both empty.
    Press(IDC_RETRIEVE);
    for (const int row : {1, 32})
        EXPECT_EQ(Cell(row, 2), L"No Data") << row;
}

TEST_F(EventHistory, RetryOrLeavingInTheMiddleOfAReadPutsTheTimelineBack)
{
    Show(ViewId::EventHistory);
    StartReading(IDC_ERROR_HISTORY);
    // The fault must strike after the recording has stopped; earlier there would be no setting to
    // put back.
    TickUntil([&] { return Device().Get(kTimeline) == 0; });
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    Settle();
    EXPECT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn) << "not the page's own 0";

    StartReading(IDC_EVENT_HISTORY);
    TickUntil([&] { return Device().Get(kTimeline) == 0; });
    // Leaves in the middle of the read without ticking the next page, so the restore has to come
    // from the leaving itself.
    ShowWithoutTicks(ViewId::AlarmManagement);
    AwaitDtm();
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn);
}

} // namespace
