/*
 * Escapes text so that it fits into one field of one line, and computes the checksum that the
 * writer and the reader each carry along. Unescape reverses Escape and returns nothing for
 * malformed input.
 */
#include "platform/widgets/files/RecordFormat.h"

#include <array>

namespace widgets {
namespace {

constexpr char kEscape = '\\';
constexpr std::string_view kSpecials = "\\\t\n\r";
// Pairs with kSpecials by position, so both must keep the same order: the tab and its letter t are
// at index 1.
constexpr std::string_view kLetters = "\\tnr";

constexpr auto kChecksumTable = [] {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i;
        for (int bit = 0; bit < 8; ++bit)
            table[i] = (table[i] >> 1) ^ (table[i] & 1 ? kPolynomial : 0);
    }
    return table;
}();

} // namespace

std::string Escape(std::string_view text)
{
    std::string field;
    for (const char c : text) {
        if (const auto special = kSpecials.find(c); special != std::string_view::npos)
            field += {kEscape, kLetters[special]};
        else
            field += c;
    }
    return field;
}

std::optional<std::string> Unescape(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != kEscape) {
            text += field[i];
            continue;
        }
        // A backslash at the very end of the field is as malformed as one before an unknown
        // letter.
        const auto letter = ++i < field.size() ? kLetters.find(field[i]) : std::string_view::npos;
        if (letter == std::string_view::npos)
            return std::nullopt;
        text += kSpecials[letter];
    }
    return text;
}

std::uint32_t ContinueChecksum(std::uint32_t checksum, std::string_view bytes)
{
    // Undoes the inversion that ended the previous call, so "ab" in one call gives the same result
    // as "a" and then "b".
    checksum = ~checksum;
    for (const unsigned char byte : bytes)
        checksum = kChecksumTable[(checksum ^ byte) & 0xFF] ^ (checksum >> 8);
    return ~checksum;
}

} // namespace widgets
