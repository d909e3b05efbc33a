// The limits on a gauge: each an entry, perhaps with arrows, and a marker, kept alike and in the page's order.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/health/LimitOrder.h"

#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace widgets {
class CLinearGauge;
}

struct Limit {
    int entryId;
    int spinId; ///< CNumberField::kNoSpin for one that follows another
    COLORREF colour;
    bool movable;     ///< its marker can be dragged
    double start = 0; ///< where its marker waits, showing no value, until the limit is read or set
    int marker = 0;   ///< the gauge's pointer for it, when that is not its place in the order plus one
};

/// How the limits of one gauge hang together.
struct LimitRule {
    enum class Kind {
        Ordered,      ///< each limit above the one before it
        Proportional, ///< two limits, the first a share of the second, which the user sets
    };
    Kind kind = Kind::Ordered;
    OrderGaps typed{1, 1};
    OrderGaps moved{1, 1}; ///< for a limit that is spun or dragged
    /// A limit typed above the scale makes the scale reach `growth` times the highest limit, up to `ceiling`.
    bool growScale = false;
    double growth = 1.1;
    double ceiling = 4294967295.0;
    double share = 0.9;
    /// Proportional: the scale ends at `growth` times the limit that the user sets, also when that is lower.
    bool scaleFollows = false;
};

/// Markers are the gauge's pointers 1, 2 ..., by default in the order of the limits; each shows no value until its
/// limit has been read or set. What the user types is clamped to the scale,
/// what the device holds is shown as it is. The entries are untouched until the user, or the rule on the user's
/// behalf, changes them; CNumberField::PutInto then puts only what was changed.
class CLimitEditor {
public:
    enum class Source { Typed, Spun, Dragged };

    void Create(CPage& page, widgets::CLinearGauge& gauge, std::span<const Limit> limits, const NumberFormat& format,
                const LimitRule& rule);

    widgets::CLinearGauge& Gauge() const { return *m_gauge; }
    CNumberField& Field(std::size_t limit) { return m_fields[limit]; }
    double Value(std::size_t limit) const { return m_fields[limit].Value(); }

    void SetScale(double minimum, double maximum);
    void Enable(bool enable);

    /// As the device holds it. While the editor follows the model, a limit that the user has touched keeps the user's
    /// value.
    void Show(std::size_t limit, double value);
    /// Runs `show`, which shows the limits and the scale from the model by SetScale and Show, now, and again on each
    /// change of one of the parameters while the page is shown and as it is shown again, as every field that shows the
    /// model does (CModelField): so a limit that the user has not touched shows what another window or the frame
    /// wrote, and the positioner's value once a write is refused. The scale stays as it is while a limit is touched.
    void ShowModel(CPage& page, std::vector<ParameterId> parameters, std::function<void()> show);
    /// On the user's behalf, as a preset does; grows a growing scale, keeps no order.
    void Set(std::size_t limit, double value);
    void PutInto(CDevicePage& page, std::size_t limit, ParameterId id) { m_fields[limit].PutInto(page, id); }

private:
    int MarkerOf(std::size_t limit) const { return m_markers[limit]; }
    double TypedCeiling(double maximum) const;
    std::vector<double> Values() const;
    void Place(std::size_t limit, double value);
    void Grow(double highest);
    bool IsTouched() const;

    void OnChanged(std::size_t limit, double value, Source source);
    void OnMarkerMoved(int marker);
    void KeepOrdered(std::size_t limit, double value, OrderGaps gaps);
    void FollowProportion(double value, Source source);

    widgets::CLinearGauge* m_gauge = nullptr;
    std::deque<CNumberField> m_fields;
    std::vector<int> m_markers; ///< by limit
    LimitRule m_rule;
    bool m_following = false; ///< while `show` runs for a change of the model
};
