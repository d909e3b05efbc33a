/*
 * Chooses and alternates pointer colours without keeping state: the caller passes in the colour
 * shown now.
 */
#include "gui/pages/health/Zones.h"

COLORREF ZoneColour(double value, COLORREF below, std::initializer_list<Zone> zones)
{
    COLORREF colour = below;
    // Later zones override earlier ones: 25 reaches zones from 10 and 20 and takes the second's
    // colour.
    for (const Zone& zone : zones) {
        if (value > zone.from || (zone.included && value == zone.from))
            colour = zone.colour;
    }
    return colour;
}

COLORREF Blink(COLORREF zone, COLORREF current, COLORREF calm)
{
    return zone == current ? calm : zone;
}
