// The number by which the DTM names a user interface's request, so that its end is told to the window that made it.
#pragma once

#include "common/ItemName.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// The key of the item by which a window asks the DTM for a number for its next request: "NewRequest", a space and the
/// invoke identifier under which the window registered. The DTM tells that window alone of the request's end.
inline std::wstring NewRequestItem(std::wstring_view invokeId)
{
    return std::wstring(ItemName::kNewRequest) + L" " + std::wstring(invokeId);
}

/// The invoke identifier that NewRequestItem wrote into the key; nothing for any other key.
inline std::optional<std::wstring_view> ReadNewRequestItem(std::wstring_view key)
{
    const std::wstring_view item = ItemName::kNewRequest;
    if (key.size() <= item.size() + 1 || key.substr(0, item.size()) != item || key[item.size()] != L' ')
        return std::nullopt;
    return key.substr(item.size() + 1);
}

/// A window names its request by the number that the DTM issued to it for that request (NewRequestItem), written ahead
/// of the argument: "#17 " and the argument. The number travels in the call that makes the request, so that it is the
/// window's own whichever apartment the window calls from.
inline std::wstring NumberedArgument(RequestNumber number, std::wstring_view argument)
{
    return L"#" + std::to_wstring(number) + L" " + std::wstring(argument);
}

/// The number and the argument of a text written as NumberedArgument writes it; any other text is an argument without a
/// number. A caller's own argument may look the same: only the DTM knows whether it issued the number, and reads the
/// text as it stands when it did not.
inline std::pair<std::optional<RequestNumber>, std::wstring_view> SplitNumberedArgument(std::wstring_view text)
{
    const std::size_t space = text.find(L' ');
    if (text.empty() || text.front() != L'#' || space == std::wstring_view::npos)
        return {std::nullopt, text};
    const std::optional<RequestNumber> number = ParseRequestNumber(text.substr(1, space - 1));
    if (!number)
        return {std::nullopt, text};
    return {number, text.substr(space + 1)};
}

/// The argument of a drop of the queued reads that names the window's own reads: "own" and their numbers, each after a
/// space. A drop with any other argument, such as the empty one, drops every queued read, whoever made it.
inline constexpr std::wstring_view kOwnRequests = L"own";

inline std::wstring OwnRequestsArgument(const std::vector<RequestNumber>& numbers)
{
    std::wstring argument(kOwnRequests);
    for (const RequestNumber number : numbers)
        argument += L" " + std::to_wstring(number);
    return argument;
}

/// The numbers that OwnRequestsArgument wrote; nothing for an argument that names no window's own requests.
inline std::optional<std::vector<RequestNumber>> ReadOwnRequestsArgument(std::wstring_view argument)
{
    if (argument.substr(0, kOwnRequests.size()) != kOwnRequests)
        return std::nullopt;
    std::vector<RequestNumber> numbers;
    for (std::wstring_view rest = argument.substr(kOwnRequests.size()); !rest.empty();) {
        if (rest.front() != L' ')
            return std::nullopt;
        rest.remove_prefix(1);
        const std::wstring_view word = rest.substr(0, rest.find(L' '));
        const std::optional<RequestNumber> number = ParseRequestNumber(word);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        rest.remove_prefix(word.size());
    }
    return numbers;
}
