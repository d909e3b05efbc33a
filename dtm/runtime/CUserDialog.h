// Has the frame show a message box.
#pragma once

#include "dtm/runtime/FdtTypes.h"
#include "dtm/runtime/IUserDialogHost.h"

class CUserDialog {
public:
    explicit CUserDialog(IUserDialogHost& host) : m_host(host) {}

    // A message with an OK button; failures are thrown.
    void ShowDialog(MessageType type, const std::wstring& title, const std::wstring& text);
    // A question; a failure is traced and answers MessageResult::NoButton.
    MessageResult ShowDialog(MessageType type, const std::wstring& title, const std::wstring& text,
                             MessageButtons buttons, MessageButton defaultButton);

private:
    std::wstring Send(MessageType type, const std::wstring& title, const std::wstring& text, MessageButtons buttons,
                      MessageButton defaultButton);

    IUserDialogHost& m_host;
};
