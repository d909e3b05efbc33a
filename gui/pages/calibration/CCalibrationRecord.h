// The record that the positioner keeps of the last calibration of each kind: when, and who ran it.
#pragma once

#include "gui/pages/common/CDevicePage.h"

#include <cstdint>

class CCalibrationRecord {
public:
    /// Of CalDateIndex.
    enum Kind : std::uint8_t { kStroke = 1, kAnalogInput = 5, kAnalogOutput = 6 };

    static constexpr std::size_t kDateLength = 19;
    static constexpr std::size_t kInitialsLength = 3;

    /// Month, day, year and time, as in "03/07/2009 14:05:09".
    static std::wstring FormatDate(const SYSTEMTIME& time);
    /// The date of now, a blank, and the first three characters of the initials.
    static std::wstring Stamp(const std::wstring& initials);

    /// The whole record when it is shorter than a date.
    static std::wstring DateOf(const std::wstring& record) { return record.substr(0, kDateLength); }
    static std::wstring InitialsOf(const std::wstring& record);

    /// For a step: selects the record, and answers the request that reads it.
    static DeviceRequest Read(CDevicePage& page, Kind kind);
    /// For a step: puts the record, and answers the request that writes it.
    static DeviceRequest Write(CDevicePage& page, Kind kind, const std::wstring& record);
    /// The record as the model holds it.
    static std::wstring Value(const CDevicePage& page);
};
