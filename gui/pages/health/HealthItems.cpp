#include "gui/pages/health/HealthItems.h"

#include "gui/pages/health/HealthIds.h"
#include "platform/widgets/CLabel.h"
#include "platform/window/Gdi.h"

void ShowResetPicture(CPage& page, int id)
{
    // The buttons do not own their picture; one serves them all for as long as the component is loaded.
    static const win::Bitmap bin = win::LoadBitmapResource(IDB_RESET_BIN);
    page.SetItemPicture(id, bin.get());
}
