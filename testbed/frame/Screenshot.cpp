#include "testbed/frame/Screenshot.h"

#include "platform/widgets/drawing/CPicture.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CMemoryDC.h"
#include "platform/window/CWindow.h"
#include "testbed/frame/Pump.h"

namespace testbed {

void SaveScreenshot(HWND window, const std::wstring& path)
{
    PumpMessages();
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const RECT client = win::CWindow(window).ClientRect();
    const widgets::CPicture picture({client.right, client.bottom}, RGB(255, 255, 255));
    ::BitBlt(win::CMemoryDC(picture.Handle()), 0, 0, client.right, client.bottom, win::CClientDC(window), 0, 0,
             SRCCOPY);
    picture.Save(path);
}

} // namespace testbed
