#include "gui/controls/CFdtStaticControl.h"

#include "gui/framework/IApplicationView.h"
#include "platform/window/CPaintDC.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 20;

} // namespace

void CFdtStaticControl::Create()
{
    m_window.Create(WC_STATICW, Page().GetHwnd(), win::MakeRect(0, 0, kWidth, kHeight),
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    m_painter.SetStartColor(kStartColour);
    m_painter.SetEndColor(kEndColour);
}

win::Result CFdtStaticControl::OnWindowMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_PAINT: {
        const win::CPaintDC dc(m_window.Handle());
        m_painter.Paint(m_window.Handle(), dc);
        return 0;
    }
    case WM_PRINTCLIENT: m_painter.Paint(m_window.Handle(), reinterpret_cast<HDC>(message.wParam)); return 0;
    default: return win::kUnhandled;
    }
}
