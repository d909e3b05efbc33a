/*
 * Records each parameter's highest taken ask under a lock, so earlier asks prove overtaken.
 */
#include "dtm/core/CSendOrder.h"

void CSendOrder::Took(Ask ask, ParameterId id)
{
    const std::scoped_lock lock(m_lock);
    Ask& last = m_lastTaken[id];
    if (ask > last)
        last = ask;
}

bool CSendOrder::IsOvertaken(Ask ask, ParameterId id) const
{
    const std::scoped_lock lock(m_lock);
    const auto last = m_lastTaken.find(id);
    // Strictly greater: a write's own ask does not overtake it.
    return last != m_lastTaken.end() && last->second > ask;
}
