// The menu page of a branch of the navigation tree that always leads to the same page.
#pragma once

#include "gui/pages/common/CMenuPage.h"

template <ViewId kTarget>
class CBranchMenu : public CMenuPage {
public:
    explicit CBranchMenu(CGlobalSupport& support) : CMenuPage(support, kTarget) {}
};
