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

CPutValues::Sending CPutValues::Send(ParameterId id, const std::function<Bytes()>& value,
                                     const std::function<void()>& send)
{
    const std::scoped_lock lock(m_lock);
    const Bytes held = value();
    send();
    Sending sending{id, held, value(), held};
    const auto put = m_puts.find(id);
    if (put != m_puts.end() && put->second.after == held)
        sending.positioners = put->second.before;
    // What the model held was another put than this write's own: a refusal leaves it there for its own write.
    if (held == sending.sent)
        sending.putBack = sending.positioners;
    // While it is on its way the model holds the write's value over the positioner's, as a put that it carries.
    if (sending.positioners == sending.sent)
        m_puts.erase(id);
    else
        m_puts.insert_or_assign(id, Put{sending.positioners, sending.sent});
    return sending;
}

void CPutValues::Taken(const Sending& sending)
{
    const std::scoped_lock lock(m_lock);
    const auto put = m_puts.find(sending.id);
    if (put == m_puts.end())
        return;
    if (put->second.after == sending.sent)
        m_puts.erase(put);
    else
        put->second.before = sending.sent; // a window has put another value over it meanwhile
}

void CPutValues::Refused(const Sending& sending, const std::function<Bytes()>& value,
                         const std::function<void(const Bytes&)>& putBack)
{
    const std::scoped_lock lock(m_lock);
    // A value that a window has put since is not the write's to take back.
    if (value() != sending.sent)
        return;
    if (sending.putBack != sending.sent)
        putBack(sending.putBack);
    if (sending.putBack == sending.positioners)
        m_puts.erase(sending.id);
    else
        m_puts.insert_or_assign(sending.id, Put{sending.positioners, sending.putBack});
}
