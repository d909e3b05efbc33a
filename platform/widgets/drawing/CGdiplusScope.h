// Keeps GDI+ started. A DLL may not do that while it loads, so whatever draws holds one of these.
#pragma once

#include <windows.h>

namespace widgets {

class CGdiplusScope {
public:
    CGdiplusScope();
    ~CGdiplusScope();
    CGdiplusScope(const CGdiplusScope&) = delete;
    CGdiplusScope& operator=(const CGdiplusScope&) = delete;

private:
    ULONG_PTR m_token = 0;
};

} // namespace widgets
