// Packs a command's request from the parameters and unpacks its response into them.
#pragma once

#include "dtm/device_model/commands/CCommandStore.h"
#include "dtm/device_model/commands/CommandIdentifier.h"
#include "dtm/device_model/commands/IExchangeValues.h"

#include <functional>
#include <string>

class IVirtualMemory;

/// Data travel as hexadecimal text, two upper-case digits a byte. A command that is not in the store has no items.
class CCommandAssembler {
public:
    /// Told of every parameter whose value has arrived.
    using DeliveryHandler = std::function<void(ParameterId)>;

    explicit CCommandAssembler(IVirtualMemory& parameters, DeliveryHandler onDelivered = {});

    /// A number that is taken keeps its command: remove it first.
    void AddCommand(std::unique_ptr<CCommand> command, unsigned number) { m_store.Add(std::move(command), number); }
    CCommand* GetCommand(unsigned number) const { return m_store.Get(number); }
    void RemoveCommand(unsigned number) { m_store.Remove(number); }

    /// The whole request or an exception: a device must never see half of one. With `values`, the parameters are
    /// packed as it gives them, else as the model holds them.
    std::wstring BuildRequest(const CommandIdentifier& command, IExchangeValues* values = nullptr) const;

    /// Stores the items that are wholly present, in order, and answers whether that was all of them. With `values`,
    /// only those that it lets the model take; every item that arrives counts as delivered.
    bool ProcessResponse(const std::wstring& response, const CommandIdentifier& command,
                         IExchangeValues* values = nullptr);

private:
    IVirtualMemory& m_parameters;
    DeliveryHandler m_onDelivered;
    CCommandStore m_store;
};
