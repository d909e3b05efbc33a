#include "dtm/device_model/commands/CCommandStore.h"

#include "dtm/runtime/CAutoLock.h"

void CCommandStore::Add(std::unique_ptr<CCommand> command, unsigned number)
{
    CAutoLock lock(m_lock);
    m_commands.try_emplace(number, std::move(command));
}

CCommand* CCommandStore::Get(unsigned number) const
{
    CAutoLock lock(m_lock);
    const auto found = m_commands.find(number);
    return found == m_commands.end() ? nullptr : found->second.get();
}

void CCommandStore::Remove(unsigned number)
{
    CAutoLock lock(m_lock);
    m_commands.erase(number);
}
