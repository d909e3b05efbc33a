// Is told of every typed change of a parameter and of every value that the device sends for it.
#pragma once

#include "common/ParameterId.h"

#include <string>

class IParameterObserver {
public:
    virtual ~IParameterObserver() = default;

    // Runs on the thread that wrote the value.
    virtual void OnParameterChanged(ParameterId id, const std::wstring& memoryName) = 0;
};
