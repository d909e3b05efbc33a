// Checks what the user has entered in a generic control.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>

class IValidator {
public:
    virtual ~IValidator() = default;

    virtual bool Validate(const VARIANT& value) = 0;
    /// Of the latest check; empty after one that passed.
    virtual std::wstring GetErrorText() const = 0;
};
