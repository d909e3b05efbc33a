// The key and the answer of the item by which a window reads what the device last answered of a value.
#pragma once

#include "common/ItemName.h"
#include "common/ParameterId.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// "DeviceAnswer", a space and the parameter identifier in decimal.
inline std::wstring DeviceAnswerItem(ParameterId id)
{
    return std::wstring(ItemName::kDeviceAnswer) + L" " + std::to_wstring(id);
}

/// The parameter that DeviceAnswerItem wrote into the key; nothing for any other key.
inline std::optional<ParameterId> ReadDeviceAnswerItem(std::wstring_view key)
{
    const std::wstring_view item = ItemName::kDeviceAnswer;
    if (key.size() <= item.size() + 1 || key.substr(0, item.size()) != item || key[item.size()] != L' ')
        return std::nullopt;
    ParameterId id = 0;
    for (const wchar_t digit : key.substr(item.size() + 1)) {
        if (digit < L'0' || digit > L'9' || id > (1 << 24))
            return std::nullopt;
        id = id * 10 + static_cast<ParameterId>(digit - L'0');
    }
    return id;
}

/// The answer: the kind of description in decimal, a space and the description.
inline std::wstring WriteDeviceAnswer(long kind, std::wstring_view description)
{
    return std::to_wstring(kind) + L" " + std::wstring(description);
}

/// The kind and the description that WriteDeviceAnswer wrote; nothing for an empty or malformed text.
inline std::optional<std::pair<long, std::wstring_view>> ReadDeviceAnswer(std::wstring_view text)
{
    const std::size_t space = text.find(L' ');
    if (space == 0 || space == std::wstring_view::npos || space + 1 == text.size())
        return std::nullopt;
    long kind = 0;
    for (const wchar_t digit : text.substr(0, space)) {
        if (digit < L'0' || digit > L'9' || kind > 100)
            return std::nullopt;
        kind = kind * 10 + (digit - L'0');
    }
    return std::pair{kind, text.substr(space + 1)};
}
