// The points of one curve, indexed so that drawing costs as much as the plot is wide, however long the curve is.
#pragma once

#include "platform/widgets/Scale.h"

#include <array>
#include <deque>
#include <limits>
#include <vector>

namespace widgets {

struct DataPoint {
    double x = 0;
    double y = 0;
    bool operator==(const DataPoint&) const = default;
};

// The smallest box around some points; empty until it has taken in a finite one.
struct DataBounds {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Range x{kInfinity, -kInfinity};
    Range y{kInfinity, -kInfinity};

    bool IsEmpty() const { return x.minimum > x.maximum; }
    void Include(DataPoint point);
    void Include(const DataBounds& other);
};

class CPointSeries {
public:
    std::size_t Size() const { return m_size; }
    DataPoint operator[](std::size_t index) const { return m_chunks[index / kChunkSize][index % kChunkSize]; }
    DataBounds GetBounds() const;

    void Append(DataPoint point);
    void Replace(std::size_t index, DataPoint point);

    // A polyline that looks like the whole curve, every peak included, when the range is drawn that many pixels
    // wide. Points that are not finite are left out.
    std::vector<DataPoint> Outline(Range xRange, int pixels) const;

private:
    class COutliner;

    // The points lie in chunks, so that a long log grows without copying itself, while a short curve takes no more
    // than it needs. A deque would spend a heap block, with its overhead, on every 32 points.
    static constexpr std::size_t kChunkSize = std::size_t{64} * 1024;

    // Level 0 has the bounds of each run of kLeafSize points, every further level those of kFanOut runs of the
    // level below. Deques, because a vector of this size would need three times its memory in order to grow.
    static constexpr std::size_t kLeafSize = 64;
    static constexpr std::size_t kFanOut = 4;
    static constexpr std::size_t kLevels = 8;
    static constexpr std::size_t RunLength(std::size_t level) { return kLeafSize << (2 * level); }
    static_assert(kFanOut == 1 << 2);

    std::vector<std::vector<DataPoint>> m_chunks;
    std::size_t m_size = 0;
    std::array<std::deque<DataBounds>, kLevels> m_runs;
};

} // namespace widgets
