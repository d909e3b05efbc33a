#include "dtm/core/CPutValues.h"

#include "dtm/device_model/parameters/CPrimitiveParameter.h"

CPutValues::Value CPutValues::Of(CPrimitiveParameter& parameter)
{
    return {parameter.GetId(), [&parameter] { return parameter.GetRawData(); },
            [&parameter](const Bytes& expected, const Bytes& value) { parameter.SetRawValueIf(expected, value); }};
}

std::optional<CPutValues::Bytes> CPutValues::Put(const Value& value, const std::function<void()>& put, bool ofWrite)
{
    const Putting putting = Begin(value);
    try {
        put();
    } catch (...) {
        End(value, putting);
        throw;
    }
    return End(value, putting, ofWrite);
}

bool CPutValues::Claim(const Value& value, const Bytes& held, bool named)
{
    const std::scoped_lock lock(m_lock);
    Record* record = Find(value, value.read());
    if (!record || record->put != held)
        return named;
    // A put that an earlier write chose is that write's to carry, and the positioner may refuse it: a write that only
    // names the parameter, leaving its value to the model, sends what the positioner holds by its turn.
    if (record->claimed == record->put)
        return false;
    record->claimed = record->put;
    return true;
}

CPutValues::Bytes CPutValues::Positioners(const Value& value)
{
    const std::scoped_lock lock(m_lock);
    const Bytes held = value.read();
    const Record* record = Find(value, held);
    return record ? record->positioners : held;
}

bool CPutValues::Answered(const Value& value, const Bytes& answered, const Bytes* sent)
{
    const std::scoped_lock lock(m_lock);
    Record* record = Find(value, value.read());
    if (!record)
        return true;
    if (record->putting == 0 && sent && record->put == *sent) {
        // The put that the write carried is the positioner's value now.
        m_records.erase(value.id);
        return true;
    }
    record->positioners = answered;
    return false;
}

void CPutValues::Refused(const Value& value, const Bytes& sent)
{
    Bytes back;
    Putting putting{};
    {
        const std::scoped_lock lock(m_lock);
        const Bytes held = value.read();
        Record* record = Find(value, held);
        // A put that is on its way, or has come since, is not the write's to take back.
        if (!record || record->putting != 0 || held != sent || record->put != sent)
            return;
        back = record->positioners;
        putting = {record->lastBegun = ++m_begun, false};
        ++record->putting;
    }
    try {
        value.replace(sent, back);
    } catch (...) {
        End(value, putting);
        throw;
    }
    End(value, putting);
}

CPutValues::Record* CPutValues::Find(const Value& value, const Bytes& held)
{
    const auto found = m_records.find(value.id);
    if (found == m_records.end())
        return nullptr;
    if (found->second.putting == 0 && found->second.put != held) {
        m_records.erase(found);
        return nullptr;
    }
    return &found->second;
}

CPutValues::Putting CPutValues::Begin(const Value& value)
{
    const std::scoped_lock lock(m_lock);
    const Bytes held = value.read();
    Record* record = Find(value, held);
    if (!record)
        record = &m_records.insert_or_assign(value.id, Record{held, held}).first->second;
    const bool overlapped = record->putting++ != 0;
    return {record->lastBegun = ++m_begun, overlapped};
}

std::optional<CPutValues::Bytes> CPutValues::End(const Value& value, const Putting& putting, bool ofWrite)
{
    const std::scoped_lock lock(m_lock);
    Record& record = m_records.at(value.id);
    --record.putting;
    record.put = value.read();
    const bool alone = !putting.overlapped && record.lastBegun == putting.begun;
    std::optional<Bytes> left = alone ? std::optional<Bytes>(record.put) : std::nullopt;
    // A window's new put is nobody's choice yet, whatever it put before.
    if (alone)
        record.claimed = ofWrite ? std::optional<Bytes>(record.put) : std::nullopt;
    // A value put back as it was is nobody's to take back.
    if (record.putting == 0 && record.put == record.positioners)
        m_records.erase(value.id);
    return left;
}
