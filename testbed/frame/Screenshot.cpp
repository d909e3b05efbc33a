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

/// This process's own file of a picture, beside the one asked for, and deleted unless it has been put in place.
/// Tests that run side by side may save a picture of the same name: each writes a file of its own and puts it in
/// place whole, and the last one stays.
class COwnFile {
public:
    explicit COwnFile(const std::wstring& path) : m_path(path), m_own(path)
    {
        // The extension stays last: it chooses the encoder.
        m_own.replace_extension(L"." + std::to_wstring(::GetCurrentProcessId()) + m_own.extension().wstring());
    }
    ~COwnFile()
    {
        if (!m_placed)
            ::DeleteFileW(m_own.c_str());
    }
    COwnFile(const COwnFile&) = delete;
    COwnFile& operator=(const COwnFile&) = delete;

    std::wstring Path() const { return m_own.wstring(); }

    void PutInPlace()
    {
        if (!::MoveFileExW(m_own.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING))
            throw widgets::CWidgetError(L"Cannot put the picture in place: " + m_path);
        m_placed = true;
    }

private:
    std::wstring m_path;
    std::filesystem::path m_own;
    bool m_placed = false;
};

void Repaint(HWND window)
{
    PumpMessages();
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

/// A context that the window would not lend would give a blank picture.
void RequireLent(HDC dc, const wchar_t* borrow)
{
    if (!dc)
        throw widgets::CWidgetError(L"Cannot take a picture of the window: " + std::wstring(borrow) + L" failed");
}

} // namespace

void SavePicture(HDC source, POINT origin, SIZE size, const std::wstring& path)
{
    const widgets::CPicture picture(size, RGB(255, 255, 255));
    if (!::BitBlt(win::CMemoryDC(picture.Handle()), 0, 0, size.cx, size.cy, source, origin.x, origin.y, SRCCOPY))
        throw widgets::CWidgetError(L"Cannot take a picture of the window: BitBlt failed");
    COwnFile own(path);
    try {
        picture.Save(own.Path());
    } catch (const widgets::CWidgetError&) {
        throw widgets::CWidgetError(L"Cannot write the picture " + path);
    }
    own.PutInPlace();
}

void SaveScreenshot(HWND window, const std::wstring& path)
{
    Repaint(window);
    const RECT client = win::CWindow(window).ClientRect();
    const win::CClientDC dc(window);
    RequireLent(dc, L"GetDC");
    SavePicture(dc, {}, {client.right, client.bottom}, path);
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
    const win::CWindowDC dc(window);
    RequireLent(dc, L"GetWindowDC");
    SavePicture(dc, {origin.x - bounds.left, origin.y - bounds.top - menuHeight},
                {client.right, client.bottom + menuHeight}, path);
}

} // namespace testbed
