#include "gui/pages/alarms/CReportedFlags.h"

namespace {

bool IsStatusByte(ParameterId id)
{
    return id >= Param::StartUpStatus && id <= Param::RawStatus31;
}

std::wstring Mark(bool on)
{
    return on ? L"X" : L"";
}

} // namespace

void CReportedFlags::Take(ParameterId byte)
{
    m_bytes[byte] = m_support.GetBitEnumValue(byte);
}

void CReportedFlags::TakeStatus(std::span<const Flag> flags)
{
    for (const Flag& flag : flags)
        Take(flag.status);
}

void CReportedFlags::TakeMasks(std::span<const Flag> flags)
{
    for (const Flag& flag : flags) {
        if (IsStatusByte(flag.status))
            Take(MaskOf(flag.status));
    }
}

std::wstring CReportedFlags::SetMark(ParameterId byte, std::uint8_t bits) const
{
    const auto reported = m_bytes.find(byte);
    return Mark(reported != m_bytes.end() && (reported->second & bits) != 0);
}

std::wstring CReportedFlags::MaskedMark(ParameterId status, std::uint8_t bits) const
{
    const auto reported = m_bytes.find(MaskOf(status));
    return Mark(reported != m_bytes.end() && (reported->second & bits) != bits);
}
