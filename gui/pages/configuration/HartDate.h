// The date that the positioner keeps: a day of the calendar between 1900 and 2155, written "2024-03-07".
#pragma once

#include <optional>
#include <string>

namespace HartDate {

/// Nothing for a day that the calendar does not have, or that the positioner cannot hold.
std::optional<std::wstring> FromParts(const std::wstring& year, const std::wstring& month, const std::wstring& day);
/// The same for year, month and day joined by "-".
std::optional<std::wstring> FromText(const std::wstring& text);
/// The computer's local date.
std::wstring Today();

} // namespace HartDate
