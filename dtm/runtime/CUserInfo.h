// What the frame has told about its current user.
#pragma once

#include "dtm/runtime/FdtTypes.h"

#include <atomic>

class CUserInfo {
public:
    // An FDTUserInformation document. One that is refused changes nothing.
    void LoadFromXML(const std::wstring& text);
    // An observer until the frame says otherwise. Any thread may ask.
    UserLevel GetUserLevel() const { return m_level; }

private:
    std::atomic<UserLevel> m_level = UserLevel::Observer;
};
