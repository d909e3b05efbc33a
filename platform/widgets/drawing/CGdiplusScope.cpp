/*
 * Ties the start and shutdown of GDI+ to an object's life; if the start fails the constructor
 * throws, so the destructor does not run and shuts nothing down.
 */
#include "platform/widgets/drawing/CGdiplusScope.h"

#include "platform/widgets/CWidgetError.h"

#include <ole2.h>

#include <gdiplus.h>

namespace widgets {

CGdiplusScope::CGdiplusScope()
{
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&m_token, &input, nullptr) != Gdiplus::Ok)
        throw CWidgetError(L"GDI+ is not available");
}

CGdiplusScope::~CGdiplusScope()
{
    Gdiplus::GdiplusShutdown(m_token);
}

} // namespace widgets
