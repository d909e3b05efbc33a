// What every field that a page shows from the DTM's model shares: it follows the model while the user leaves it alone.
#pragma once

#include "gui/pages/common/CPage.h"

#include <functional>
#include <vector>

/// A field shows the model's value of its parameters, and shows it again on each change of one of them while the user
/// has not touched it since it was last shown: so it shows what another window wrote, and the positioner's value once
/// a write is refused. Once touched it keeps the user's value until it is shown again, after an Apply or a Retrieve;
/// and only a touched field puts its value for a write, so that an Apply sends nothing that its window did not choose.
/// Number fields, choice fields, switches, flag rows and the maker and model pair are all such fields.
class CModelField {
public:
    CModelField() = default;
    CModelField(const CModelField&) = delete;
    CModelField& operator=(const CModelField&) = delete;
    virtual ~CModelField() = default;

    /// The user has changed what the field showed last.
    virtual bool IsTouched() const = 0;

    /// Runs each time the field has shown the model's value, also when it follows a change: for what the page shows
    /// by it, such as what the field enables.
    std::function<void()> onShown;

protected:
    /// Shows the model's value now, and again on each change of one of the parameters while the field is untouched.
    void FollowModel(CPage& page, std::vector<ParameterId> parameters);
    /// The field shows a value that is not the model's, and follows nothing.
    void StopFollowing(CPage* page) const;

    /// Shows what the model holds; the field is then untouched.
    virtual void ShowFromModel() = 0;
    /// One of the parameters has changed. A field whose parts are touched one by one (the boxes of the flag rows)
    /// shows the model in those that are not.
    virtual void OnModelChanged();
    /// Runs onShown.
    void Shown() const;
};
