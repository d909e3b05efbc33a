// A text in HART's packed ASCII: upper case only, filled up with spaces.
#pragma once

#include "dtm/device_model/parameters/CStringParameter.h"

class CStringPackedAsciiParameter final : public CStringParameter {
public:
    // Throws std::range_error unless the length is a multiple of 4.
    CStringPackedAsciiParameter(std::wstring name, IVirtualMemory& memory, std::size_t maxLength, ParameterId id);

    bool SetValueFromText(const std::wstring& text, std::wstring& errorText) override;
};
