#include "gui/pages/health/HealthItems.h"

#include "gui/pages/health/HealthIds.h"
#include "platform/widgets/CLabel.h"
#include "platform/window/Gdi.h"

void ShowResetPicture(CPage& page, int id)
{
    // The buttons do not own their picture; one serves them all for as long as the component is loaded.
    static const win::Bitmap bin = win::LoadBitmapResource(IDB_RESET_BIN);
    page.Item(id).Send(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bin.get()));
}

widgets::CLabel& CreateHeading(CPage& page, int id, const wchar_t* captionKey, COLORREF colour)
{
    widgets::CLabel& label = CGlobalSupport::CreateColourLabel(page, id, captionKey, true, colour);
    label.SetTextStyle({.points = 10, .bold = true});
    return label;
}
