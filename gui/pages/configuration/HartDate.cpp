/*
 * Turns typed or joined date parts into one fixed text, or into nothing. FromText only splits and
 * hands over to FromParts, which does the checks; Today skips them and shares just the formatting.
 */
#include "gui/pages/configuration/HartDate.h"

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace {

// The positioner keeps the year as an offset from 1900 in one byte.
constexpr unsigned kFirstYear = 1900;
// 1900 plus 255, the largest offset that one byte holds.
constexpr unsigned kLastYear = 2155;
constexpr std::size_t kMostDigits = 4;

std::optional<unsigned> Digits(const std::wstring& text)
{
    // The length is tested before the conversion, so stoul gets one to four digits and cannot
    // throw.
    if (text.empty() || text.size() > kMostDigits ||
        !std::ranges::all_of(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return std::nullopt;
    return static_cast<unsigned>(std::stoul(text));
}

std::wstring Padded(unsigned value, std::size_t width)
{
    std::wstring text = std::to_wstring(value);
    // The subtraction is unsigned and would wrap for a text wider than the width.
    return std::wstring(width > text.size() ? width - text.size() : 0, L'0') + text;
}

std::wstring Text(unsigned year, unsigned month, unsigned day)
{
    return Padded(year, 4) + L"-" + Padded(month, 2) + L"-" + Padded(day, 2);
}

} // namespace

namespace HartDate {

std::optional<std::wstring> FromParts(const std::wstring& year, const std::wstring& month, const std::wstring& day)
{
    const auto y = Digits(year);
    const auto m = Digits(month);
    const auto d = Digits(day);
    if (!y || !m || !d || *y < kFirstYear || *y > kLastYear)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*y)), std::chrono::month(*m),
                                           std::chrono::day(*d)};
    // Leap years count: 2024-02-29 passes, 2023-02-29 gives nothing.
    return date.ok() ? std::optional(Text(*y, *m, *d)) : std::nullopt;
}

std::optional<std::wstring> FromText(const std::wstring& text)
{
    const auto first = text.find(L'-');
    // A third dash stays in the day, where Digits refuses it.
    const auto second = first == text.npos ? text.npos : text.find(L'-', first + 1);
    if (second == text.npos)
        return std::nullopt;
    return FromParts(text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1));
}

std::wstring Today()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return Text(now.wYear, now.wMonth, now.wDay);
}

} // namespace HartDate
