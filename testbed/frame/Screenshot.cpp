#include "testbed/frame/Screenshot.h"

#include "platform/widgets/drawing/CPicture.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CMemoryDC.h"
#include "platform/window/CWindow.h"
#include "testbed/frame/Pump.h"

namespace testbed {
namespace {

/// Copies the area of the device context, from its origin, into a PNG file.
void Save(HDC source, POINT origin, SIZE size, const std::wstring& path)
{
    const widgets::CPicture picture(size, RGB(255, 255, 255));
    ::BitBlt(win::CMemoryDC(picture.Handle()), 0, 0, size.cx, size.cy, source, origin.x, origin.y, SRCCOPY);
    picture.Save(path);
}

void Repaint(HWND window)
{
    PumpMessages();
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

} // namespace

void SaveScreenshot(HWND window, const std::wstring& path)
{
    Repaint(window);
    const RECT client = win::CWindow(window).ClientRect();
    Save(win::CClientDC(window), {}, {client.right, client.bottom}, path);
}

void SaveWindowScreenshot(HWND window, const std::wstring& path)
{
    Repaint(window);
    const RECT client = win::CWindow(window).ClientRect();
    POINT origin{};
    ::ClientToScreen(window, &origin);
    // The caption and the borders are the window manager's, and there may be none: only the menu bar comes along.
    MENUBARINFO menu{.cbSize = sizeof(MENUBARINFO)};
    const int menuHeight = ::GetMenuBarInfo(window, OBJID_MENU, 0, &menu) ? origin.y - menu.rcBar.top : 0;
    Save(win::CClientDC(nullptr), {origin.x, origin.y - menuHeight}, {client.right, client.bottom + menuHeight}, path);
}

} // namespace testbed
