#include "common/ValueRules.h"

#include <cwchar>

namespace {

constexpr wchar_t kDatePattern[] = L"%04d-%02d-%02d";

bool Within(int value, int lowest, int highest)
{
    return lowest <= value && value <= highest;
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
    if (!Within(date.day, kFirstDay, kLastDay) || !Within(date.month, kFirstMonth, kLastMonth) ||
        !Within(date.year, kFirstYear, kLastYear))
        return std::nullopt;
    return date;
}
