// Runs the action that a parameter asks for before it is read or written.
#pragma once

#include <cstdint>

class IActionHandler {
public:
    virtual ~IActionHandler() = default;

    virtual void HandleAction(std::int32_t actionId) = 0;
};
