/*
 * Makes text fit for XML in two steps: characters that XML cannot carry become blanks, then those
 * with a meaning in markup become references.
 */
#include "common/xml/Escape.h"

#include <algorithm>

namespace xml {

std::wstring WithoutIllegalCharacters(std::wstring_view text)
{
    const auto isIllegal = [](wchar_t character) {
        const bool isWhiteSpace = character == L'\t' || character == L'\n' || character == L'\r';
        return (character < L' ' && !isWhiteSpace) || character >= 0xFFFE;
    };
    std::wstring legal(text);
    // One blank for one character, so the length and all positions stay the same.
    std::ranges::replace_if(legal, isIllegal, L' ');
    return legal;
}

std::wstring Escape(std::wstring_view text)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    // Illegal characters have to go first, since a reference to one would be refused as well.
    for (const wchar_t character : WithoutIllegalCharacters(text)) {
        switch (character) {
        case L'&': escaped += L"&amp;"; break;
        case L'<': escaped += L"&lt;"; break;
        case L'>': escaped += L"&gt;"; break;
        case L'\'': escaped += L"&apos;"; break;
        case L'"': escaped += L"&quot;"; break;
        // A parser turns these into blanks inside an attribute value.
        case L'\t': escaped += L"&#9;"; break;
        case L'\n': escaped += L"&#10;"; break;
        case L'\r': escaped += L"&#13;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

} // namespace xml
