// A text with the length that the device has room for.
#pragma once

#include "gui/framework/descriptors/CParameterDescriptor.h"

class CStringParameterDescriptor : public CParameterDescriptor {
public:
    static constexpr int kUnknownLength = -1;

    using CParameterDescriptor::CParameterDescriptor;

    bool IsPackedAscii() const { return GetValueType() == DescribedValueType::PackedAscii; }
    int GetStringLength() const { return m_length; }

protected:
    void Read(const xml::Element& controlData) override;

private:
    int m_length = kUnknownLength;
};
