/*
 * Divides each placed bin by the sum of all bins, placed or not: bins of 1 and 3 give 25 and 75.
 */
#include "gui/pages/health/HistogramCurve.h"

#include <algorithm>
#include <numeric>

std::vector<CurvePoint> HistogramCurve(std::span<const double> bins, double anchorX, std::span<const BinPlace> places)
{
    const double total = std::max(std::accumulate(bins.begin(), bins.end(), 0.0), 1.0);
    std::vector<CurvePoint> curve{{anchorX, 0}};
    // A place whose bin lies past the end still gets its point, at 0.
    for (const BinPlace& place : places)
        curve.push_back({place.x, place.bin < bins.size() ? bins[place.bin] / total * 100 : 0});
    return curve;
}
