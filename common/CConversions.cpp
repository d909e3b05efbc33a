/*
 * Parses and formats numbers as wide text through static functions that keep no state between
 * calls. The integer parsers all go through ParseInteger: SplitSign takes the sign off,
 * ParseMagnitude settles the radix and reads an unsigned 64-bit number, and the limits of the
 * target type are applied last. to_double shares SplitSign and ParseWhole but has no radix, and
 * to_byte_array decodes digit pairs through HexDigit.
 */
#include "common/CConversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr char kEmpty[] = "Input is empty";
constexpr char kBadFormat[] = "Input format is not valid";
constexpr char kOutOfRange[] = "Value is out of range";
constexpr int kSignificantDigits = 18;
constexpr int kOctal = 8;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr int kLargestRadix = 36;

struct Numeral {
    bool negative;
    std::string digits;
};

// Takes leading blanks and one sign off, which std::from_chars does not accept.
Numeral SplitSign(std::wstring_view text)
{
    // Empty text raises std::invalid_argument, while text of blanks only raises
    // std::runtime_error, so callers can tell the two apart.
    if (text.empty())
        throw std::invalid_argument(kEmpty);
    const auto start = text.find_first_not_of(L" \t\n\v\f\r");
    if (start == text.npos)
        throw std::runtime_error(kBadFormat);
    text.remove_prefix(start);

    Numeral numeral{text.front() == L'-', {}};
    if (numeral.negative || text.front() == L'+')
        text.remove_prefix(1);
    for (const wchar_t character : text) {
        // The cast below keeps only the low byte, so without this check U+0135 would pass as the
        // digit 5 (0x35).
        if (character > L'~')
            throw std::runtime_error(kBadFormat);
        numeral.digits += static_cast<char>(character);
    }
    // std::from_chars takes a minus itself for a double, so "--5" would otherwise come out as 5.
    if (numeral.digits.starts_with('-'))
        throw std::runtime_error(kBadFormat);
    return numeral;
}

template <class Number, class... Base>
Number ParseWhole(std::string_view digits, Base... base)
{
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [rest, error] = std::from_chars(digits.data(), end, value, base...);
    // The format is judged before the range: a number too large that also has trailing characters
    // is reported as badly formed.
    if (error == std::errc::invalid_argument || rest != end)
        throw std::runtime_error(kBadFormat);
    if (error == std::errc::result_out_of_range)
        throw std::runtime_error(kOutOfRange);
    return value;
}

std::uint64_t ParseMagnitude(std::string_view digits, int radix)
{
    // std::from_chars knows no "0x" prefix, so it is cut off here. With radix 0, "0x1F" gives 31,
    // "010" gives 8 and "08" fails, since 8 is no octal digit.
    if ((radix == 0 || radix == kHexadecimal) && (digits.starts_with("0x") || digits.starts_with("0X"))) {
        digits.remove_prefix(2);
        radix = kHexadecimal;
    } else if (radix == 0) {
        radix = digits.starts_with('0') ? kOctal : kDecimal;
    }
    // std::from_chars requires a base from 2 to 36.
    if (radix < 2 || radix > kLargestRadix)
        throw std::runtime_error(kBadFormat);
    return ParseWhole<std::uint64_t>(digits, radix);
}

template <class Integer>
Integer ParseInteger(std::wstring_view text, int radix)
{
    const Numeral numeral = SplitSign(text);
    // Even "-0" is refused for an unsigned type.
    if (numeral.negative && std::is_unsigned_v<Integer>)
        throw std::runtime_error(kBadFormat);
    const std::uint64_t magnitude = ParseMagnitude(numeral.digits, radix);
    const std::uint64_t largest = std::numeric_limits<Integer>::max();
    // A negative number may reach one further than a positive one: for short, 32768 passes with a
    // minus and fails without.
    if (magnitude > (numeral.negative ? largest + 1 : largest))
        throw std::runtime_error(kOutOfRange);
    // The types used here have at most 32 bits, so a magnitude that passed the check fits and can
    // be negated without overflow. A 64-bit type would break this.
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<Integer>(numeral.negative ? -value : value);
}

