#include "dtm/device_model/services/CHARTIdentificationService.h"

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
    // Only the identity bytes say which device answered. A device that answers without them, busy or with a delayed
    // response, or whose answer comes cut short or cannot be read, has not told who it is: the next request asks again.
    std::optional<CBinaryData> identity = ReadIdentityBytes(response);
    if (!identity)
        return IdentityAnswer::NoAnswer;
    return IsExpectedIdentity(*identity) ? IdentityAnswer::Expected : IdentityAnswer::Other;
}

std::wstring CHARTIdentificationService::ReadIdentityResponse(HartResponseStatus& status)
{
    if (!m_access.IsConnected())
        m_access.Reconnect();
    return m_access.DataExchange(kReadUniqueIdentifier, {}, status);
}

std::optional<CBinaryData> CHARTIdentificationService::ReadIdentityBytes(const std::wstring& response)
{
    CBinaryData data;
    try {
        data.SetFromString(response);
    } catch (...) {
        return std::nullopt;
    }
    if (data.GetSize() <= kDeviceTypeByte)
        return std::nullopt;
    return data;
}

bool CHARTIdentificationService::IsExpectedIdentity(CBinaryData& identity) const
{
    return identity[kManufacturerByte] == m_manufacturerCode && identity[kDeviceTypeByte] == m_deviceTypeCode;
}
