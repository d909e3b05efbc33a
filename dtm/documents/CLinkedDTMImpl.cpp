/*
 * Reading and writing both go through a short-lived proxy made from the child's system tag. What
 * is held here is a copy of the child's own data, so a write goes to the child first and the copy
 * is refreshed by Load.
 */
#include "dtm/documents/CLinkedDTMImpl.h"

#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/CDTMProxy.h"
#include "dtm/runtime/CatchRule.h"

CLinkedDTMImpl::CLinkedDTMImpl(std::wstring systemTag, std::unique_ptr<CBusInformation> busInformation,
                               IContainerServices& services)
    : m_services(&services), m_systemTag(std::move(systemTag)), m_busInformation(std::move(busInformation))
{
}

bool CLinkedDTMImpl::Load()
{
    // The members are filled one after another, so after a false answer some may already hold new
    // values.
    return TraceFailures({}, [this] {
        CDTMProxy child(*m_services, m_systemTag);
        CDTMParameterDocumentImpl parameters;
        child.GetBusInformation(parameters);
        m_tag = parameters.GetDocument().TextAt(L"//DtmDevice/@fdt:tag");
        m_deviceTypeName = parameters.GetDocument().TextAt(L"//fdt:DtmDeviceType/fdt:VersionInformation/@name");
        parameters.GetBusInformation(*m_busInformation);
    });
}

void CLinkedDTMImpl::SetBusInformation(const std::wstring& text)
{
    CDTMProxy child(*m_services, m_systemTag);
    // The clone supplies the right protocol type, and if Parse throws, neither the child nor the
    // held information has been touched.
    const std::unique_ptr<CBusInformation> wanted = m_busInformation->Clone();
    wanted->Parse(text);
    child.SetBusInformation(*wanted);
    Load();
}
