// A parameter whose value is a number: held in device units, shown and entered in engineering units.
#pragma once

#include "dtm/device_model/parameters/CNumericOptions.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"

#include <optional>

class CNumericParameter : public CPrimitiveParameter {
public:
    // Without options, the plain device value.
    std::wstring GetValueText() const override;
    bool SetValueFromText(const std::wstring& text, std::wstring& errorText) override;
    /// Whether SetValueFromText would take the text; the value stays as it is.
    bool CanHold(const std::wstring& text, std::wstring& errorText) const;
    // Goes the way of a user's entry, so an initial value outside the range changes nothing.
    void ApplyInitialValue() override;

    // Every setter creates the options at first use; no getter does.
    CNumericOptions& GetOptions();
    void SetOptions(CNumericOptions options) { m_options = std::move(options); }
    void AddRange(CNumericRange range) { GetOptions().ranges.push_back(range); }
    void SetRange(double low, double high) { AddRange({low, high}); }
    void SetDisplayFormat(std::wstring_view format) { GetOptions().displayFormat = CSharedText(format); }
    void SetSecondFormat(std::wstring_view format) { GetOptions().secondFormat = CSharedText(format); }
    void SetFactor(double factor) { GetOptions().factor = factor; }
    void SetOffset(double offset) { GetOptions().offset = offset; }
    void SetInitialValue(double value) { GetOptions().initialValue = value; }

    const std::vector<CNumericRange>& GetRanges() const { return OptionsOrDefaults().ranges; }
    const std::wstring& GetDisplayFormat() const { return OptionsOrDefaults().displayFormat.Get(); }
    const std::wstring& GetSecondFormat() const { return OptionsOrDefaults().secondFormat.Get(); }
    double GetFactor() const { return OptionsOrDefaults().factor; }
    double GetOffset() const { return OptionsOrDefaults().offset; }
    double GetInitialValue() const { return OptionsOrDefaults().initialValue; }

    double GetEngineeringValue() const { return ToEngineeringValue(GetValueWrapper().GetDouble()); }
    double ToEngineeringValue(double deviceValue) const { return OptionsOrDefaults().ToEngineeringValue(deviceValue); }
    double ToDeviceValue(double engineeringValue) const { return OptionsOrDefaults().ToDeviceValue(engineeringValue); }

    bool IsInRange(double deviceValue) const;
    bool IsValueInRange() const { return IsInRange(GetValueWrapper().GetDouble()); }
    // Whether the current value is a proper number, lies in range and passes the validator.
    bool CheckRange(std::wstring& errorText);

    // The bounds of the first range in engineering units, else those of the type.
    std::wstring GetMinimumText() const;
    std::wstring GetMaximumText() const;
    std::wstring GetOutOfRangeText() const;
    std::wstring GetInvalidFormatText() const;

protected:
    CNumericParameter(EValueType type, std::wstring name, IVirtualMemory& memory, ParameterId id);

private:
    const CNumericOptions& OptionsOrDefaults() const;
    bool IsInteger() const { return !IsFloatingPointType(GetValueType()); }
    CNumericRange GetTypeRange() const;
    bool FitsType(double deviceValue) const;
    std::optional<double> DeviceValueOf(const std::wstring& text, std::wstring& errorText) const;
    void Store(double deviceValue);

    std::optional<CNumericOptions> m_options;
};
