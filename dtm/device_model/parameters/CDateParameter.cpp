#include "dtm/device_model/parameters/CDateParameter.h"

#include "common/ValueRules.h"
#include "dtm/device_model/parameters/NumberFormat.h"
#include "dtm/runtime/CLanguageSupport.h"

#include <stdexcept>

namespace {

struct Field {
    std::size_t position;
    int lowest;
    int highest;
    int base; // what a zero byte stands for
    const char* complaint;

    bool Contains(int value) const { return lowest <= value && value <= highest; }
    int From(ByteSpan slot) const { return base + slot[position]; }
};

constexpr Field kDay{0, ValueRules::kFirstDay, ValueRules::kLastDay, 0, "Provided DayOfMonth is in the wrong range!"};
constexpr Field kMonth{1, ValueRules::kFirstMonth, ValueRules::kLastMonth, 0, "Provided Month is in the wrong range!"};
constexpr Field kYear{2, ValueRules::kFirstYear, ValueRules::kLastYear, ValueRules::kFirstYear - 1,
                      "Provided Year is in the wrong range!"};

constexpr wchar_t kPattern[] = L"%04d-%02d-%02d";
constexpr std::uint16_t kInitialYear = 2000;

class CDateValueWrapper final : public CValueWrapper {
public:
    CDateValueWrapper(IVirtualMemory& memory, ParameterId id) : CValueWrapper(EValueType::EDate, memory, id) {}

    std::wstring GetValueText() const override
    {
        const auto slot = ReadWorkingBytes();
        const auto number = [&](const Field& field) { return static_cast<double>(field.From(slot)); };
        return FormatNumbers(kPattern, {number(kYear), number(kMonth), number(kDay)});
    }

    std::uint8_t GetDay() const override { return static_cast<std::uint8_t>(Get(kDay)); }
    std::uint8_t GetMonth() const override { return static_cast<std::uint8_t>(Get(kMonth)); }
    std::uint16_t GetYear() const override { return static_cast<std::uint16_t>(Get(kYear)); }
    void SetDay(std::uint8_t day) override { Set(kDay, day); }
    void SetMonth(std::uint8_t month) override { Set(kMonth, month); }
    void SetYear(std::uint16_t year) override { Set(kYear, year); }

private:
    int Get(const Field& field) const { return field.From(ReadWorkingBytes()); }

    void Set(const Field& field, int value)
    {
        if (!field.Contains(value))
            throw std::range_error(field.complaint);
        Modify([&](CBinaryBuffer& buffer) {
            if (value == Get(field))
                return false;
            buffer.WriteUInt8(static_cast<std::uint8_t>(value - field.base), GetOffset() + field.position);
            return true;
        });
    }
};

} // namespace

CDateParameter::CDateParameter(std::wstring name, IVirtualMemory& memory, ParameterId id)
    : CPrimitiveParameter(std::move(name), std::make_unique<CDateValueWrapper>(memory, id))
{
}

bool CDateParameter::SetValueFromText(const std::wstring& text, std::wstring& errorText)
{
    const std::optional<ValueRules::Date> date = ValueRules::ReadDate(text);
    if (!date) {
        errorText = GetLanguageSupport().GetText(L"DATEPARAMETER_INVALID_DATE_FORMAT");
        return false;
    }
    CValueWrapper& value = GetValueWrapper();
    value.SetDay(static_cast<std::uint8_t>(date->day));
    value.SetMonth(static_cast<std::uint8_t>(date->month));
    value.SetYear(static_cast<std::uint16_t>(date->year));
    return true;
}

void CDateParameter::ApplyInitialValue()
{
    CValueWrapper& value = GetValueWrapper();
    value.SetMonth(1);
    value.SetYear(kInitialYear);
    value.SetDay(1);
}
