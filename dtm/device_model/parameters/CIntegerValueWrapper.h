// The slot of an integer, enumeration or bit enumeration; width and sign follow from the value type.
#pragma once

#include "dtm/device_model/parameters/CValueWrapper.h"

// A getter works when it has the value's sign and is at least as wide.
class CIntegerValueWrapper final : public CValueWrapper {
public:
    CIntegerValueWrapper(EValueType type, IVirtualMemory& memory, ParameterId id) : CValueWrapper(type, memory, id) {}

    std::wstring GetValueText() const override;
    std::int64_t GetInteger() const override;
    void SetInteger(std::int64_t value) override;

    std::int8_t GetInt8() const override;
    std::int16_t GetInt16() const override;
    std::int32_t GetInt32() const override;
    std::uint8_t GetUInt8() const override;
    std::uint16_t GetUInt16() const override;
    std::uint32_t GetUInt32() const override;
    double GetDouble() const override { return static_cast<double>(GetInteger()); }

    void SetInt8(std::int8_t value) override;
    void SetInt16(std::int16_t value) override;
    void SetInt32(std::int32_t value) override;
    void SetUInt8(std::uint8_t value) override;
    void SetUInt16(std::uint16_t value) override;
    void SetUInt32(std::uint32_t value) override;

private:
    bool IsSigned() const { return IsSignedIntegerType(GetValueType()); }
    template <class Integer>
    Integer GetAs() const;
    void SetThrough(unsigned setter, std::int64_t value);
};
