// The number by which the DTM names a user interface's request, so that a failure is told to the window that made it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The identity that the DTM's queue gives a request of IDTMParameterAccess::RequestTransfer, from 1 on; 0 is none,
/// and names the DTM's own work.
using RequestNumber = std::uint64_t;

/// Nothing for a text that is not a request number in decimal.
inline std::optional<RequestNumber> ParseRequestNumber(std::wstring_view text)
{
    // Fewer digits than any number that would overflow.
    constexpr std::size_t kMaxDigits = 19;
    if (text.empty() || text.size() > kMaxDigits)
        return std::nullopt;
    RequestNumber number = 0;
    for (const wchar_t digit : text) {
        if (digit < L'0' || digit > L'9')
            return std::nullopt;
        number = number * 10 + static_cast<RequestNumber>(digit - L'0');
    }
    return number;
}
