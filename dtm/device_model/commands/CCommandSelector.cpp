#include "dtm/device_model/commands/CCommandSelector.h"

#include "dtm/device_model/ICommonServices.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CStringUtilities.h"

#include <stdexcept>

void CCommandSelector::Register(ParameterId id, unsigned commandNumber, CommandDirection direction)
{
    m_commands[{id, direction}] = {commandNumber, 0};
}

CommandIdentifier CCommandSelector::GetIdentifier(ParameterId id, CommandDirection direction) const
{
    if (const auto found = FindIdentifier(id, direction))
        return *found;

    const bool write = direction == CommandDirection::Write;
    const std::wstring verb = write ? L"write" : L"read";
    m_services.GetDeviceModelLogger().LogError(L"No command to " + verb + L" parameter with ID " + std::to_wstring(id));
    const auto* key = write ? L"COMMAND_SELECTOR_NO_COMMAND_WRITE" : L"COMMAND_SELECTOR_NO_COMMAND_READ";
    throw std::runtime_error(CStringUtilities::ToAnsi(GetLanguageSupport().GetText(key)));
}

std::optional<CommandIdentifier> CCommandSelector::FindIdentifier(ParameterId id, CommandDirection direction) const
{
    const auto found = m_commands.find({id, direction});
    if (found == m_commands.end())
        return std::nullopt;
    return found->second;
}
