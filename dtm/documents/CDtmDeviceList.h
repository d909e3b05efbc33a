// The device list with which the frame asks a channel to set the addresses of its children.
#pragma once

#include "common/xml/Document.h"
#include "dtm/documents/CDtmDevice.h"

class CDtmDeviceList {
public:
    // A failed load leaves the list empty.
    void LoadXML(const std::wstring& text);
    std::wstring GetXML() const;

    const std::vector<CDtmDevice>& GetDevices() const { return m_devices; }
    void AddDtmDevice(CDtmDevice device);
    void Clear();

private:
    xml::Document m_document;
    std::vector<CDtmDevice> m_devices;
};
