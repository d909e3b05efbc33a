// The positioner's table of device methods.
#pragma once

#include "dtm/catalogues/CMethodInitializerBase.h"

class CMethodInitializer final : public CMethodInitializerBase {
public:
    using CMethodInitializerBase::CMethodInitializerBase;

    // This device has none: its calibrations and tests are driven by the pages.
    void Initialize() override {}
};
