// A text with one byte for each character.
#pragma once

#include "dtm/device_model/parameters/CStringParameter.h"

// The value text includes the U+0000 characters that fill the slot. Setting the text tells no observer.
class CStringAsciiParameter final : public CStringParameter {
public:
    CStringAsciiParameter(std::wstring name, IVirtualMemory& memory, std::size_t maxLength, ParameterId id);

    bool SetValueFromText(const std::wstring& text, std::wstring& errorText) override;
};
