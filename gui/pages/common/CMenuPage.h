// The empty page behind a branch of the navigation tree, which passes the user on to the branch's first page.
#pragma once

#include "gui/pages/common/CPage.h"

class CMenuPage : public CPage {
public:
    static constexpr UINT kDefaultDelayMilliseconds = 200;

    /// The page passes the user on after the delay.
    CMenuPage(CGlobalSupport& support, ViewId target, UINT delayMilliseconds = kDefaultDelayMilliseconds);

    void OnActivate() override;

protected:
    virtual ViewId Target() const { return m_target; }
    unsigned QueryState() const override;

private:
    ViewId m_target;
    UINT m_delayMilliseconds;
    bool m_passing = false;
};
