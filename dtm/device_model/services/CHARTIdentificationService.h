// Recognises the positioner by the manufacturer and device type codes in its answer to HART command 0.
#pragma once

#include "dtm/device_model/IIdentificationService.h"

#include "dtm/device_model/CBinaryData.h"
#include "dtm/runtime/HartResponseStatus.h"

#include <cstdint>
#include <optional>
#include <string>

class CHartAccessSynchron;

class CHARTIdentificationService : public IIdentificationService {
public:
    CHARTIdentificationService(CHartAccessSynchron& access, std::uint8_t manufacturerCode, std::uint8_t deviceTypeCode)
        : m_access(access), m_manufacturerCode(manufacturerCode), m_deviceTypeCode(deviceTypeCode)
    {
    }

    bool Identify() override { return Ask() == IdentityAnswer::Expected; }
    IdentityAnswer Ask() override;

private:
    std::wstring ReadIdentityResponse(HartResponseStatus& status);
    /// The data bytes of an answer that holds the manufacturer and device type codes; none for any other.
    static std::optional<CBinaryData> ReadIdentityBytes(const std::wstring& response);
    bool IsExpectedIdentity(CBinaryData& identity) const;

    CHartAccessSynchron& m_access;
    std::uint8_t m_manufacturerCode;
    std::uint8_t m_deviceTypeCode;
};
