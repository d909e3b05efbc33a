// Turns the counts of a histogram's bins into a curve of the share of all samples that each bin holds.
#pragma once

#include <span>
#include <vector>

struct CurvePoint {
    double x;
    double y;
};

/// Where a point of the curve stands, and which bin it shows.
struct BinPlace {
    double x;
    std::size_t bin;
};

/// The anchor at (anchorX, 0), then a point for each place, in percent of the samples of all bins. A histogram with
/// fewer than two samples is divided by 1, so that nothing is divided by zero.
std::vector<CurvePoint> HistogramCurve(std::span<const double> bins, double anchorX, std::span<const BinPlace> places);
