// Cutting texts, and the lenient reading and rounding of numbers.
#pragma once

#include <cstdint>
#include <string>

/// The decimal number at the start of the text; 0 when there is none.
std::uint32_t TextToULong(const std::wstring& text);

/// Rounds halves away from zero.
double RoundToDecimals(double value, int decimals);

std::wstring ReplaceFirst(std::wstring text, const std::wstring& pattern, const std::wstring& replacement);

/// The text before the first of the characters.
std::wstring TruncateAtAny(const std::wstring& text, const std::wstring& characters);

/// Empty unless the text holds the whole stretch.
std::wstring SubText(const std::wstring& text, std::size_t start, std::size_t length);
