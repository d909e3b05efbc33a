// The children of a DTM in the frame's topology.
#pragma once

#include "dtm/documents/CLinkedDTMImpl.h"

#include <vector>

class CLinkedDTMListImpl {
public:
    void SetContainerServices(IContainerServices* services) { m_services = services; }

    // Lists the children on that channel of that DTM; one that cannot be read is left out.
    void Refresh(const std::wstring& systemTag, const std::wstring& channelPath, const std::wstring& busCategory);
    void Clear() { m_children.clear(); }

    int GetCount() const { return static_cast<int>(m_children.size()); }
    CLinkedDTMImpl& GetAt(int index);

private:
    IContainerServices* m_services = nullptr;
    std::vector<CLinkedDTMImpl> m_children;
};
