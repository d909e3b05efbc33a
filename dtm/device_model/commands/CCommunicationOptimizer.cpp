#include "dtm/device_model/commands/CCommunicationOptimizer.h"

#include "dtm/device_model/commands/CCommandAssembler.h"
#include "dtm/device_model/commands/CCommandSelector.h"
#include "dtm/runtime/CAutoLock.h"

CCommunicationOptimizer::CCommunicationOptimizer(const CCommandSelector& selector, const CCommandAssembler& assembler)
    : m_selector(selector), m_assembler(assembler)
{
}

void CCommunicationOptimizer::Remove(ParameterId id)
{
    CAutoLock lock(m_lock);
    m_marked.erase(id);
}

void CCommunicationOptimizer::Add(ParameterId id)
{
    CAutoLock lock(m_lock);
    m_marked.insert(id);
}

bool CCommunicationOptimizer::MarkCommandOf(ParameterId id)
{
    const std::vector<ParameterId> delivered = DeliveredWith(id);
    CAutoLock lock(m_lock);
    const std::size_t before = m_marked.size();
    m_marked.insert(delivered.begin(), delivered.end());
    return m_marked.size() > before;
}

void CCommunicationOptimizer::Clear()
{
    CAutoLock lock(m_lock);
    m_marked.clear();
}

void CCommunicationOptimizer::UnmarkCommandOf(ParameterId id)
{
    for (const ParameterId delivered : DeliveredWith(id))
        Remove(delivered);
}

bool CCommunicationOptimizer::IsMarked(ParameterId id) const
{
    CAutoLock lock(m_lock);
    return m_marked.contains(id);
}

std::vector<ParameterId> CCommunicationOptimizer::DeliveredWith(ParameterId id) const
{
    const auto identifier = m_selector.FindIdentifier(id, CommandDirection::Read);
    const CCommand* command = identifier ? m_assembler.GetCommand(identifier->number) : nullptr;
    if (!command)
        return {};

    std::vector<ParameterId> delivered;
    for (const CTransactionItem& item : command->GetTransaction(identifier->transaction).GetResponseItems())
        if (item.kind == ETransactionItemKind::Parameter)
            delivered.push_back(item.parameter);
    return delivered;
}
