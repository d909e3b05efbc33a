/*
 * Converts text between UTF-16 and UTF-8, and numbers between the user's separators and a fixed
 * form with "." and ",". Reading and writing a user's number share one path: UserSeparator asks
 * the system for the signs and Translate exchanges them in a single pass. Reading adds a check by
 * GroupsThousands, which runs after the exchange and so needs to know one form alone. FormatFixed
 * makes its digits without the locale and puts in the user's decimal separator last.
 */
#include "platform/widgets/Text.h"

#include <windows.h>

#include <algorithm>
#include <charconv>

namespace widgets {

std::string ToUtf8(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    // The first call has no buffer and returns the length needed. The text's length is passed
    // explicitly, so no terminator is counted or written.
    std::string result(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), static_cast<int>(result.size()), nullptr,
                        nullptr);
    return result;
}

std::wstring FromUtf8(std::string_view text)
{
    const int length = static_cast<int>(text.size());
    std::wstring result(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), static_cast<int>(result.size()));
    return result;
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && (a == b || CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                                                   static_cast<int>(b.size()), TRUE) == CSTR_EQUAL);
}

namespace {

std::wstring UserSeparator(LCTYPE item, const wchar_t* otherwise)
{
    wchar_t separator[5] = {};
    // The returned count includes the terminator, so more than 1 means at least one character. An
    // empty separator must not get through: Translate would find it at every place and never move
    // on.
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, item, separator, std::size(separator)) > 1 ? separator : otherwise;
}

/// Each of the two separators for the other kind's; the two never overlap.
std::wstring Translate(std::wstring_view text, const std::wstring& decimalFrom, const std::wstring& decimalTo,
                       const std::wstring& thousandsFrom, const std::wstring& thousandsTo)
{
    std::wstring result;
    for (std::size_t at = 0; at < text.size();) {
        // The decimal separator is tried first and so wins if both are the same. Single-pass
        // copying keeps a sign just written from being exchanged again: with "," for decimals,
        // "1.234,5" becomes "1,234.5".
        if (text.substr(at).starts_with(decimalFrom)) {
            result += decimalTo;
            at += decimalFrom.size();
        } else if (text.substr(at).starts_with(thousandsFrom)) {
            result += thousandsTo;
            at += thousandsFrom.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

/// In the invariant form: every thousands separator has a digit before it and exactly three after it, and stands
/// before the fraction and the exponent.
bool GroupsThousands(std::wstring_view number)
{
    // Without a point or exponent the search gives npos, and the minimum makes that the end of the
    // text.
    const std::size_t end = std::min(number.size(), number.find_first_of(L".eE"));
    for (std::size_t at = number.find(L','); at != std::wstring_view::npos; at = number.find(L',', at + 1)) {
        constexpr std::size_t kGroup = 3;
        const std::size_t next = at + 1 + kGroup;
        // "1,234,567" passes at both commas. "1,5" fails because fewer than three characters
        // follow, "1,2345" because a fourth digit does, and ",123" because no digit stands before
        // the comma.
        if (at >= end || at == 0 || !IsDigit(number[at - 1]) || next > number.size() ||
            !std::all_of(number.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                         number.begin() + static_cast<std::ptrdiff_t>(next), IsDigit) ||
            (next < number.size() && IsDigit(number[next])))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::wstring> ToInvariantNumber(std::wstring_view text)
{
    std::wstring number =
        Translate(text, UserSeparator(LOCALE_SDECIMAL, L"."), L".", UserSeparator(LOCALE_STHOUSAND, L","), L",");
    if (!GroupsThousands(number))
        return std::nullopt;
    return number;
}

std::wstring FromInvariantNumber(std::wstring_view text)
{
    return Translate(text, L".", UserSeparator(LOCALE_SDECIMAL, L"."), L",", UserSeparator(LOCALE_STHOUSAND, L","));
}

std::wstring FormatFixed(double value, int decimals)
{
    constexpr int kMostDecimals = 17;
    char digits[340]; // the largest double has 309 digits before the point
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, kMostDecimals));
    std::wstring text(digits, written.ptr);
    // A value that rounds to zero loses its sign: -0.001 with two decimals is "-0.00" and becomes
    // "0.00", while "-0.01" holds another digit and keeps it.
    if (text.starts_with(L'-') && text.find_first_not_of(L"-0.") == std::wstring::npos)
        text.erase(0, 1);

    wchar_t separator[5] = L".";
    // to_chars ignores the locale and writes a point, or none at all with zero decimals.
    if (const auto point = text.find(L'.'); point != std::wstring::npos) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
        text.replace(point, 1, separator);
    }
    return text;
}

} // namespace widgets
