// The menu page of the custom configuration, which leads to a page that can be used in the mode at hand.
#pragma once

#include "gui/pages/common/CMenuPage.h"

class CCustomConfigurationMenu : public CMenuPage {
public:
    explicit CCustomConfigurationMenu(CGlobalSupport& support);

protected:
    /// Chosen when the page is passed on, not when it is shown.
    ViewId Target() const override;
};
