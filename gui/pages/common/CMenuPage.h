// The empty page behind a branch of the navigation tree, which passes the user on to the branch's first page.
#pragma once

#include "gui/pages/common/CPage.h"

class CMenuPage : public CPage {
public:
    CMenuPage(CGlobalSupport& support, ViewId target);

    void OnActivate() override;

protected:
    virtual ViewId Target() const { return m_target; }
    unsigned QueryState() const override;

private:
    ViewId m_target;
    bool m_passing = false;
};
