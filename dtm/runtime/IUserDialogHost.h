// Passes a user message to the frame, which shows it.
#pragma once

#include <string>

class IUserDialogHost {
public:
    virtual ~IUserDialogHost() = default;

    // Takes an FDTUserMessage document and returns the frame's answer, or the empty text when there was none.
    virtual std::wstring UserDialog(const std::wstring& userMessage) = 0;
};
