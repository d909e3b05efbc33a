/*
 * Shows the model's value once, then registers the field with the page under its own address,
 * which is also what ends the following.
 */
#include "gui/pages/common/CModelField.h"

void CModelField::FollowModel(CPage& page, std::vector<ParameterId> parameters)
{
    ShowFromModel();
    Shown();
    page.Follow(this, std::move(parameters), [this] { OnModelChanged(); });
}

void CModelField::StopFollowing(CPage* page) const
{
    if (page)
        page->Unfollow(this);
}

void CModelField::OnModelChanged()
{
    if (IsTouched())
        return;
    ShowFromModel();
    Shown();
}

void CModelField::Shown() const
{
    if (onShown)
        onShown();
}
