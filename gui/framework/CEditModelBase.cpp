#include "gui/framework/CEditModelBase.h"

void CEditModelBase::Attach(IUIController& controller, ITextResource& texts, IUnknown* dtm,
                            const std::wstring& invokeId)
{
    m_controller = &controller;
    m_texts = &texts;
    m_privateCommunication = com::Query<IPrivateActiveXCommunication>(dtm);
    m_services = com::Query<IDTMBaseServices>(dtm);
    m_invokeId = invokeId;
}

void CEditModelBase::Release()
{
    m_privateCommunication.Reset();
    m_services.Reset();
}
