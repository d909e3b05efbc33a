#include "dtm/documents/CFunctionBase.h"

#include <algorithm>

CFunctionBase::CFunctionBase(int id, std::vector<OperationPhase> phases) : m_id(id), m_phases(std::move(phases)) {}

bool CFunctionBase::IsEnabled(OperationPhase phase) const
{
    return phase == OperationPhase::NotSupported || m_phases.empty() || std::ranges::count(m_phases, phase) > 0;
}
