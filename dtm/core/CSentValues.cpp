#include "dtm/core/CSentValues.h"

#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/runtime/CBaseException.h"

CSentValues::CSentValues(CPutValues& puts, IVirtualMemory& memory, const CarriedValues& chosen)
    : m_puts(puts), m_memory(memory), m_chosen(chosen.begin(), chosen.end())
{
}

void CSentValues::Put(CPrimitiveParameter& parameter, const std::function<void()>& put)
{
    const std::optional<Bytes> left = m_puts.Put(CPutValues::Of(parameter), put, true);
    if (!left)
        throw CBaseException(Here(), ErrorCode::RequestDenied,
                             L"A value was put into parameter " + std::to_wstring(parameter.GetId()) +
                                 L" while its write put its own");
    m_chosen.insert_or_assign(parameter.GetId(), *left);
}

void CSentValues::ChooseHeld(CPrimitiveParameter& parameter)
{
    m_chosen.try_emplace(parameter.GetId(), parameter.GetRawData());
}

IExchangeValues::Bytes CSentValues::Pack(const CPrimitiveParameter& parameter)
{
    const auto chosen = m_chosen.find(parameter.GetId());
    Bytes bytes =
        chosen != m_chosen.end() ? chosen->second : m_puts.Positioners(CPutValues::Of(Parameter(parameter.GetId())));
    m_packed.insert_or_assign(parameter.GetId(), bytes);
    return bytes;
}

bool CSentValues::Store(const CPrimitiveParameter& parameter, const Bytes& value)
{
    m_answered.insert(parameter.GetId());
    const auto packed = m_packed.find(parameter.GetId());
    return m_puts.Answered(CPutValues::Of(Parameter(parameter.GetId())), value,
                           packed != m_packed.end() ? &packed->second : nullptr);
}

void CSentValues::Exchanged(bool carriedOut)
{
    const std::map<ParameterId, Bytes> packed = std::exchange(m_packed, {});
    const std::set<ParameterId> answered = std::exchange(m_answered, {});
    if (!carriedOut)
        return;
    for (const auto& [id, bytes] : packed) {
        // A value that the response did not bring back is the one that went out.
        if (!answered.contains(id))
            m_puts.Answered(CPutValues::Of(Parameter(id)), bytes, &bytes);
        m_chosen.erase(id);
    }
}

void CSentValues::End()
{
    m_packed.clear();
    m_answered.clear();
    for (const auto& [id, bytes] : std::exchange(m_chosen, {}))
        m_puts.Refused(CPutValues::Of(Parameter(id)), bytes);
}

CPrimitiveParameter& CSentValues::Parameter(ParameterId id)
{
    return m_memory.GetPrimitiveParameter(id);
}
