#include "platform/widgets/CImageDisplay.h"

#include "platform/widgets/drawing/CCanvas.h"

namespace widgets {

bool CImageDisplay::Load(const std::wstring& path)
{
    try {
        m_picture = CPicture::Load(path, win::BackgroundBehind(Handle()));
    } catch (const CWidgetError&) {
        m_picture.reset();
    }
    Publish(m_picture ? path : L"");
    return m_picture.has_value();
}

void CImageDisplay::Paint(CCanvas& canvas)
{
    if (m_picture)
        canvas.Draw(*m_picture, canvas.Bounds());
}

} // namespace widgets
