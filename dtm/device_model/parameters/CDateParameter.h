// A HART date, held as day, month and years since 1900, and written as yyyy-mm-dd.
#pragma once

#include "dtm/device_model/parameters/CPrimitiveParameter.h"

class CDateParameter final : public CPrimitiveParameter {
public:
    CDateParameter(std::wstring name, IVirtualMemory& memory, ParameterId id);

    // The day is not checked against the length of the month.
    bool SetValueFromText(const std::wstring& text, std::wstring& errorText) override;
    // 2000-01-01.
    void ApplyInitialValue() override;
};
