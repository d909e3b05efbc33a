// What the positioner's texts, dates, choices and sets of bits can hold: the DTM stores values by these rules, and the
// control judges a value by them before anything of it goes out, so that it refuses what the DTM would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ValueRules {

/// Packed text stores four characters in three bytes, so its length is a whole number of groups.
inline constexpr std::size_t kPackedGroupCharacters = 4;

/// Packed text holds the characters from space to underscore.
constexpr bool IsPackedCharacter(wchar_t character)
{
    return character >= L' ' && character <= L'_';
}

/// The text as packed text stores it: small letters as capitals, blanks added up to a whole group.
std::wstring PackedText(std::wstring_view text);

/// Plain text stores a byte a character.
constexpr bool IsByteCharacter(wchar_t character)
{
    return character <= 0xFF;
}

/// What the three bytes of a date can say. The day is not checked against the length of its month.
inline constexpr int kFirstDay = 1;
inline constexpr int kLastDay = 31;
inline constexpr int kFirstMonth = 1;
inline constexpr int kLastMonth = 12;
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2155;

struct Date {
    int year;
    int month;
    int day;
};

/// The date in a text given to the DTM, if it is one that the positioner can hold. It is read as scanf reads
/// "%04d-%02d-%02d": blanks and a sign before each number, fewer digits, and anything after the day are let through.
std::optional<Date> ReadDate(const std::wstring& text);

/// The date in the very form in which the DTM writes one, "2026-03-07", if it is one that the positioner can hold: a
/// text that the DTM would store otherwise than as it is written ("2026-3-7", "2026-03-07 12:00") is none.
std::optional<Date> ReadWrittenDate(std::wstring_view text);

/// A choice or a set of bits of so many bytes, as the DTM reads it from a text: a decimal whole number that fits them.
/// An enumeration takes only the values of its list besides; a set of bits takes any.
std::optional<std::uint32_t> ReadListed(std::wstring_view text, std::size_t width);

/// The bytes of a choice or a set of bits by the name of its type as the DTM writes it ("EEnum16", "EBitEnum8"),
/// whatever the case of its letters; none for the name of another type.
std::optional<std::size_t> ListedWidth(std::wstring_view typeName);

} // namespace ValueRules
