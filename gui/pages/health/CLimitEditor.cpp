/*
 * Ties each limit's entry to a pointer on one gauge, so that a change to either moves both. Typed
 * and spun numbers come in through OnChanged, dragged pointers through OnMarkerMoved; the rule's
 * kind then leads to KeepOrdered or FollowProportion, which may widen the scale and write through
 * Place. Values of the model go through Show instead, which leaves touched entries alone while the
 * model is followed. Create must run first, as it stores the gauge that the others use.
 */
#include "gui/pages/health/CLimitEditor.h"

#include "platform/widgets/CLinearGauge.h"

#include <algorithm>
#include <cmath>

void CLimitEditor::Create(CPage& page, widgets::CLinearGauge& gauge, std::span<const Limit> limits,
                          const NumberFormat& format, const LimitRule& rule)
{
    m_gauge = &gauge;
    m_rule = rule;
    for (std::size_t limit = 0; limit < limits.size(); ++limit) {
        CNumberField& field = m_fields.emplace_back();
        field.Create(page, limits[limit].entryId, limits[limit].spinId, format);
        field.onChange = [this, limit](double value) {
            OnChanged(limit, value, m_fields[limit].WasSpun() ? Source::Spun : Source::Typed);
        };
        m_markers.push_back(limits[limit].marker != 0 ? limits[limit].marker : static_cast<int>(limit) + 1);
    }
    // The gauge numbers its pointers in the order in which they are added.
    for (int marker = 1; marker <= static_cast<int>(limits.size()); ++marker) {
        // The markers must be the numbers from 1 to the count of limits, each once, or this lookup
        // finds no limit. With markers 2 and 1, the second limit is added first.
        const Limit& limit = limits[static_cast<std::size_t>(std::ranges::find(m_markers, marker) - m_markers.begin())];
        gauge.AddPointer({.position = limit.start, .colour = limit.colour, .movable = limit.movable, .known = false});
    }
    gauge.onPointerMoved = [this](int marker) { OnMarkerMoved(marker); };
    SetScale(format.minimum, format.maximum);
}

void CLimitEditor::SetScale(double minimum, double maximum)
{
    // Only a change of the model gives way to touched entries; a scale that grows for the user's
    // own number is still set.
    if (m_following && IsTouched())
        return;
    m_gauge->SetRange(minimum, maximum);
    for (CNumberField& field : m_fields)
        field.SetLimits(minimum, TypedCeiling(maximum));
}

// A typed number may make room for itself on a growing scale, so it is held to the ceiling only.
double CLimitEditor::TypedCeiling(double maximum) const
{
    return m_rule.growScale || m_rule.kind == LimitRule::Kind::Proportional ? m_rule.ceiling : maximum;
}

void CLimitEditor::Enable(bool enable)
{
    for (const CNumberField& field : m_fields)
        field.Enable(enable);
    m_gauge->SetInputEnabled(enable);
}

std::vector<double> CLimitEditor::Values() const
{
    std::vector<double> values;
    for (const CNumberField& field : m_fields)
        values.push_back(field.Value());
    return values;
}

void CLimitEditor::Show(std::size_t limit, double value)
{
    if (m_following && m_fields[limit].IsTouched())
        return;
    m_fields[limit].Show(value);
    m_gauge->SetPosition(MarkerOf(limit), value);
}

void CLimitEditor::ShowModel(CPage& page, std::vector<ParameterId> parameters, std::function<void()> show)
{
    show();
    page.Follow(this, std::move(parameters), [this, show = std::move(show)] {
        m_following = true;
        try {
            show();
        } catch (...) {
            // An exception must not leave the flag set, or later calls of Show and SetScale would
            // pass over touched entries.
            m_following = false;
            throw;
        }
        m_following = false;
    });
}

bool CLimitEditor::IsTouched() const
{
    return std::ranges::any_of(m_fields, [](const CNumberField& field) { return field.IsTouched(); });
}

