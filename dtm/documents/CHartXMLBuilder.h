// Writes the DTM's requests to the frame's HART channel.
#pragma once

#include "dtm/documents/SchemaVersion.h"

#include <cstdint>

class CHartXMLBuilder {
public:
    void SetSchemaVersion(const SchemaVersion& version) { m_version = version; }

    // The system tag is only written for a channel of schema version 1.2.1 or later.
    std::wstring BuildConnectRequest(const std::wstring& tag, std::uint8_t slaveAddress,
                                     const std::wstring& systemTag) const;
    // The data are hexadecimal text.
    std::wstring BuildDataExchangeRequest(std::uint8_t command, const std::wstring& communicationReference,
                                          const std::wstring& data) const;

private:
    SchemaVersion m_version;
};
