/*
 * Formats, splits and transfers the text record of a calibration. One string parameter serves all
 * kinds, so Read and Write first put the index that selects the kind.
 */
#include "gui/pages/calibration/CCalibrationRecord.h"

#include <cstdio>

std::wstring CCalibrationRecord::FormatDate(const SYSTEMTIME& time)
{
    wchar_t text[32];
    // Two-digit padding keeps the text at 19 characters for a four-digit year, which is the length
    // that DateOf cuts off.
    std::swprintf(text, std::size(text), L"%.2d/%.2d/%d %.2d:%.2d:%.2d", time.wMonth, time.wDay, time.wYear, time.wHour,
                  time.wMinute, time.wSecond);
    return text;
}

std::wstring CCalibrationRecord::Stamp(const std::wstring& initials)
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return FormatDate(now) + L" " + initials.substr(0, kInitialsLength);
}

std::wstring CCalibrationRecord::InitialsOf(const std::wstring& record)
{
    // The minimum stops the start from wrapping below zero: 23 characters start at 20, two start
    // at 0.
    return record.substr(record.size() - std::min(record.size(), kInitialsLength));
}

DeviceRequest CCalibrationRecord::Read(CDevicePage& page, Kind kind)
{
    page.Put(Param::CalDateIndex, kind);
    return ReadOne(Param::CalDateTimeOpStr);
}

DeviceRequest CCalibrationRecord::Write(CDevicePage& page, Kind kind, const std::wstring& record)
{
    page.Put(Param::CalDateIndex, kind);
    page.Put(Param::CalDateTimeOpStr, record);
    return WriteOne(Param::CalDateTimeOpStr);
}

std::wstring CCalibrationRecord::Value(const CDevicePage& page)
{
    return page.Support().GetStringValue(Param::CalDateTimeOpStr);
}
