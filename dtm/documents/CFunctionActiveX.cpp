#include "dtm/documents/CFunctionActiveX.h"

#include "dtm/documents/CUIManager.h"
#include "dtm/documents/IDTMNotification.h"

CFunctionActiveX::CFunctionActiveX(int id, std::wstring progId, CUIManager& uiManager)
    : CFunctionBase(id), m_progId(std::move(progId)), m_uiManager(uiManager)
{
}

bool CFunctionActiveX::IsEnabled(OperationPhase phase) const
{
    return CFunctionBase::IsEnabled(phase) && !m_uiManager.IsControlRegistered(m_progId);
}

void CFunctionActiveX::Execute(const std::wstring& invokeId, IDTMNotification& sink)
{
    sink.SignalFunctionFinished(invokeId, m_uiManager.OpenUserInterface(*this));
}
