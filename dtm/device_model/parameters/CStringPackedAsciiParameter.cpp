/*
 * Stores a text in packed ASCII, where four characters share three bytes. SetValueFromText
 * normalises the input, checks length and characters, and hands the result to SetString, which
 * fills it up with spaces and encodes it. The slot length has to be a whole number of groups,
 * which the constructor enforces.
 */
#include "dtm/device_model/parameters/CStringPackedAsciiParameter.h"

#include "common/ValueRules.h"
#include "dtm/device_model/parameters/PackedAscii.h"
#include "dtm/runtime/CLanguageSupport.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Runs inside the initialiser list, so a length such as 6 throws before the base wrapper is built,
// while 8 passes through unchanged.
std::size_t WholeGroups(std::size_t length)
{
    if (length % PackedAscii::kGroupCharacters != 0)
        throw std::range_error("Length of the String which shall be encoded as a PACKED ASCII String must have a "
                               "length which is a multiple of 4");
    return length;
}

class CStringPackedAsciiValueWrapper final : public CValueWrapper {
public:
    CStringPackedAsciiValueWrapper(IVirtualMemory& memory, ParameterId id, std::size_t length)
        : CValueWrapper(EValueType::EPackedAscii, memory, id, WholeGroups(length)), m_length(length)
    {
    }

    std::wstring GetValueText() const override { return PackedAscii::Decode(ReadWorkingBytes()); }

    void SetString(const std::wstring& text) override
    {
        if (text.size() > m_length)
            throw std::range_error("The text does not fit the parameter");
        // The size check above keeps the subtraction from wrapping below zero. With a length of 4,
        // "AB" is encoded as "AB" and two spaces, so the encoder gets whole groups.
        const auto bytes = PackedAscii::Encode(text + std::wstring(m_length - text.size(), L' '));

        Modify([&](CBinaryBuffer& buffer) {
            if (text == GetValueText())
                return false;
            buffer.Write(bytes, GetOffset());
            return true;
        });
    }

private:
    // Counted in characters, not in packed bytes; limit and padding both go by it.
    std::size_t m_length;
};

} // namespace

CStringPackedAsciiParameter::CStringPackedAsciiParameter(std::wstring name, IVirtualMemory& memory,
                                                         std::size_t maxLength, ParameterId id)
    : CStringParameter(std::move(name), std::make_unique<CStringPackedAsciiValueWrapper>(memory, id, maxLength),
                       maxLength)
{
}

bool CStringPackedAsciiParameter::SetValueFromText(const std::wstring& text, std::wstring& errorText)
{
    // Everything below works on the normalised text, so the length and the characters tested are
    // those that get stored.
    const std::wstring normalised = ValueRules::PackedText(text);

    if (!CheckLength(normalised, errorText))
        return false;
    // Tested here so that the user gets an error text and the encoder only sees characters it can
    // represent.
    if (!std::ranges::all_of(normalised, PackedAscii::CanEncode)) {
        errorText = GetLanguageSupport().GetText(L"EDMERROR_INVALID_PACKED_ASCII_STRING");
        return false;
    }
    GetValueWrapper().SetString(normalised);
    return true;
}
