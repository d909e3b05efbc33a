#include "dtm/device_model/services/CHARTIdentificationService.h"

#include "dtm/device_model/CBinaryData.h"
#include "dtm/hart/CAutoHARTAccessRelease.h"

namespace {

constexpr DWORD kAccessWaitMs = 10'000;
constexpr std::uint8_t kReadUniqueIdentifier = 0;
constexpr std::size_t kManufacturerByte = 1;
constexpr std::size_t kDeviceTypeByte = 2;

} // namespace

IdentityAnswer CHARTIdentificationService::Ask()
{
    std::wstring response;
    HartResponseStatus status;
    try {
        CAutoHARTAccessRelease access(m_access, kAccessWaitMs);
        if (!access.IsAccessGranted())
            return IdentityAnswer::NoAnswer;
        response = ReadIdentityResponse(status);
    } catch (...) {
        // No connection, a refused or failed exchange, or no answer in time: the device has not been heard.
        return IdentityAnswer::NoAnswer;
    }
    // A device that got the request garbled says so instead of answering it.
    if (status.kind == HartResponseStatus::Kind::CommunicationStatus)
        return IdentityAnswer::NoAnswer;
    try {
        return IsExpectedIdentity(response) ? IdentityAnswer::Expected : IdentityAnswer::Other;
    } catch (...) {
        // An answer that cannot be read is not the positioner's.
        return IdentityAnswer::Other;
    }
}

std::wstring CHARTIdentificationService::ReadIdentityResponse(HartResponseStatus& status)
{
    if (!m_access.IsConnected())
        m_access.Reconnect();
    return m_access.DataExchange(kReadUniqueIdentifier, {}, status);
}

bool CHARTIdentificationService::IsExpectedIdentity(const std::wstring& response) const
{
    CBinaryData data;
    data.SetFromString(response);
    return data.GetSize() > kDeviceTypeByte && data[kManufacturerByte] == m_manufacturerCode &&
           data[kDeviceTypeByte] == m_deviceTypeCode;
}
