/*
 * Stores a text as one byte per character in a slot of fixed length, filled up with zeros.
 * SetValueFromText turns bad input into an error text, and only then calls SetString, which checks
 * again and throws for callers that come directly. Comparisons stop at the first zero, while
 * reading returns the whole slot.
 */
#include "dtm/device_model/parameters/CStringAsciiParameter.h"

#include "common/ValueRules.h"
#include "dtm/runtime/CLanguageSupport.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool FitsBytes(const std::wstring& text)
{
    return std::ranges::all_of(text, ValueRules::IsByteCharacter);
}

class CStringAsciiValueWrapper final : public CValueWrapper {
public:
    CStringAsciiValueWrapper(IVirtualMemory& memory, ParameterId id, std::size_t length)
        : CValueWrapper(EValueType::EAscii, memory, id, length)
    {
    }

    std::wstring GetValueText() const override
    {
        const std::vector<std::uint8_t> bytes = ReadWorkingBytes();
        // Each byte becomes the character with the same code, so 0xE9 reads as U+00E9.
        return {bytes.begin(), bytes.end()};
    }

    void SetString(const std::wstring& text) override
    {
        // The copy below keeps only the low eight bits of a character, which would turn U+0141
        // into 0x41, so wider characters have to be refused first.
        if (text.size() > GetSize() || !FitsBytes(text))
            throw std::range_error("The text does not fit the parameter");
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        // The added bytes are zero: "AB" in a slot of four becomes 41 42 00 00, which also wipes
        // the rest of a longer old text.
        bytes.resize(GetSize());

        Modify([&](CBinaryBuffer& buffer) {
            // What follows the first zero is no part of the text.
            if (std::wstring_view(GetValueText().c_str()) != text.c_str())
                buffer.Write(bytes, GetOffset());
            return false;
        });
    }

protected:
    // The text ends at its first zero, and what follows is no part of it.
    bool HoldSameValue(ByteSpan first, ByteSpan second) const override
    {
        return std::ranges::equal(TextOf(first), TextOf(second));
    }

private:
    // Without a zero the find ends at the end of the span, so a completely filled slot counts as
    // text in full. 41 00 5A and 41 00 00 both yield 41.
    static ByteSpan TextOf(ByteSpan bytes)
    {
        return bytes.first(static_cast<std::size_t>(std::ranges::find(bytes, std::uint8_t{0}) - bytes.begin()));
    }
};

} // namespace

CStringAsciiParameter::CStringAsciiParameter(std::wstring name, IVirtualMemory& memory, std::size_t maxLength,
                                             ParameterId id)
    : CStringParameter(std::move(name), std::make_unique<CStringAsciiValueWrapper>(memory, id, maxLength), maxLength)
{
}

bool CStringAsciiParameter::SetValueFromText(const std::wstring& text, std::wstring& errorText)
{
    // Both checks come before the write, so a refused text leaves the value as it was.
    if (!CheckLength(text, errorText))
        return false;
    if (!FitsBytes(text)) {
        errorText = GetLanguageSupport().GetText(L"EDMERROR_INVALID_ASCII_STRING");
        return false;
    }
    GetValueWrapper().SetString(text);
    return true;
}
