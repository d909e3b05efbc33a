#include "gui/pages/overview/CRootPage.h"

#include "gui/pages/overview/CRootPageIds.h"

CRootPage::CRootPage(CGlobalSupport& support) : CPage(support, IDD_ROOT_PAGE) {}

void CRootPage::OnInitDialog()
{
    m_picture = win::LoadBitmapResource(IDB_DEVICE_PICTURE);
    Item(IDC_DEVICE_PICTURE).Send(STM_SETIMAGE, IMAGE_BITMAP, m_picture.get());
}
