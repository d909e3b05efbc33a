// Makes a text safe to paste into XML.
#pragma once

#include <string>
#include <string_view>

namespace xml {

// Fit for element content and for attribute values in either kind of quotes. Control characters that XML cannot
// carry become blanks.
std::wstring Escape(std::wstring_view text);

// The text with blanks in place of the characters that XML cannot carry, not even escaped.
std::wstring WithoutIllegalCharacters(std::wstring_view text);

} // namespace xml
