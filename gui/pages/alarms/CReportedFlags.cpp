#include "gui/pages/alarms/CReportedFlags.h"

#include <algorithm>
#include <set>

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

// Each byte once: every one is a call into the DTM, on every poll.
void CReportedFlags::TakeStatus(std::span<const Flag> flags)
{
    std::set<ParameterId> bytes;
    for (const Flag& flag : flags)
        bytes.insert(flag.status);
    std::ranges::for_each(bytes, [this](ParameterId byte) { Take(byte); });
}

void CReportedFlags::TakeMasks(std::span<const Flag> flags)
{
    std::set<ParameterId> bytes;
    for (const Flag& flag : flags) {
        if (IsStatusByte(flag.status))
            bytes.insert(MaskOf(flag.status));
    }
    std::ranges::for_each(bytes, [this](ParameterId byte) { Take(byte); });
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