int HexDigit(wchar_t character)
{
    if (character >= L'0' && character <= L'9')
        return character - L'0';
    if (character >= L'A' && character <= L'F')
        return character - L'A' + kDecimal;
    if (character >= L'a' && character <= L'f')
        return character - L'a' + kDecimal;
    throw std::runtime_error(kBadFormat);
}

} // namespace

std::wstring CConversions::to_string(bool value)
{
    return value ? L"1" : L"0";
}

std::wstring CConversions::to_string(short variantBool)
{
    // Only -1 counts as true; a short of 1 gives "VARIANT_FALSE".
    return variantBool == -1 ? L"VARIANT_TRUE" : L"VARIANT_FALSE";
}

std::wstring CConversions::to_string(int value)
{
    return std::to_wstring(value);
}

std::wstring CConversions::to_string(unsigned int value)
{
    return std::to_wstring(value);
}

std::wstring CConversions::to_string(long value)
{
    return std::to_wstring(value);
}

std::wstring CConversions::to_string(unsigned long value)
{
    return std::to_wstring(value);
}

std::wstring CConversions::to_string(unsigned char value)
{
    return std::to_wstring(value);
}

std::wstring CConversions::to_string(double value)
{
    // The longest result has 25 characters: a sign, 18 digits, a point and an exponent such as
    // "e-308". The error code therefore needs no check.
    char buffer[32];
    const auto result =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, kSignificantDigits);
    return std::wstring(buffer, result.ptr);
}

std::wstring CConversions::to_hex_string(std::span<const std::uint8_t> bytes)
{
    constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte / kHexadecimal];
        text += kDigits[byte % kHexadecimal];
    }
    return text;
}

std::wstring CConversions::to_hex_string(const std::uint8_t* bytes, std::size_t count)
{
    // A null pointer goes only with a count of zero, and a count of zero only with a null pointer;
    // either one alone throws.
    if ((bytes == nullptr) != (count == 0))
        throw std::invalid_argument("Input values are inconsistent");
    return to_hex_string({bytes, count});
}

bool CConversions::to_bool(std::wstring_view text)
{
    // The match is exact: " 1" and "TRUE" both throw.
    if (text == L"1" || text == L"true")
        return true;
    if (text == L"0" || text == L"false" || text.empty())
        return false;
    throw std::runtime_error(kBadFormat);
}

long CConversions::to_long(std::wstring_view text, int radix)
{
    // The range is that of 32 bits even where long is wider; to_ulong does the same.
    return ParseInteger<std::int32_t>(text, radix);
}

int CConversions::to_int(std::wstring_view text, int radix)
{
    return ParseInteger<int>(text, radix);
}

short CConversions::to_short(std::wstring_view text, int radix)
{
    return ParseInteger<short>(text, radix);
}

unsigned long CConversions::to_ulong(std::wstring_view text, int radix)
{
    return ParseInteger<std::uint32_t>(text, radix);
}

unsigned int CConversions::to_uint(std::wstring_view text, int radix)
{
    return ParseInteger<unsigned int>(text, radix);
}

unsigned short CConversions::to_ushort(std::wstring_view text, int radix)
{
    return ParseInteger<unsigned short>(text, radix);
}

unsigned char CConversions::to_uchar(std::wstring_view text, int radix)
{
    return ParseInteger<unsigned char>(text, radix);
}

double CConversions::to_double(std::wstring_view text)
{
    const Numeral numeral = SplitSign(text);
    // The point is the only decimal separator, so "1,5" is badly formed, and "1e999" is out of
    // range.
    const auto magnitude = ParseWhole<double>(numeral.digits);
    // "nan" and "inf" would slip through every range check on their way to the device.
    if (!std::isfinite(magnitude))
        throw std::runtime_error(kBadFormat);
    return numeral.negative ? -magnitude : magnitude;
}

std::vector<std::uint8_t> CConversions::to_byte_array(std::wstring_view text)
{
    // An even length also keeps text[i + 1] below within the text. Empty text gives no bytes, and
    // "1F" gives 1 * 16 + 15 = 31.
    if (text.size() % 2 != 0)
        throw std::invalid_argument("Invalid argument at CConversions::to_byte_array");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(HexDigit(text[i]) * kHexadecimal + HexDigit(text[i + 1])));
    return bytes;
}
