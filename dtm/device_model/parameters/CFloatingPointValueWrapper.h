// The slot of an IEEE 754 number of single or double precision.
#pragma once

#include "dtm/device_model/parameters/CValueWrapper.h"

class CFloatingPointValueWrapper final : public CValueWrapper {
public:
    CFloatingPointValueWrapper(EValueType type, IVirtualMemory& memory, ParameterId id)
        : CValueWrapper(type, memory, id)
    {
    }

    std::wstring GetValueText() const override;
    // Neither GetFloat of a double nor SetDouble of a float works: they would lose precision unseen.
    float GetFloat() const override;
    double GetDouble() const override;
    void SetFloat(float value) override { Store(value); }
    void SetDouble(double value) override;
    void SetInt8(std::int8_t value) override { Store(value); }
    void SetInt16(std::int16_t value) override { Store(value); }
    void SetUInt8(std::uint8_t value) override { Store(value); }

private:
    bool IsSingle() const { return GetValueType() == EValueType::EFloat; }
    void Store(double value);
};
