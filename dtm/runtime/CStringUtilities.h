// Text helpers, and the length-prefixed form in which texts are stored in the data set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct IStream;

class CStringUtilities {
public:
    CStringUtilities() = delete;

    static bool IsEqual(std::wstring_view first, std::wstring_view second, bool ignoreCase);
    static std::wstring ToLower(std::wstring_view text);
    // Both give the whole text when none of the characters occurs.
    static std::wstring GetTextAfterLastOf(std::wstring_view text, std::wstring_view characters);
    static std::wstring GetTextBeforeFirstOf(std::wstring_view text, std::wstring_view characters);
    static std::wstring ReplaceFirst(std::wstring_view text, std::wstring_view what, std::wstring_view with);
    static bool Contains(std::wstring_view text, std::wstring_view what) { return text.find(what) != text.npos; }
    static bool StartsWith(std::wstring_view text, std::wstring_view what) { return text.starts_with(what); }
    static bool EndsWith(std::wstring_view text, std::wstring_view what) { return text.ends_with(what); }

    // From and to the system's ANSI code page.
    static std::wstring FromAnsi(std::string_view text);
    static std::string ToAnsi(std::wstring_view text);

    // A 32-bit byte count, then the UTF-16 text. A stream that ends early raises std::runtime_error.
    static void WriteToStream(std::wstring_view text, IStream* stream);
    static std::wstring ReadFromStream(IStream* stream);
};
