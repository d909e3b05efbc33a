#include "dtm/core/CSentValues.h"

#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"

#include <algorithm>

IExchangeValues::Bytes CSentValues::Pack(const CPrimitiveParameter& parameter)
{
    Bytes bytes = m_write.Sent(parameter.GetId());
    m_packed.emplace_back(parameter.GetId(), bytes);
    return bytes;
}

void CSentValues::Store(const CPrimitiveParameter& parameter, const Bytes& value)
{
    m_answered.insert(parameter.GetId());
    const auto packed = std::ranges::find(m_packed, parameter.GetId(), &std::pair<ParameterId, Bytes>::first);
    m_puts.Answered(CPutValues::Of(m_memory, parameter.GetId()), value,
                    packed != m_packed.end() ? &packed->second : nullptr);
    m_memory.TellAnswer(parameter.GetId());
}

void CSentValues::Exchanged(bool carriedOut)
{
    const std::vector<std::pair<ParameterId, Bytes>> packed = std::exchange(m_packed, {});
    const std::set<ParameterId> answered = std::exchange(m_answered, {});
    if (!carriedOut) {
        m_write.Close();
        return;
    }
    for (const auto& [id, bytes] : packed) {
        // A value that the response did not bring back is the one that went out, and what the positioner now holds.
        if (!answered.contains(id)) {
            m_memory.KeepAnswer(id, bytes);
            m_puts.Took(CPutValues::Of(m_memory, id), bytes);
            // The model mostly holds it already, as the put that went out, and then tells nobody of it.
            m_memory.TellAnswer(id);
        }
    }
    m_write.Took(packed);
}

IExchangeValues::Bytes CReadValues::Pack(const CPrimitiveParameter& parameter)
{
    return parameter.GetRawData();
}

void CReadValues::Store(const CPrimitiveParameter& parameter, const Bytes& value)
{
    // Under a write's put the answer stays out of the model and is not told: a window's untouched field would show the
    // model, which holds that put, as though the positioner had it.
    m_puts.Answered(CPutValues::Of(m_memory, parameter.GetId()), value, nullptr, true);
}
