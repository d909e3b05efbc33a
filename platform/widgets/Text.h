// The text and number conversions that the widgets share.
#pragma once

#include <string>
#include <string_view>

namespace widgets {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);

// With exactly that many decimals and the user's decimal separator; never "-0".
std::wstring FormatFixed(double value, int decimals);

} // namespace widgets
