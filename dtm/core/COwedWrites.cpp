#include "dtm/core/COwedWrites.h"

#include "dtm/core/CDeviceModes.h"
#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CBaseException.h"

#include <algorithm>

namespace {

CommandRequest SendingOf(const OwedWrite& write)
{
    return {.kind = CommandRequest::Kind::OwedWrite, .text = write.List(), .memory = Memory::Diagnosis};
}

bool Overlaps(const OwedWrite& one, const OwedWrite& other)
{
    return std::ranges::any_of(one.values, [&](const OwedWrite::Value& value) { return other.Holds(value.id); });
}

} // namespace

std::vector<CommandRequest> COwedWrites::Hand(std::vector<OwedWrite> writes)
{
    // A write may end one of the DTM's modes once it is taken, and start none.
    for (const OwedWrite& write : writes) {
        if (!write.modeKey.empty() && !CDeviceModes::IsModeEnd(write.modeKey, write.modeValue))
            throw CBaseException(Here(), ErrorCode::InvalidArgument, write.modeKey + L" " + write.modeValue);
    }
    CAutoLock lock(m_lock);
    std::vector<CommandRequest> requests;
    for (OwedWrite& write : writes) {
        std::erase_if(m_kept, [&](const Kept& kept) { return Overlaps(kept.write, write); });
        m_kept.push_back({std::move(write), true});
        requests.push_back(SendingOf(m_kept.back().write));
    }
    return requests;
}

std::vector<OwedWrite> COwedWrites::TakeAll()
{
    CAutoLock lock(m_lock);
    std::vector<OwedWrite> writes;
    for (Kept& kept : std::exchange(m_kept, {}))
        writes.push_back(std::move(kept.write));
    return writes;
}

std::vector<CommandRequest> COwedWrites::SendAgain()
{
    CAutoLock lock(m_lock);
    std::vector<CommandRequest> requests;
    for (Kept& kept : m_kept) {
        if (!std::exchange(kept.queued, true))
            requests.push_back(SendingOf(kept.write));
    }
    return requests;
}

std::vector<CommandRequest> COwedWrites::TakeForRelease()
{
    CAutoLock lock(m_lock);
    std::erase_if(m_kept, [](const Kept& kept) { return !kept.write.modeKey.empty(); });
    std::vector<CommandRequest> requests;
    for (Kept& kept : m_kept) {
        kept.queued = true;
        requests.push_back(SendingOf(kept.write));
    }
    return requests;
}

void COwedWrites::OnSent(const CommandRequest& request, bool taken)
{
    CAutoLock lock(m_lock);
    // A write handed back to a user interface meanwhile is that interface's to settle.
    const auto kept =
        std::ranges::find_if(m_kept, [&](const Kept& each) { return SendingOf(each.write).text == request.text; });
    if (kept == m_kept.end())
        return;
    kept->queued = false;
    if (!taken)
        return;
    EndMode(kept->write);
    m_kept.erase(kept);
}

void COwedWrites::OnUserWrite(const std::vector<OwedWrite::Value>& written)
{
    CAutoLock lock(m_lock);
    std::erase_if(m_kept, [&](const Kept& kept) {
        const bool overridden = std::ranges::any_of(kept.write.values, [&](const OwedWrite::Value& normal) {
            return std::ranges::any_of(written, [&](const OwedWrite::Value& value) {
                return value.id == normal.id &&
                       (value.value.empty() || !OwedWrite::IsSameNumber(value.value, normal.value));
            });
        });
        if (overridden)
            EndMode(kept.write);
        return overridden;
    });
}

void COwedWrites::EndMode(const OwedWrite& write)
{
    if (!write.modeKey.empty())
        m_modes.Record(write.modeKey, write.modeValue);
}
