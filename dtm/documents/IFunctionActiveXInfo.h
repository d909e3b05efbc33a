// Marks a function for which the frame opens a user interface instead of invoking it.
#pragma once

#include <string>

class IFunctionActiveXInfo {
public:
    virtual ~IFunctionActiveXInfo() = default;

    virtual std::wstring GetProgId() const = 0;
};
