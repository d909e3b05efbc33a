#include "gui/controls/CFdtImageControl.h"

#include "gui/framework/IApplicationView.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/events/CActionEvent.h"

void CFdtImageControl::Create()
{
    const bool ownSize = m_imageSize.cx == 0 || m_imageSize.cy == 0;
    const SIZE requested = ownSize ? SIZE{} : m_imageSize;
    m_bitmap = m_imagePath.empty() ? win::LoadBitmapResource(m_resourceId, requested)
                                   : win::LoadBitmapFile(m_imagePath, requested);
    if (!m_bitmap)
        return;
    if (ownSize)
        m_imageSize = win::BitmapSize(m_bitmap.get());
    m_window.Create(WC_STATICW, Page().GetHwnd(), win::MakeRect(0, 0, m_imageSize.cx, m_imageSize.cy),
                    WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_BITMAP);
    m_window.Send(STM_SETIMAGE, IMAGE_BITMAP, m_bitmap.get());
}

win::Result CFdtImageControl::OnWindowMessage(const win::Message& message)
{
    if (message.id != WM_LBUTTONUP || m_actionId == kNoAction)
        return win::kUnhandled;
    CActionEvent event(m_actionId);
    Controller().HandleEvent(event);
    return 0;
}
