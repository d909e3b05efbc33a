// Marks a function that runs itself when the frame invokes it.
#pragma once

#include <string>

class IDTMNotification;

class IFunctionCommand {
public:
    virtual ~IFunctionCommand() = default;

    // Reports its end through the sink.
    virtual void Execute(const std::wstring& invokeId, IDTMNotification& sink) = 0;
};
