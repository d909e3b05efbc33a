// The text and number conversions that the widgets share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace widgets {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);

// With exactly that many decimals and the user's decimal separator; never "-0".
std::wstring FormatFixed(double value, int decimals);

// A number as the user writes it, with the user's decimal and thousands separators, and the same number with those of
// the invariant locale, which the system's conversions read and write alike under LOCALE_INVARIANT. The system's own
// user-locale parsing may read other separators than its formatting writes (a user's changed separator), and a number
// shown and read back must keep its value.
//
// The system's conversion takes a thousands separator anywhere in the digits, so "1,5" would be fifteen where the user
// most likely meant one and a half. A separator is taken as one only where it parts a digit from a group of exactly
// three digits before the decimal separator; a text with any other is no number, and gives nothing.
std::optional<std::wstring> ToInvariantNumber(std::wstring_view text);
std::wstring FromInvariantNumber(std::wstring_view text);

} // namespace widgets
