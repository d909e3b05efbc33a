// Owns the device model's commands and finds them by number.
#pragma once

#include "dtm/device_model/commands/CCommand.h"

#include <map>
#include <memory>

class CCommandStore {
public:
    /// A number that is taken keeps its command.
    void Add(std::unique_ptr<CCommand> command, unsigned number) { m_commands.try_emplace(number, std::move(command)); }

    /// Null when there is no such command.
    CCommand* Get(unsigned number) const
    {
        const auto found = m_commands.find(number);
        return found == m_commands.end() ? nullptr : found->second.get();
    }

    void Remove(unsigned number) { m_commands.erase(number); }

private:
    std::map<unsigned, std::unique_ptr<CCommand>> m_commands;
};
