// What a download sends and stores: the data set's values.
#pragma once

#include "dtm/core/CWrite.h"
#include "dtm/device_model/commands/IExchangeValues.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class IParameters;

/// A download packs each command from the data set; no write asked after it that sends one of its values goes first
/// (`CRequestQueue::Push`). Whatever the positioner took is the online model's positioner value too, so that a write
/// that the download went before sends it as the positioner holds it, and the user interfaces hear of it as the
/// device's answer, also under a window's put. Worker thread only, for one download.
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
};
