// What a DTM knows of one of its children in the frame's topology.
#pragma once

#include "dtm/documents/CBusInformation.h"

class IContainerServices;

class CLinkedDTMImpl {
public:
    CLinkedDTMImpl(std::wstring systemTag, std::unique_ptr<CBusInformation> busInformation,
                   IContainerServices& services);

    // Reads the child's parameter document. A failure is traced and answers false.
    bool Load();

    std::wstring GetBusInformation() const { return m_busInformation->ToXMLText(); }
    // Writes it into the child, then reads the child again.
    void SetBusInformation(const std::wstring& text);
    const std::wstring& GetTag() const { return m_tag; }
    const std::wstring& GetDeviceTypeName() const { return m_deviceTypeName; }

private:
    IContainerServices* m_services;
    std::wstring m_systemTag;
    std::unique_ptr<CBusInformation> m_busInformation;
    std::wstring m_tag;
    std::wstring m_deviceTypeName;
};
