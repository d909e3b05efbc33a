// The address and configuration of a device on a master-slave bus.
#pragma once

#include "dtm/documents/CBusInformation.h"

class CMasterSlaveBusInfo : public CBusInformation {
public:
    void Parse(const std::wstring& text) override;
    std::wstring ToXMLText() const override;
    bool IsEqual(const CBusInformation* other) const override;
    std::unique_ptr<CBusInformation> Clone() const override;

private:
    std::wstring m_busAddress;
    std::wstring m_configurationPart;
    Access m_access;
};
