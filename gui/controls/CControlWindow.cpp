/*
 * Offers each message to the handler first. With no handler, or when its answer tests as false,
 * the message goes on to CWindowBase.
 */
#include "gui/controls/CControlWindow.h"

void CControlWindow::Create(const wchar_t* className, HWND parent, const RECT& bounds, DWORD style, DWORD extendedStyle)
{
    CreateWindowOfClass(className, parent, bounds, style, 0, extendedStyle);
    SetFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
}

win::Result CControlWindow::OnMessage(const win::Message& message)
{
    if (m_handler) {
        if (const win::Result result = m_handler(message))
            return result;
    }
    return CWindowBase::OnMessage(message);
}
