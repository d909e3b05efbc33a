/*
 * Walks the pattern once from left to right, copying plain characters and replacing each
 * understood conversion with the next number. The parsing helpers take characters off the front of
 * a view, so the view itself is the reading position. A parsed Conversion goes to Convert for the
 * digits and then to Pad for sign and width. The pattern never reaches a printf function, so a
 * surplus or mistyped conversion cannot read an argument that was not passed.
 */
#include "dtm/device_model/parameters/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr int kDefaultPrecision = 6;
constexpr int kTextPrecision = 10;
// Caps width and precision, which also bounds ToText's buffer: sign, 309 digits, point and 99
// decimals make 410 of its 419 characters.
constexpr int kMaxCount = 99;
// The largest double has 309 digits before the point.
constexpr std::size_t kMaxCharacters = 320 + kMaxCount;

struct Conversion {
    std::wstring_view flags;
    std::size_t width = 0;
    std::optional<int> precision;
    wchar_t letter = 0;

    bool Has(wchar_t flag) const { return flags.find(flag) != flags.npos; }
};

std::wstring_view TakeAnyOf(std::wstring_view& text, std::wstring_view characters)
{
    const std::wstring_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

int TakeCount(std::wstring_view& text)
{
    // Capping at each digit keeps the int from overflowing while the whole run is consumed: "250"
    // goes 2, 25, then min(250, 99) = 99. No digits give 0, so "%.f" has precision 0.
    int count = 0;
    for (const wchar_t digit : TakeAnyOf(text, L"0123456789"))
        count = std::min(count * 10 + (digit - L'0'), kMaxCount);
    return count;
}

// Consumes the conversion behind a percent sign, but only one that is understood.
std::optional<Conversion> TakeConversion(std::wstring_view& pattern)
{
    // Parsing works on a copy, so a conversion that is refused leaves the pattern untouched and
    // its characters are copied as text.
    std::wstring_view rest = pattern;
    Conversion conversion;
    conversion.flags = TakeAnyOf(rest, L"-+0");
    conversion.width = static_cast<std::size_t>(TakeCount(rest));
    if (rest.starts_with(L'.')) {
        rest.remove_prefix(1);
        conversion.precision = TakeCount(rest);
    }
    TakeAnyOf(rest, L"lh");
    // At the end of the pattern this yields npos, which is not 0 either, so front() below has a
    // character to read.
    if (rest.find_first_of(L"diufegs") != 0)
        return std::nullopt;
    conversion.letter = rest.front();
    pattern = rest.substr(1);
    return conversion;
}

std::wstring ToText(double number, std::chars_format format, int precision)
{
    char text[kMaxCharacters];
    return {text, std::to_chars(text, text + kMaxCharacters, number, format, precision).ptr};
}

std::wstring Convert(const Conversion& conversion, double number)
{
    const int precision = conversion.precision.value_or(kDefaultPrecision);
    switch (conversion.letter) {
    case L'f': return ToText(number, std::chars_format::fixed, precision);
    case L'e': return ToText(number, std::chars_format::scientific, precision);
    case L'g': return ToText(number, std::chars_format::general, precision);
    case L's': return ToText(number, std::chars_format::general, kTextPrecision);
    default: return ToText(std::trunc(number) + 0.0, std::chars_format::fixed, 0); // the sum turns -0 into 0
    }
}

std::wstring Pad(const Conversion& conversion, std::wstring text)
{
    if (conversion.Has(L'+') && !text.starts_with(L'-'))
        text.insert(0, 1, L'+');
    // The sign is already in the text and counts towards the width; the min keeps the unsigned
    // difference from wrapping when the text is wider.
    const std::size_t missing = conversion.width - std::min(conversion.width, text.size());
    if (conversion.Has(L'-'))
        return text.append(missing, L' ');
    // Zeros go behind the sign: "-3.5" at width 6 becomes "-003.5".
    if (conversion.Has(L'0'))
        return text.insert(text.find_first_not_of(L"+-"), missing, L'0');
    return text.insert(0, missing, L' ');
}

} // namespace

std::wstring FormatNumbers(std::wstring_view pattern, std::initializer_list<double> numbers)
{
    std::wstring result;
    auto next = numbers.begin();
    while (!pattern.empty()) {
        const wchar_t character = pattern.front();
        pattern.remove_prefix(1);

        std::optional<Conversion> conversion;
        // With 3.7 and 10, "%d of %d%%" becomes "3 of 10%"; the doubled sign uses up no number.
        if (character == L'%' && pattern.starts_with(L'%'))
            pattern.remove_prefix(1);
        else if (character == L'%' && next != numbers.end())
            conversion = TakeConversion(pattern);

        if (conversion)
            result += Pad(*conversion, Convert(*conversion, *next++));
        else
            result += character;
    }
    return result;
}
