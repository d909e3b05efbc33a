// The base of updaters that work in two steps of their own instead of in Update.
#pragma once

#include "dtm/device_model/parameters/CUpdaterBase.h"

class CExtendedUpdater : public CUpdaterBase {
public:
    using CUpdaterBase::CUpdaterBase;

    void Update() override {}
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
};
