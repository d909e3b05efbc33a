// The fonts of one drawing job, each made once for the resolution of its device.
#pragma once

#include "platform/widgets/drawing/Style.h"
#include "platform/window/Gdi.h"

#include <map>

namespace widgets {

class CFontCache {
public:
    explicit CFontCache(int dotsPerInch) : m_dotsPerInch(dotsPerInch) {}

    // An upright font runs from the bottom to the top.
    HFONT Get(const TextStyle& style, bool upright = false);

private:
    int m_dotsPerInch;
    std::map<std::pair<TextStyle, bool>, win::Font> m_fonts;
};

} // namespace widgets
