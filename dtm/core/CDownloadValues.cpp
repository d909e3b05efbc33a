#include "dtm/core/CDownloadValues.h"

#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"

IExchangeValues::Bytes CDownloadValues::Pack(const CPrimitiveParameter& parameter)
{
    const ParameterId id = parameter.GetId();
    Bytes bytes = parameter.GetRawData();
    m_packed.emplace_back(id, bytes);
    return bytes;
}

// Into the memory that the exchange is made for, as an exchange without a write would store it.
void CDownloadValues::Store(const CPrimitiveParameter& parameter, const Bytes& value)
{
    const ParameterId id = parameter.GetId();
    m_answered.insert_or_assign(id, value);
    m_parameters.SetRawValue(id, value);
}

void CDownloadValues::Exchanged(bool carriedOut)
{
    const std::vector<std::pair<ParameterId, Bytes>> packed = std::exchange(m_packed, {});
    const std::map<ParameterId, Bytes> answered = std::exchange(m_answered, {});
    if (!carriedOut)
        return;
    for (const auto& [id, sent] : packed) {
        if (!dynamic_cast<const CPrimitiveParameter*>(m_online.GetParameter(id)))
            continue;
        const auto answer = answered.find(id);
        if (answer == answered.end())
            m_online.KeepAnswer(id, sent);
        m_puts.Answered(CPutValues::Of(m_online, id), answer != answered.end() ? answer->second : sent, &sent);
        // A put of a window over it keeps the answer out of the model, and nobody would hear of it.
        m_online.TellAnswer(id);
    }
    m_write.Took(packed);
}
