// A health page test that reads the scale of a limit gauge and the colours of its pointer as the ticks go by.
#pragma once

#include "tests/support/pages/CPageDriver.h"

namespace test {

class GaugePage : public testing::Test, public CPageDriver {
protected:
    std::pair<double, double> Scale(int gauge) const
    {
        const auto scale = widgets::Inspect<widgets::GaugeState>(Item(gauge).Handle()).value();
        return {scale.minimum, scale.maximum};
    }

    /// The first pointer's colour after each of the ticks.
    std::vector<COLORREF> PointerColours(int gauge, int ticks)
    {
        std::vector<COLORREF> colours;
        for (int tick = 0; tick < ticks; ++tick) {
            Tick();
            colours.push_back(widgets::Inspect<widgets::GaugePointerState>(Item(gauge).Handle(), 0)->colour);
        }
        return colours;
    }
};

} // namespace test
