// A parameter that holds a text of limited length.
#pragma once

#include "dtm/device_model/parameters/CPrimitiveParameter.h"

class CStringParameter : public CPrimitiveParameter {
public:
    // In characters. The value text always has this length.
    std::size_t GetMaxLength() const { return m_maxLength; }
    // A text keeps its zero bytes until it is set or read from the device.
    void ApplyInitialValue() override {}

protected:
    CStringParameter(std::wstring name, std::unique_ptr<CValueWrapper> value, std::size_t maxLength)
        : CPrimitiveParameter(std::move(name), std::move(value)), m_maxLength(maxLength)
    {
    }

    bool CheckLength(const std::wstring& text, std::wstring& errorText) const;

private:
    std::size_t m_maxLength;
};
