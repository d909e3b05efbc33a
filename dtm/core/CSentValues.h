// The values that one write sends: those that it chose, fixed, and the positioner's for the rest of its commands.
#pragma once

#include "dtm/core/CPutValues.h"
#include "dtm/core/CommandRequest.h"
#include "dtm/device_model/commands/IExchangeValues.h"

#include <functional>
#include <map>
#include <set>

class IVirtualMemory;

/// What the write chose is fixed before it goes: what its window put for it when it was asked for (`CommandRequest::
/// carried`), and what it puts into the model itself on its turn. Every other value that its commands carry is the
/// positioner's latest known value at the moment each command is packed, never another window's put nor a refused
/// value. What the positioner took is known as what the exchange carried; what it did not take of the write's chosen
/// values, once the write ends, goes back out of the model. Worker thread only, for one request.
class CSentValues final : public IExchangeValues {
public:
    CSentValues(CPutValues& puts, IVirtualMemory& memory, const CarriedValues& chosen);

    /// Runs `put`, which puts a value that the write gives into the model, and chooses what it left. Throws when a
    /// window's put came at the same moment, which would leave the write not knowing its own value.
    void Put(CPrimitiveParameter& parameter, const std::function<void()>& put);
    /// Chooses what the model holds now, for a value that the write leaves to it and that was not fixed at its ask.
    void ChooseHeld(CPrimitiveParameter& parameter);

    Bytes Pack(const CPrimitiveParameter& parameter) override;
    bool Store(const CPrimitiveParameter& parameter, const Bytes& value) override;

    /// After each exchange: whether the positioner carried out the command that it packed.
    void Exchanged(bool carriedOut);
    /// Puts back what the write chose and the positioner has not taken, unless a put has come since. Again at any
    /// later moment, it does nothing.
    void End();

private:
    CPrimitiveParameter& Parameter(ParameterId id);

    CPutValues& m_puts;
    IVirtualMemory& m_memory;
    std::map<ParameterId, Bytes> m_chosen; ///< not yet taken
    std::map<ParameterId, Bytes> m_packed; ///< by the exchange under way
    std::set<ParameterId> m_answered;      ///< of the exchange under way
};
