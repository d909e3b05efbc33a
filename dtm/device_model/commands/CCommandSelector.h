// Knows which command reads, and which writes, a parameter.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/commands/CommandIdentifier.h"

#include <map>
#include <optional>

class ICommonServices;

enum class CommandDirection { Read, Write };

class CCommandSelector {
public:
    explicit CCommandSelector(ICommonServices& services) : m_services(services) {}

    /// A parameter registered twice in one direction keeps the later command.
    void Register(ParameterId id, unsigned commandNumber, CommandDirection direction);

    /// Logs and throws std::runtime_error when the parameter has no such command.
    CommandIdentifier GetIdentifier(ParameterId id, CommandDirection direction) const;

    /// The same question for callers to whom "none" is an ordinary answer.
    std::optional<CommandIdentifier> FindIdentifier(ParameterId id, CommandDirection direction) const;

private:
    ICommonServices& m_services;
    std::map<std::pair<ParameterId, CommandDirection>, CommandIdentifier> m_commands;
};
