// Converts between values and the wide texts in which they cross documents, interfaces and the trace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// No conversion depends on the locale. Bad input raises std::invalid_argument ("Input is empty") or
// std::runtime_error ("Input format is not valid", "Value is out of range"). Leading blanks are skipped; anything
// after the number is an error. A radix of 0 means "by prefix".
class CConversions {
public:
    CConversions() = delete;

    static std::wstring to_string(bool value);
    // A short is a VARIANT_BOOL here: "VARIANT_TRUE" or "VARIANT_FALSE". Widen a 16-bit number to int first.
    static std::wstring to_string(short variantBool);
    static std::wstring to_string(int value);
    static std::wstring to_string(unsigned int value);
    static std::wstring to_string(long value);
    static std::wstring to_string(unsigned long value);
    static std::wstring to_string(unsigned char value);
    // 18 significant digits.
    static std::wstring to_string(double value);

    // Two upper-case digits a byte.
    static std::wstring to_hex_string(std::span<const std::uint8_t> bytes);
    static std::wstring to_hex_string(const std::uint8_t* bytes, std::size_t count);

    // "1" and "true"; "0", "false" and the empty text.
    static bool to_bool(std::wstring_view text);
    static long to_long(std::wstring_view text, int radix = 10);
    static int to_int(std::wstring_view text, int radix = 10);
    static short to_short(std::wstring_view text, int radix = 10);
    static unsigned long to_ulong(std::wstring_view text, int radix = 10);
    static unsigned int to_uint(std::wstring_view text, int radix = 10);
    static unsigned short to_ushort(std::wstring_view text, int radix = 10);
    static unsigned char to_uchar(std::wstring_view text, int radix = 10);
    static double to_double(std::wstring_view text);
    static std::vector<std::uint8_t> to_byte_array(std::wstring_view text);
};
