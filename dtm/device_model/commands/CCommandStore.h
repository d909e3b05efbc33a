// Owns the device model's commands and finds them by number.
#pragma once

#include "dtm/device_model/commands/CCommand.h"
#include "dtm/runtime/CCriticalSection.h"

#include <map>
#include <memory>

/// The worker replaces the list commands while the frame's thread looks others up, so the map has a lock.
class CCommandStore {
public:
    /// A number that is taken keeps its command.
    void Add(std::unique_ptr<CCommand> command, unsigned number);

    /// Null when there is no such command.
    CCommand* Get(unsigned number) const;
    void Remove(unsigned number);

private:
    Threading::CCriticalSection m_lock;
    std::map<unsigned, std::unique_ptr<CCommand>> m_commands;
};
