#include "dtm/core/CPutValues.h"

#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"

CPutValues::Value CPutValues::Of(IVirtualMemory& memory, ParameterId id)
{
    CPrimitiveParameter& parameter = memory.GetPrimitiveParameter(id);
    return {id, [&parameter] { return parameter.GetRawData(); },
            [&parameter](const Bytes& expected, const Bytes& value) { parameter.SetRawValueIf(expected, value); },
            [&memory, id](const Bytes& expected, const Bytes& value) { memory.SetRawValueIf(id, expected, value); }};
}

std::optional<CPutValues::Bytes> CPutValues::Put(const Value& value, const std::function<void()>& put, Owner owner)
{
    const Putting putting = Begin(value);
    try {
        put();
    } catch (...) {
        End(value, putting, Kind::Window);
        throw;
    }
    return End(value, putting, owner != 0 ? Kind::Write : Kind::Window, owner);
}

bool CPutValues::Claim(const Value& value, const Bytes& held, bool named, bool gives, Owner owner)
{
    const std::scoped_lock lock(m_lock);
    Record* record = Find(value, value.read());
    if (!record || record->put != held)
        return named;
    // A put that an earlier write carries is that write's, and the positioner may refuse it: a write that only names
    // the parameter, leaving its value to the model, sends what the positioner holds by its turn. A write that sends a
    // value of its own does not carry the put that it found.
    if (record->owner != 0 && !record->ownerGives)
        return false;
    record->owner = owner;
    record->ownerGives = gives;
    return true;
}

CPutValues::Bytes CPutValues::Positioners(const Value& value)
{
    const std::scoped_lock lock(m_lock);
    const Bytes held = value.read();
    const Record* record = Find(value, held);
    return record ? record->positioners : held;
}

void CPutValues::Answered(const Value& value, const Bytes& answered, const Bytes* sent, bool read)
{
    Bytes held;
    {
        const std::scoped_lock lock(m_lock);
        held = value.read();
        Record* record = Find(value, held);
        if (record) {
            record->positioners = answered;
            // The put that the write carried is the positioner's value now; a read's answer is the positioner's over
            // a put that no write is to carry.
            const bool taken = sent && record->put == *sent;
            if (record->putting != 0 || !(taken || (read && record->owner == 0)))
                return;
            m_records.erase(value.id);
        }
    }
    Store(value, held, answered);
}

void CPutValues::Took(const Value& value, const Bytes& sent)
{
    Bytes held;
    {
        const std::scoped_lock lock(m_lock);
        held = value.read();
        if (Record* record = Find(value, held)) {
            if (record->putting == 0 && record->put == sent)
                m_records.erase(value.id);
            else
                record->positioners = sent;
            return;
        }
        if (held == sent)
            return;
    }
    // No put is over the positioner's value, which is what went out: a write that carries its value again after a
    // later one failed may send what the model no longer holds.
    Store(value, held, sent);
}

void CPutValues::Store(const Value& value, const Bytes& held, const Bytes& positioners)
{
    // Only over what the model held when the answer was taken: a put that lands meanwhile stays, over the
    // positioner's value that its record keeps.
    value.store(held, positioners);
    const std::scoped_lock lock(m_lock);
    if (const auto found = m_records.find(value.id); found != m_records.end())
        found->second.positioners = positioners;
}

void CPutValues::Refused(const Value& value, const Bytes& sent, Owner owner)
{
    Bytes back;
    Putting putting{};
    {
        const std::scoped_lock lock(m_lock);
        const Bytes held = value.read();
        Record* record = Find(value, held);
        if (!record || record->owner != owner)
            return;
        record->owner = 0;
        record->ownerGives = false;
        // A put that is on its way, or has come since, is not the write's to take back.
        if (record->putting != 0 || held != sent || record->put != sent)
            return;
        back = record->positioners;
        putting = {record->lastBegun = ++m_begun, false};
        ++record->putting;
    }
    Replace(value, sent, back, putting);
}

void CPutValues::Replace(const Value& value, const Bytes& expected, const Bytes& bytes, Putting putting)
{
    try {
        value.replace(expected, bytes);
    } catch (...) {
        End(value, putting, Kind::Back);
        throw;
    }
    End(value, putting, Kind::Back);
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

std::optional<CPutValues::Bytes> CPutValues::End(const Value& value, const Putting& putting, Kind kind, Owner owner)
{
    const std::scoped_lock lock(m_lock);
    Record& record = m_records.at(value.id);
    --record.putting;
    record.put = value.read();
    const bool alone = !putting.overlapped && record.lastBegun == putting.begun;
    std::optional<Bytes> left = alone ? std::optional<Bytes>(record.put) : std::nullopt;
    // A window's new put is no write's yet, whatever it put before, even where it is the positioner's value.
    if (kind != Kind::Back) {
        record.owner = kind == Kind::Write && alone ? owner : 0;
        record.ownerGives = false;
    }
    // A value put back as it was is nobody's to take back.
    if (kind == Kind::Back && record.putting == 0 && record.put == record.positioners && record.owner == 0)
        m_records.erase(value.id);
    return left;
}
