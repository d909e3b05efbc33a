// While it lives, new windows use the common controls that this module's manifest names, whatever the program's says.
#pragma once

#include <windows.h>

namespace win {

class CVisualStyles {
public:
    CVisualStyles();
    ~CVisualStyles();
    CVisualStyles(const CVisualStyles&) = delete;
    CVisualStyles& operator=(const CVisualStyles&) = delete;

private:
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

} // namespace win
