#include "dtm/device_model/services/CHARTIdentificationService.h"

#include "dtm/device_model/CBinaryData.h"
#include "dtm/hart/CAutoHARTAccessRelease.h"

namespace {

constexpr DWORD kAccessWaitMs = 10'000;
constexpr std::uint8_t kReadUniqueIdentifier = 0;
constexpr std::size_t kManufacturerByte = 1;
constexpr std::size_t kDeviceTypeByte = 2;

} // namespace

bool CHARTIdentificationService::Identify()
{
    try {
        CAutoHARTAccessRelease access(m_access, kAccessWaitMs);
        return access.IsAccessGranted() && IsExpectedIdentity(ReadIdentityResponse());
    } catch (...) {
        // Whatever went wrong, the device is not known to be ours; the caller tells the user.
        return false;
    }
}

std::wstring CHARTIdentificationService::ReadIdentityResponse()
{
    if (!m_access.IsConnected())
        m_access.Reconnect();
    HartResponseStatus status;
    return m_access.DataExchange(kReadUniqueIdentifier, {}, status);
}

bool CHARTIdentificationService::IsExpectedIdentity(const std::wstring& response) const
{
    CBinaryData data;
    data.SetFromString(response);
    return data.GetSize() > kDeviceTypeByte && data[kManufacturerByte] == m_manufacturerCode &&
           data[kDeviceTypeByte] == m_deviceTypeCode;
}
