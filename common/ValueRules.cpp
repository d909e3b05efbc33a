#include "common/ValueRules.h"

#include "common/CConversions.h"

#include <algorithm>
#include <cwchar>
#include <exception>
#include <limits>

namespace {

constexpr wchar_t kDatePattern[] = L"%04d-%02d-%02d";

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

std::optional<ValueRules::Date> Holdable(const ValueRules::Date& date)
{
    using namespace ValueRules;
    if (!Within(date.day, kFirstDay, kLastDay) || !Within(date.month, kFirstMonth, kLastMonth) ||
        !Within(date.year, kFirstYear, kLastYear))
        return std::nullopt;
    return date;
}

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
    while (packed.size() % kPackedGroupCharacters != 0)
        packed += L' ';
    return packed;
}

std::optional<ValueRules::Date> ValueRules::ReadDate(const std::wstring& text)
{
    Date date{};
    if (std::swscanf(text.c_str(), kDatePattern, &date.year, &date.month, &date.day) != 3)
        return std::nullopt;
    return Holdable(date);
}

std::optional<std::uint32_t> ValueRules::ReadListed(std::wstring_view text, std::size_t width)
{
    constexpr int kBitsOfAByte = 8;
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

std::optional<std::size_t> ValueRules::ListedWidth(std::wstring_view typeName)
{
    for (const auto& [name, width] : kListedTypes)
        if (SameName(name, typeName))
            return width;
    return std::nullopt;
}
