/*
 * Creates a font when a style and direction are first asked for, and hands out the same handle
 * from then on; the map keeps it, so callers must not delete it.
 */
#include "platform/widgets/drawing/CFontCache.h"

namespace widgets {

HFONT CFontCache::Get(const TextStyle& style, bool upright)
{
    constexpr int kPointsPerInch = 72;
    constexpr int kQuarterTurn = 900;

    win::Font& font = m_fonts[{style, upright}];
    if (!font) {
        LOGFONTW description{};
        // Negative asks for the height of the characters without internal leading: 12 points at 96
        // dots per inch give -16.
        description.lfHeight = -MulDiv(style.points, m_dotsPerInch, kPointsPerInch);
        description.lfEscapement = description.lfOrientation = upright ? kQuarterTurn : 0;
        description.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
        description.lfUnderline = style.underline;
        description.lfCharSet = DEFAULT_CHARSET;
        // copy adds no terminator; the zeroed last place of the name serves as one.
        style.face.copy(description.lfFaceName, LF_FACESIZE - 1);
        font.reset(CreateFontIndirectW(&description));
    }
    return font.get();
}

} // namespace widgets
