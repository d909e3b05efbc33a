/*
 * Update compares the reported flags with those of its last call and turns each difference into a
 * record, which goes to the front of the histories that take it. Reading the first variable of a
 * block loads eight records into the block's variables and moves on, so repeated reads walk
 * through a history and start over after its last block. Writing the read index chooses the block
 * that comes next.
 */
#include "testbed/positioner/CEventLog.h"

#include "testbed/positioner/CPositioner.h"

namespace testbed {
namespace {

constexpr std::size_t kBlockRecords = 8;
constexpr std::size_t kHalfBlock = kBlockRecords / 2;

// Values of EventTimelineConfig.
constexpr int kTimelineOn = 1;
constexpr int kTimelineClear = 2;

// Oldest first; each came and went: stroke calibration required, a calibration that found no motion, one that set
// the inner loop offset, a low supply and a deviation.
constexpr int kPastFlags[] = {2, 24, 35, 24, 25, 121, 88};

} // namespace

CEventLog::CEventLog(CPositioner& device) : CBehaviour(device)
{
    // Record reads the device's clock and settings, so the factory settings must be loaded before
    // this object is created.
    for (const int flag : kPastFlags) {
        Record(flag, true);
        Record(flag, false);
    }
}

void CEventLog::History::Add(const Entry& entry)
{
    entries.push_front(entry);
    // Four blocks hold 32 records; the 33rd pushes out the oldest.
    if (entries.size() > blocks * kBlockRecords)
        entries.pop_back();
}

void CEventLog::Record(int flag, bool on)
{
    const Entry entry = {flag,
                         on,
                         m_device.GetInt(Param::CurrentDateTimeSec),
                         m_device.GetInt(Param::CurrentDateTimeMin),
                         m_device.GetInt(Param::CurrentDateTimeHr),
                         m_device.GetInt(Param::CurrentDateTimeDay),
                         m_device.GetInt(Param::CurrentDateTimeMon),
                         m_device.GetInt(Param::CurrentDateTimeYr)};
    if (m_device.GetInt(Param::EventTimelineConfig) == kTimelineOn)
        m_events.Add(entry);
    if (IsCalibrationFlag(flag))
        m_calibrations.Add(entry);
    else if (SeverityOf(flag) != Severity::Notice)
        m_errors.Add(entry);
}

void CEventLog::OnWrite(ParameterId id)
{
    // Only the event history is emptied; the block to read next stays.
    if (id == Param::EventTimelineConfig && m_device.GetInt(id) == kTimelineClear)
        m_events.entries.clear();
    for (History* history : Histories()) {
        // An index past the end wraps: 7 of 5 blocks selects block 2.
        if (id == history->readIndex)
            history->nextBlock = m_device.GetInt(id) % history->blocks;
    }
}

void CEventLog::BeforeRead(ParameterId id)
{
    for (History* history : Histories()) {
        if (id == history->firstHalf)
            LoadNextBlock(*history);
    }
}

void CEventLog::LoadNextBlock(History& history)
{
    ParameterId variable = history.firstHalf;
    for (std::size_t record = 0; record < kBlockRecords; ++record) {
        // The variables of four records lie in a row; the second half starts at an id of its own.
        if (record == kHalfBlock)
            variable = history.secondHalf;
        // Block 1 starts at the ninth newest record. Places without a record are filled with
        // zeros, so nothing of the previous block remains.
        const std::size_t age = history.nextBlock * kBlockRecords + record;
        for (const int field : age < history.entries.size() ? history.entries[age] : Entry{})
            m_device.Set(variable++, field);
    }
    // Names the block just loaded, so it is set before nextBlock moves on.
    m_device.Set(history.readIndex, static_cast<double>(history.nextBlock));
    history.nextBlock = (history.nextBlock + 1) % history.blocks;
}

void CEventLog::Update()
{
    const FlagSet reported = ReportedFlags(m_device);
    if (reported == m_reported)
        return;
    for (int flag = 0; flag < kFlagCount; ++flag) {
        if (reported[flag] != m_reported[flag])
            Record(flag, reported[flag]);
    }
    m_reported = reported;
}

} // namespace testbed
