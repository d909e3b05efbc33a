// Receives the progress of a long operation.
#pragma once

#include <string>

class IProgressSink {
public:
    virtual ~IProgressSink() = default;

    virtual void SignalProgress(const std::wstring& title, int percent, bool show) = 0;
};
