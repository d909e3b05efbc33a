// A point in time or a duration, held as milliseconds and days.
#pragma once

#include "dtm/device_model/parameters/CPrimitiveParameter.h"

enum class ETimeFormat : std::int32_t {
    DateAndTime = 0, // 2024-05-17 13:45:00.000; the days count from 1984-01-01
    TimeOfDay = 1,   // 13:45:00.000
    DaysAndTime = 2, // 12Days-13:45:00.000
};

class CTimeParameter final : public CPrimitiveParameter {
public:
    CTimeParameter(std::wstring name, IVirtualMemory& memory, ParameterId id, ETimeFormat format);

    bool SetValueFromText(const std::wstring& text, std::wstring& errorText) override;
    void ApplyInitialValue() override;

private:
    ETimeFormat m_format;
};
