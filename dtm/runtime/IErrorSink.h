// Receives an error that the user should see.
#pragma once

#include <string>

// Declared here so that the command layer can report to the frame without knowing the frame's documents.
class IErrorSink {
public:
    virtual ~IErrorSink() = default;

    virtual void SignalError(const std::wstring& message) = 0;
};
