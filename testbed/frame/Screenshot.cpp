#include "testbed/frame/Screenshot.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/drawing/CPicture.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CMemoryDC.h"
#include "platform/window/CWindow.h"
#include "platform/window/CWindowDC.h"
#include "testbed/frame/Pump.h"

#include <filesystem>

namespace testbed {
namespace {

/// Copies the area of the device context, from its origin, into a PNG file. Tests that run side by side may save
/// a picture of the same name: each writes a file of its own and puts it in place whole, and the last one stays.
void Save(HDC source, POINT origin, SIZE size, const std::wstring& path)
{
    const widgets::CPicture picture(size, RGB(255, 255, 255));
    ::BitBlt(win::CMemoryDC(picture.Handle()), 0, 0, size.cx, size.cy, source, origin.x, origin.y, SRCCOPY);
    // The extension stays last: it chooses the encoder.
    std::filesystem::path own(path);
    own.replace_extension(L"." + std::to_wstring(::GetCurrentProcessId()) + own.extension().wstring());
    try {
        picture.Save(own.wstring());
    } catch (const widgets::CWidgetError&) {
        ::DeleteFileW(own.c_str());
        throw widgets::CWidgetError(L"Cannot write the picture " + path);
    }
    if (!::MoveFileExW(own.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFileW(own.c_str());
        throw widgets::CWidgetError(L"Cannot put the picture in place: " + path);
    }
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
    const RECT bounds = win::CWindow(window).ScreenRect();
    POINT origin{};
    ::ClientToScreen(window, &origin);
    // The caption and the borders are the window manager's, and there may be none: only the menu bar comes along.
    MENUBARINFO menu{.cbSize = sizeof(MENUBARINFO)};
    const int menuHeight = ::GetMenuBarInfo(window, OBJID_MENU, 0, &menu) ? origin.y - menu.rcBar.top : 0;
    // Read from the window's own pixels, which hold all that has been painted. The screen's copy of them is brought
    // up to date only now and then, and a band painted last may not have reached it yet.
    Save(win::CWindowDC(window), {origin.x - bounds.left, origin.y - bounds.top - menuHeight},
         {client.right, client.bottom + menuHeight}, path);
}

} // namespace testbed
