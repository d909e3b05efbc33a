#include "gui/framework/layout/CGenericApplicationView.h"

#include "gui/framework/Resource.h"
#include "platform/window/Guard.h"

CGenericApplicationView::CGenericApplicationView() : CApplicationViewBase(IDD_GENERIC_VIEW) {}

void CGenericApplicationView::AddControl(std::unique_ptr<IFdtControl> control)
{
    if (!control)
        return;
    if (FindControlById(control->GetControlId())) {
        control->Destroy();
        return;
    }
    IFdtControl& kept = KeepControl(std::move(control));
    if (ILayoutManager* manager = GetLayoutManager())
        win::Guard(m_hwnd, [&] { manager->AddItem(&kept.GetLayoutItem()); });
    kept.SetViewId(GetViewId());
}