void CLimitEditor::Set(std::size_t limit, double value)
{
    if (m_rule.growScale)
        Grow(value);
    Place(limit, value);
}

void CLimitEditor::Place(std::size_t limit, double value)
{
    m_fields[limit].Set(value);
    // The marker takes what the entry holds after Set, not the number passed in, so that the two
    // agree.
    m_gauge->SetPosition(MarkerOf(limit), m_fields[limit].Value());
}

void CLimitEditor::Grow(double highest)
{
    // With growth at 1.1, a limit of 1000 asks for a scale up to 1100: one that ends at 1050 is
    // widened, one that ends at 1200 stays, as this never shrinks it.
    const double top = std::min(highest * m_rule.growth, m_rule.ceiling);
    if (top > m_gauge->GetMaximum())
        SetScale(m_gauge->GetMinimum(), top);
}

void CLimitEditor::OnChanged(std::size_t limit, double value, Source source)
{
    if (m_rule.kind == LimitRule::Kind::Proportional)
        return FollowProportion(value, source);
    if (source == Source::Typed && !m_rule.growScale)
        value = std::clamp(value, m_gauge->GetMinimum(), m_gauge->GetMaximum());
    KeepOrdered(limit, value, source == Source::Typed ? m_rule.typed : m_rule.moved);
}

void CLimitEditor::KeepOrdered(std::size_t limit, double value, OrderGaps gaps)
{
    if (m_rule.growScale)
        Grow(value);
    const double top = m_rule.growScale ? m_rule.ceiling : m_gauge->GetMaximum();
    const std::vector<double> before = Values();
    std::vector<double> after = KeepInOrder(before, limit, value, gaps, m_gauge->GetMinimum(), top);
    for (std::size_t other = 0; other < after.size(); ++other) {
        // A limit that keeps its value is not placed, so its entry stays untouched and is not put
        // into the page.
        if (other == limit || after[other] == before[other])
            continue;
        if (m_rule.growScale)
            Grow(after[other]);
        Place(other, after[other]);
    }
    Place(limit, value);
}

// The user sets the second limit; the first follows as a whole number, and the scale makes room above the second.
void CLimitEditor::FollowProportion(double value, Source source)
{
    const double top = m_gauge->GetMaximum();
    if (source == Source::Typed) {
        // At growth 1.1, a typed 2000 asks for a scale up to 2200. Where that would reach the
        // ceiling, the scale needs to go no further than the number itself.
        const double room = value * m_rule.growth < m_rule.ceiling ? value * m_rule.growth : value;
        // The scale spans at least 1, so that a typed 0 on a scale from 0 does not leave it empty.
        if (m_rule.scaleFollows || room > top)
            SetScale(m_gauge->GetMinimum(), std::max(room, m_gauge->GetMinimum() + 1));
    }
    Place(1, value);
    // This comes second because the share is taken from what the other entry now holds: 1001 at a
    // share of 0.9 gives 900.
    Place(0, std::floor(m_fields[1].Value() * m_rule.share));
}

void CLimitEditor::OnMarkerMoved(int marker)
{
    const auto found = std::ranges::find(m_markers, marker);
    if (found == m_markers.end())
        return;
    const auto limit = static_cast<std::size_t>(found - m_markers.begin());
    const double position = m_gauge->GetPosition(marker);
    // At or beyond an end of the scale, only the marker is brought back; the entries keep their
    // last values.
    if (position >= m_gauge->GetMaximum() || position <= m_gauge->GetMinimum()) {
        m_gauge->SetPosition(marker, std::clamp(position, m_gauge->GetMinimum(), m_gauge->GetMaximum()));
        return;
    }
    if (!m_gauge->IsHeld())
        return;
    if (m_rule.kind == LimitRule::Kind::Proportional) {
        if (limit == 1)
            FollowProportion(std::floor(position), Source::Dragged);
        return;
    }
    KeepOrdered(limit, position, m_rule.moved);
}
