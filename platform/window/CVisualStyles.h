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

    /// What to create a window of the named class by while styles are active: the class's atom once it is known, for
    /// given a name the system looks for the controls' module afresh at every window, which costs more than the window.
    static const wchar_t* ClassOf(const wchar_t* className);

private:
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

} // namespace win
