#include "gui/controls/CFdtPackedAsciiControl.h"

#include <cwctype>

bool CFdtPackedAsciiControl::IsPackedAscii(wchar_t character)
{
    constexpr wchar_t kBackspace = 0x08;
    return (character >= L' ' && character <= L'_') || (character >= L'a' && character <= L'z') ||
           character == kBackspace;
}

// A paste is held to the same characters as typing; what the set lacks is dropped, and letters become capitals.
std::optional<std::wstring> CFdtPackedAsciiControl::FilterPaste(const std::wstring& text) const
{
    std::wstring kept;
    for (const wchar_t character : text) {
        if (character != 0x08 && IsPackedAscii(character))
            kept += static_cast<wchar_t>(std::towupper(character));
    }
    return kept;
}
