// Cutting texts, and the lenient reading and rounding of numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// The decimal number at the start of the text; 0 when there is none.
std::uint32_t TextToULong(const std::wstring& text);

/// Rounds halves away from zero.
double RoundToDecimals(double value, int decimals);

std::wstring ReplaceFirst(std::wstring text, const std::wstring& pattern, const std::wstring& replacement);

/// The text with its placeholders, each the same, replaced in turn by the values; a value that holds the placeholder
/// stays as it is.
std::wstring Filled(std::wstring text, std::wstring_view placeholder, std::initializer_list<std::wstring> values);

/// The text before the first of the characters.
std::wstring TruncateAtAny(const std::wstring& text, const std::wstring& characters);

/// Empty unless the text holds the whole stretch.
std::wstring SubText(const std::wstring& text, std::size_t start, std::size_t length);
