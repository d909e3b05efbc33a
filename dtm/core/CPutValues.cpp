#include "dtm/core/CPutValues.h"

void CPutValues::Record(ParameterId id, const std::function<Bytes()>& value, const std::function<void()>& put)
{
    const std::scoped_lock lock(m_lock);
    const Bytes before = value();
    put();
    Put record{before, value()};
    if (const auto earlier = m_puts.find(id); earlier != m_puts.end() && earlier->second.after == before)
        record.before = earlier->second.before;
    // A value put back as it was is nobody's to take back.
    if (record.before == record.after)
        m_puts.erase(id);
    else
        m_puts.insert_or_assign(id, std::move(record));
}

std::optional<CPutValues::Put> CPutValues::Take(ParameterId id)
{
    const std::scoped_lock lock(m_lock);
    auto found = m_puts.find(id);
    if (found == m_puts.end())
        return std::nullopt;
    Put put = std::move(found->second);
    m_puts.erase(found);
    return put;
}
