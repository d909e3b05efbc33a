// The smallest complete updater, as a pattern for real ones.
#pragma once

#include "dtm/device_model/parameters/CExtendedUpdater.h"

class CUpdaterExample final : public CExtendedUpdater {
public:
    using CExtendedUpdater::CExtendedUpdater;

    void BeginUpdate() override {}
    void EndUpdate() override {}
};
