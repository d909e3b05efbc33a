#include "gui/framework/TextUtilities.h"

#include <cmath>
#include <cwchar>

std::uint32_t TextToULong(const std::wstring& text)
{
    return std::wcstoul(text.c_str(), nullptr, 10);
}

double RoundToDecimals(double value, int decimals)
{
    const double shifted = value * std::pow(10.0, decimals + 1) + (value >= 0 ? 5 : -5);
    return std::trunc(shifted / 10) / std::pow(10.0, decimals);
}

std::wstring ReplaceFirst(std::wstring text, const std::wstring& pattern, const std::wstring& replacement)
{
    if (const auto position = text.find(pattern); position != text.npos)
        text.replace(position, pattern.size(), replacement);
    return text;
}

std::wstring Filled(std::wstring text, std::wstring_view placeholder, std::initializer_list<std::wstring> values)
{
    std::size_t at = 0;
    for (const std::wstring& value : values) {
        at = text.find(placeholder, at);
        if (at == std::wstring::npos)
            break;
        text.replace(at, placeholder.size(), value);
        at += value.size();
    }
    return text;
}

std::wstring TruncateAtAny(const std::wstring& text, const std::wstring& characters)
{
    return text.substr(0, text.find_first_of(characters));
}

std::wstring SubText(const std::wstring& text, std::size_t start, std::size_t length)
{
    return start <= text.size() && length <= text.size() - start ? text.substr(start, length) : L"";
}
