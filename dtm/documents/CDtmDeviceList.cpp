#include "dtm/documents/CDtmDeviceList.h"

#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CXMLLoader.h"

void CDtmDeviceList::LoadXML(const std::wstring& text)
{
    Clear();
    m_document = GetXMLLoader().LoadFromString(text);
    for (const wchar_t* path : {L"/FDT/DeviceList/Device", L"/devList:FDT/devList:DeviceList/devList:Device"}) {
        for (const xml::Node& element : m_document.SelectAll(path))
            AddDtmDevice(CDtmDevice(element));
    }
}

std::wstring CDtmDeviceList::GetXML() const
{
    if (!m_document)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    return m_document.Xml();
}

void CDtmDeviceList::AddDtmDevice(CDtmDevice device)
{
    if (!device.GetNode())
        throw CBaseException(Here(), ErrorCode::InvalidArgument);
    m_devices.push_back(std::move(device));
}

void CDtmDeviceList::Clear()
{
    m_devices.clear();
    m_document = {};
}
