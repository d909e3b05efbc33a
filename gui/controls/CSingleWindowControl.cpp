#include "gui/controls/CSingleWindowControl.h"

#include "gui/framework/IApplicationView.h"

void CSingleWindowControl::CreateWindowOfKind(const wchar_t* className, DWORD style, DWORD extendedStyle)
{
    m_window.Create(className, Page().GetHwnd(), win::MakeRect(0, 0, Metrics().controlWidth, Metrics().controlHeight),
                    style, extendedStyle);
}
