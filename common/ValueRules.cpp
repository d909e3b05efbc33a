/*
 * Texts are turned here into what the positioner can hold, or into an empty optional when it
 * cannot hold them. The two date readers take the numbers out of the text in different ways, one
 * by scanning and one by fixed positions, but both end in Holdable and so keep the same limits.
 * For a listed value, ListedWidth turns the type's name into a count of bytes, which is the width
 * that ReadListed needs for its upper limit. Nothing is kept between calls.
 */
#include "common/ValueRules.h"

#include "common/CConversions.h"

#include <algorithm>
#include <cwchar>
#include <exception>
#include <limits>

namespace {

constexpr wchar_t kDatePattern[] = L"%04d-%02d-%02d";

/// Where the numbers of a date as the DTM writes it stand: "2026-03-07".
struct DateField {
    std::size_t at;
    std::size_t digits;
};
constexpr DateField kWrittenYear{0, 4};
constexpr DateField kWrittenMonth{5, 2};
constexpr DateField kWrittenDay{8, 2};
constexpr std::size_t kWrittenDateLength = 10;
constexpr std::size_t kDateSeparators[] = {4, 7};

struct ListedType {
    std::wstring_view name;
    std::size_t width;
};

constexpr ListedType kListedTypes[] = {
    {L"EEnum8", 1},    {L"EEnum16", 2},    {L"EEnum24", 3},    {L"EEnum32", 4},
    {L"EBitEnum8", 1}, {L"EBitEnum16", 2}, {L"EBitEnum24", 3}, {L"EBitEnum32", 4},
};

bool Within(int value, int lowest, int highest)
{
    return lowest <= value && value <= highest;
}

// The last gate for both readers. ReadDate needs it for signs too: "2026--3-07" scans as three
// numbers with the month -3, and is refused only here.
std::optional<ValueRules::Date> Holdable(const ValueRules::Date& date)
{
    using namespace ValueRules;
    if (!Within(date.day, kFirstDay, kLastDay) || !Within(date.month, kFirstMonth, kLastMonth) ||
        !Within(date.year, kFirstYear, kLastYear))
        return std::nullopt;
    return date;
}

/// The field's digits as a number; none unless every character of it is a digit.
std::optional<int> Digits(std::wstring_view text, const DateField& field)
{
    int value = 0;
    for (const wchar_t character : text.substr(field.at, field.digits)) {
        if (character < L'0' || character > L'9')
            return std::nullopt;
        // A field has at most four digits, so the sum cannot overflow: "2026" goes through 2, 20,
        // 202 and 2026.
        value = value * 10 + (character - L'0');
    }
    return value;
}

// Folds only A to Z, so the answer does not depend on the locale. The whole name must match:
// "eenum16" is EEnum16, "EEnum1" is nothing.
bool SameName(std::wstring_view known, std::wstring_view name)
{
    const auto lower = [](wchar_t character) {
        return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
    };
    return std::ranges::equal(known, name, {}, lower, lower);
}

} // namespace

std::wstring ValueRules::PackedText(std::wstring_view text)
{
    std::wstring packed;
    packed.reserve(text.size() + kPackedGroupCharacters);
    for (const wchar_t character : text)
        packed += character >= L'a' && character <= L'z' ? static_cast<wchar_t>(character - L'a' + L'A') : character;
    // "abcde" gets three blanks and ends at eight characters; an empty text, or one that already
    // fills its groups, gets none.
    while (packed.size() % kPackedGroupCharacters != 0)
        packed += L' ';
    return packed;
}

std::optional<ValueRules::Date> ValueRules::ReadDate(const std::wstring& text)
{
    Date date{};
    // The count must be exactly 3: fewer means that a part was not read and still holds its
    // initial zero, and an empty text gives EOF.
    if (std::swscanf(text.c_str(), kDatePattern, &date.year, &date.month, &date.day) != 3)
        return std::nullopt;
    return Holdable(date);
}

std::optional<ValueRules::Date> ValueRules::ReadWrittenDate(std::wstring_view text)
{
    // The length has to be tested first, since the separator test and the fields in Digits index
    // the text at fixed places.
    if (text.size() != kWrittenDateLength ||
        std::ranges::any_of(kDateSeparators, [&](std::size_t at) { return text[at] != L'-'; }))
        return std::nullopt;
    const std::optional<int> year = Digits(text, kWrittenYear);
    const std::optional<int> month = Digits(text, kWrittenMonth);
    const std::optional<int> day = Digits(text, kWrittenDay);
    if (!year || !month || !day)
        return std::nullopt;
    return Holdable({*year, *month, *day});
}

std::optional<std::uint32_t> ValueRules::ReadListed(std::wstring_view text, std::size_t width)
{
    constexpr int kBitsOfAByte = 8;
    // One byte gives 255 and two give 65535, so "256" fits only from a width of 2 on. Widths of
    // four and more take the other branch, which also keeps the shift below the 64 bits of its
    // operand.
    const std::uint64_t highest = width >= sizeof(std::uint32_t) ? std::numeric_limits<std::uint32_t>::max()
                                                                 : (std::uint64_t{1} << (kBitsOfAByte * width)) - 1;
    try {
        const std::uint32_t value = CConversions::to_ulong(text);
        if (value <= highest)
            return value;
    } catch (const std::exception&) {
        // Not a number: the same as one that does not fit.
    }
    return std::nullopt;
}

// A type that is missing from kListedTypes gets no width, so a new listed type needs its row
// there.
std::optional<std::size_t> ValueRules::ListedWidth(std::wstring_view typeName)
{
    for (const auto& [name, width] : kListedTypes)
        if (SameName(name, typeName))
            return width;
    return std::nullopt;
}
