/*
 * Stores a growing curve in chunks, keeps the bounds of its runs at several levels, and thins the
 * curve to a polyline for drawing. Append and Replace keep the levels in step with the points;
 * GetBounds and the outliner rely on that and read bounds instead of the points inside. Points
 * that are not finite are stored, but they change neither the bounds nor the outline.
 */
#include "platform/widgets/plot/CPointSeries.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

bool IsFinite(DataPoint point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

void DataBounds::Include(DataPoint point)
{
    if (IsFinite(point))
        Include(DataBounds{{point.x, point.x}, {point.y, point.y}});
}

// Empty bounds change nothing here, since their minimum is +infinity and their maximum -infinity.
void DataBounds::Include(const DataBounds& other)
{
    x = {std::min(x.minimum, other.x.minimum), std::max(x.maximum, other.x.maximum)};
    y = {std::min(y.minimum, other.y.minimum), std::max(y.maximum, other.y.maximum)};
}

// Walks down the runs until one is narrower than a pixel, and keeps four points of each pixel column: where the
// curve enters it, its lowest and highest point, and where the curve leaves it.
class CPointSeries::COutliner {
public:
    COutliner(const CPointSeries& series, Range xRange, int pixels)
        : m_series(series), m_range(xRange), m_pixels(pixels), m_pixelWidth(xRange.Span() / pixels)
    {
    }

    std::vector<DataPoint> Run()
    {
        for (std::size_t run = 0; run < m_series.m_runs.back().size(); ++run)
            Visit(kLevels - 1, run);
        CloseColumn();
        return std::move(m_outline);
    }

private:
    void Visit(std::size_t level, std::size_t run)
    {
        const DataBounds& bounds = m_series.m_runs[level][run];
        if (bounds.IsEmpty())
            return;
        const std::size_t begin = run * RunLength(level);
        const std::size_t end = std::min(begin + RunLength(level), m_series.Size());
        const bool outside = bounds.x.maximum < m_range.minimum || bounds.x.minimum > m_range.maximum;

        // Four points stand for the whole run. Its lowest and highest go to the middle x, because
        // the bounds do not tell where they lie. Runs beside the range are taken too, so that the
        // line entering the plot keeps its direction.
        if (outside || bounds.x.Span() <= m_pixelWidth) {
            const double column = ColumnOf(bounds.x.At(0.5));
            Take(m_series[begin], column);
            Take({bounds.x.At(0.5), bounds.y.minimum}, column);
            Take({bounds.x.At(0.5), bounds.y.maximum}, column);
            Take(m_series[end - 1], column);
        } else if (level == 0) {
            for (std::size_t i = begin; i < end; ++i)
                Take(m_series[i], ColumnOf(m_series[i].x));
        } else {
            const std::size_t last = std::min((run + 1) * kFanOut, m_series.m_runs[level - 1].size());
            for (std::size_t child = run * kFanOut; child < last; ++child)
                Visit(level - 1, child);
        }
    }

    // All that lies beside the range shares one column on either side.
    double ColumnOf(double x) const
    {
        return std::clamp(std::floor(m_range.FractionOf(x) * m_pixels), -1.0, m_pixels + 1);
    }

    void Take(DataPoint point, double column)
    {
        if (!IsFinite(point))
            return;
        // A curve that turns back opens its column anew, which keeps the points in order.
        // m_lowestCameLast may still be set from the column before: until the lowest or highest
        // moves, both are the first point, and swapping them changes nothing.
        if (!m_open || column != m_column) {
            CloseColumn();
            m_open = true;
            m_column = column;
            m_first = m_lowest = m_highest = point;
        } else if (point.y < m_lowest.y) {
            m_lowest = point;
            m_lowestCameLast = true;
        } else if (point.y > m_highest.y) {
            m_highest = point;
            m_lowestCameLast = false;
        }
        m_last = point;
    }

    // Writes the extremes in the order they were taken: for y of 5, 9, 2, 4 the lowest came last,
    // so the swap makes it 5, 9, 2, 4. Equal neighbours are written once.
    void CloseColumn()
    {
        if (!m_open)
            return;
        if (m_lowestCameLast)
            std::swap(m_lowest, m_highest);
        for (const DataPoint& point : {m_first, m_lowest, m_highest, m_last}) {
            if (m_outline.empty() || m_outline.back() != point)
                m_outline.push_back(point);
        }
    }

    const CPointSeries& m_series;
    const Range m_range;
    const double m_pixels;
    const double m_pixelWidth;
    std::vector<DataPoint> m_outline;

    bool m_open = false;
    double m_column = 0;
    DataPoint m_first, m_lowest, m_highest, m_last;
    bool m_lowestCameLast = false;
};

DataBounds CPointSeries::GetBounds() const
{
    DataBounds bounds;
    for (const DataBounds& run : m_runs.back())
        bounds.Include(run);
    return bounds;
}

void CPointSeries::Append(DataPoint point)
{
    const std::size_t index = m_size;
    // The first chunk grows with its points; later ones reserve their full size at once.
    if (index % kChunkSize == 0) {
        m_chunks.emplace_back();
        if (index > 0)
            m_chunks.back().reserve(kChunkSize);
    }
    m_chunks.back().push_back(point);
    ++m_size;
    DataBounds bounds;
    bounds.Include(point);
    // Runs start at multiples of their length, so index / RunLength(level) finds a point's run.
    // Point 64 opens the second run of level 0, but joins the first of level 1, which takes 256
    // points.
    for (std::size_t level = 0; level < kLevels; ++level) {
        if (index % RunLength(level) == 0)
            m_runs[level].push_back(bounds);
        else
            m_runs[level].back().Include(bounds);
    }
}

// The index must be below Size(). Bounds cannot tell what is left without the old point, so the
// run around it is computed anew on each level, from level 0 up, because a level reads the one
// below.
void CPointSeries::Replace(std::size_t index, DataPoint point)
{
    m_chunks[index / kChunkSize][index % kChunkSize] = point;
    const auto boundsOf = [](const auto& items, std::size_t count, std::size_t run, std::size_t length) {
        DataBounds bounds;
        for (std::size_t i = run * length; i < std::min((run + 1) * length, count); ++i)
            bounds.Include(items[i]);
        return bounds;
    };
    for (std::size_t level = 0; level < kLevels; ++level) {
        const std::size_t run = index / RunLength(level);
        m_runs[level][run] = level == 0 ? boundsOf(*this, m_size, run, kLeafSize)
                                        : boundsOf(m_runs[level - 1], m_runs[level - 1].size(), run, kFanOut);
    }
}

std::vector<DataPoint> CPointSeries::Outline(Range xRange, int pixels) const
{
    return COutliner(*this, xRange, pixels).Run();
}

} // namespace widgets
