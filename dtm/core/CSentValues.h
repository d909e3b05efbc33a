// What one write's exchanges pack and store: the values that the write chose, and the positioner's for the rest.
#pragma once

#include "dtm/core/CWrite.h"
#include "dtm/device_model/commands/IExchangeValues.h"

#include <set>
#include <utility>
#include <vector>

/// The communication service packs each command of the write from it (`CHARTCommunicationService::Packing`): what
/// the write chose (`CWrite`), and for every other value that the command carries the positioner's latest known
/// value at the moment the command is packed, never another window's put nor a refused value. What the positioner
/// took is what the exchange carried; a command that it did not carry out ends the write, and closes it before anyone
/// is told of the failure. A response's values go into the model as `CPutValues::Answered` lets them; each value that
/// the positioner answered or took is told to the user interfaces as the device's answer, also where the model held
/// it already or a put keeps it out. Worker thread only, for one request.
class CSentValues final : public IExchangeValues {
public:
    CSentValues(CPutValues& puts, IVirtualMemory& memory, CWrite& write)
        : m_puts(puts), m_memory(memory), m_write(write)
    {
    }

    CWrite& Write() { return m_write; }

    Bytes Pack(const CPrimitiveParameter& parameter) override;
    void Store(const CPrimitiveParameter& parameter, const Bytes& value) override;
    void Exchanged(bool carriedOut) override;

private:
    CPutValues& m_puts;
    IVirtualMemory& m_memory;
    CWrite& m_write;
    std::vector<std::pair<ParameterId, Bytes>> m_packed; ///< by the exchange under way, in order
    std::set<ParameterId> m_answered;                    ///< of the exchange under way
};

/// The values of a read: it packs what the model holds, and its answer does not go over a put that a write owns; the
/// model tells of what it takes.
class CReadValues final : public IExchangeValues {
public:
    explicit CReadValues(CPutValues& puts, IVirtualMemory& memory) : m_puts(puts), m_memory(memory) {}

    Bytes Pack(const CPrimitiveParameter& parameter) override;
    void Store(const CPrimitiveParameter& parameter, const Bytes& value) override;
    void Exchanged(bool /*carriedOut*/) override {}

private:
    CPutValues& m_puts;
    IVirtualMemory& m_memory;
};
