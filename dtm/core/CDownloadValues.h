// What a download sends and stores: the data set's values, but the positioner's where a write asked later went first.
#pragma once

#include "dtm/core/CWrite.h"
#include "dtm/device_model/commands/IExchangeValues.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class IParameters;

/// A download packs each command from the data set, except a parameter that a write asked for after it, and carried
/// out first, has given the positioner: that goes out as the positioner holds it, and its answer stays out of the data
/// set, as though the download had gone first. Whatever the positioner took is the online model's positioner value
/// too, so that a write that the download overtook sends it. Worker thread only, for one download.
class CDownloadValues final : public IExchangeValues {
public:
    CDownloadValues(CPutValues& puts, IParameters& parameters, IVirtualMemory& online, CWrite& write)
        : m_puts(puts), m_parameters(parameters), m_online(online), m_write(write)
    {
    }

    Bytes Pack(const CPrimitiveParameter& parameter) override;
    void Store(const CPrimitiveParameter& parameter, const Bytes& value) override;
    void Exchanged(bool carriedOut) override;

private:
    CPutValues& m_puts;
    IParameters& m_parameters;
    IVirtualMemory& m_online;
    CWrite& m_write;
    std::vector<std::pair<ParameterId, Bytes>> m_packed; ///< by the exchange under way, in order
    std::map<ParameterId, Bytes> m_answered;             ///< of the exchange under way
    std::set<ParameterId> m_overtaken;
};
