/*
 * Refresh rebuilds the list from nothing: the container names the children, each gets bus
 * information of the requested category, and each then loads itself. The container services must
 * be set first.
 */
#include "dtm/documents/CLinkedDTMListImpl.h"

#include "dtm/documents/BusInformationFactory.h"
#include "dtm/documents/IContainerServices.h"
#include "dtm/runtime/CBaseException.h"

void CLinkedDTMListImpl::Refresh(const std::wstring& systemTag, const std::wstring& channelPath,
                                 const std::wstring& busCategory)
{
    if (!m_services)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    // Emptied before the container is asked, so a failure there does not leave children of an
    // earlier channel.
    Clear();

    std::vector<std::wstring> childTags;
    m_services->GetLinkedDTMs(systemTag, channelPath, childTags);
    for (const std::wstring& childTag : childTags) {
        // Created inside the loop because each child takes ownership of its own object.
        std::unique_ptr<CBusInformation> busInformation = CreateBusInformation(busCategory);
        if (!busInformation)
            throw CBaseException(Here(), ErrorCode::ProtocolNotSupported);
        CLinkedDTMImpl child(childTag, std::move(busInformation), *m_services);
        if (child.Load())
            m_children.push_back(std::move(child));
    }
}

// The reference is good only until the next Refresh or Clear, which destroys the children.
CLinkedDTMImpl& CLinkedDTMListImpl::GetAt(int index)
{
    if (index < 0 || index >= GetCount())
        throw CBaseException(Here(), ErrorCode::InvalidIndex);
    return m_children[index];
}
