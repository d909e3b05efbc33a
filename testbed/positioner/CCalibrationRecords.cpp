/*
 * Keeps the calibration records in a map and shows the host one at a time through a single text
 * variable. A write copies that variable into the map, and a read first fills it from the map,
 * both at the index that CalDateIndex holds at that moment.
 */
#include "testbed/positioner/CCalibrationRecords.h"

#include "testbed/positioner/CPositioner.h"

#include <cstdio>

namespace testbed {
namespace {

// The same index as the last entry of kCommissioning, which the first calibration ended with
// initials replaces.
constexpr int kAnalogOutputRecord = 6;

// The stroke, the analog input and the analog output calibration of the commissioning.
constexpr std::pair<int, const wchar_t*> kCommissioning[] = {
    {1, L"12/15/2025 10:12:40 JDL"},
    {5, L"12/15/2025 10:31:05 JDL"},
    {6, L"12/15/2025 10:47:52 MKR"},
};

} // namespace

CCalibrationRecords::CCalibrationRecords(CPositioner& device) : CBehaviour(device)
{
    for (const auto& [index, record] : kCommissioning)
        m_records[index] = record;
}

std::wstring CCalibrationRecords::Record(int index) const
{
    // Looked up with find, so asking for an index without a record adds no empty one.
    const auto found = m_records.find(index);
    return found != m_records.end() ? found->second : std::wstring();
}

void CCalibrationRecords::OnWrite(ParameterId id)
{
    // All variables of the request are stored by now, so an index sent together with the text
    // counts, whichever of the two came first.
    if (id == Param::CalDateTimeOpStr)
        m_records[m_device.GetInt(Param::CalDateIndex)] = m_device.GetText(Param::CalDateTimeOpStr);
    // The initials end an analog output calibration, which the positioner records with its own clock.
    if (id == Param::CalAOOperatorInitials)
        m_records[kAnalogOutputRecord] = Now() + L" " + m_device.GetText(Param::CalAOOperatorInitials);
}

std::wstring CCalibrationRecords::Now() const
{
    // The year variable counts from 2000: 26 prints as 2026.
    constexpr int kCentury = 2000;
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%.2d/%.2d/%d %.2d:%.2d:%.2d", m_device.GetInt(Param::CurrentDateTimeMon),
                  m_device.GetInt(Param::CurrentDateTimeDay), kCentury + m_device.GetInt(Param::CurrentDateTimeYr),
                  m_device.GetInt(Param::CurrentDateTimeHr), m_device.GetInt(Param::CurrentDateTimeMin),
                  m_device.GetInt(Param::CurrentDateTimeSec));
    return text;
}

void CCalibrationRecords::BeforeRead(ParameterId id)
{
    if (id == Param::CalDateTimeOpStr)
        m_device.SetText(Param::CalDateTimeOpStr, Record(m_device.GetInt(Param::CalDateIndex)));
}

} // namespace testbed
