#include "dtm/core/COwedWrites.h"

#include "dtm/core/CDeviceModes.h"
#include "dtm/core/CRequestQueue.h"
#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CBaseException.h"

#include <algorithm>

namespace {

bool Overlaps(const OwedWrite& one, const OwedWrite& other)
{
    return std::ranges::any_of(one.values, [&](const OwedWrite::Value& value) { return other.Holds(value.id); });
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value)
{
    return std::ranges::find(range, value) != std::ranges::end(range);
}

} // namespace

std::vector<COwedWrites::Entry>::iterator COwedWrites::Keep(OwedWrite write)
{
    write.id = ++m_lastId;
    write.onItsWay = false;
    const unsigned starts = write.modeKey.empty() ? 0 : m_modes.Starts(write.modeKey);
    m_kept.push_back({.write = std::move(write), .starts = starts});
    return std::prev(m_kept.end());
}

CommandRequest COwedWrites::NewSending(Entry& kept)
{
    kept.sendings.push_back(++m_lastSerial);
    return {.kind = CommandRequest::Kind::OwedWrite,
            .text = kept.write.List(),
            .memory = Memory::Diagnosis,
            .serial = kept.sendings.back()};
}

std::vector<CommandRequest> COwedWrites::Hand(std::vector<OwedWrite> writes)
{
    // A write may end one of the DTM's modes once it is taken, and start none.
    for (const OwedWrite& write : writes) {
        if (!write.modeKey.empty() && !CDeviceModes::IsModeEnd(write.modeKey, write.modeValue))
            throw CBaseException(Here(), ErrorCode::InvalidArgument, write.modeKey + L" " + write.modeValue);
    }
    std::vector<CommandRequest> requests;
    {
        CAutoLock lock(m_lock);
        for (OwedWrite& write : writes) {
            // The user has heard of a write that this one replaces, and so of this one.
            std::erase_if(m_kept, [&](const Entry& kept) {
                const bool replaced = Overlaps(kept.write, write);
                write.told = write.told || (replaced && kept.write.told);
                return replaced;
            });
            requests.push_back(NewSending(*Keep(std::move(write))));
        }
    }
    Notify();
    return requests;
}

std::vector<OwedWrite> COwedWrites::Kept() const
{
    CAutoLock lock(m_lock);
    std::vector<OwedWrite> owed;
    for (const Entry& kept : m_kept) {
        if (!kept.waitsOn.empty())
            continue;
        owed.push_back(kept.write);
        owed.back().onItsWay = !kept.sendings.empty();
    }
    return owed;
}

bool COwedWrites::TakeBack(ParameterId parameter)
{
    bool taken = false;
    {
        CAutoLock lock(m_lock);
        taken = std::erase_if(m_kept, [&](const Entry& kept) { return kept.write.Holds(parameter); }) > 0;
    }
    if (taken)
        Notify();
    return taken;
}

std::vector<ParameterId> COwedWrites::Parameters() const
{
    CAutoLock lock(m_lock);
    std::vector<ParameterId> parameters;
    for (const Entry& kept : m_kept) {
        for (const OwedWrite::Value& value : kept.write.values)
            parameters.push_back(value.id);
    }
    return parameters;
}

bool COwedWrites::Tell(std::uint32_t id)
{
    CAutoLock lock(m_lock);
    const auto kept = std::ranges::find_if(m_kept, [&](const Entry& each) { return each.write.id == id; });
    return kept != m_kept.end() && !std::exchange(kept->write.told, true);
}

std::vector<CommandRequest> COwedWrites::Send(bool evenOnItsWay)
{
    std::vector<CommandRequest> requests;
    {
        CAutoLock lock(m_lock);
        for (Entry& kept : m_kept) {
            if (kept.waitsOn.empty() && (evenOnItsWay || kept.sendings.empty()))
                requests.push_back(NewSending(kept));
        }
    }
    if (!requests.empty())
        Notify();
    return requests;
}

std::vector<CommandRequest> COwedWrites::SendAgain()
{
    return Send(false);
}

std::vector<CommandRequest> COwedWrites::SendOnNewConnection()
{
    return Send(true);
}

std::vector<CommandRequest> COwedWrites::SendForMode(OwedWrite modeOwes)
{
    std::vector<CommandRequest> requests;
    {
        CAutoLock lock(m_lock);
        // An owed write that ends the mode puts the positioner back from it as well, as the mode is now.
        auto kept = std::ranges::find_if(m_kept, [&](const Entry& each) {
            return each.write.modeKey == modeOwes.modeKey && each.write.modeValue == modeOwes.modeValue;
        });
        if (kept != m_kept.end())
            kept->starts = m_modes.Starts(modeOwes.modeKey);
        else if (std::ranges::none_of(m_kept, [&](const Entry& each) { return Overlaps(each.write, modeOwes); }))
            kept = Keep(std::move(modeOwes));
        if (kept != m_kept.end() && kept->waitsOn.empty() && kept->sendings.empty())
            requests.push_back(NewSending(*kept));
    }
    Notify();
    return requests;
}

std::uint64_t COwedWrites::OnUserWrite(const std::vector<OwedWrite::Value>& gives)
{
    std::uint64_t serial = 0;
    {
        CAutoLock lock(m_lock);
        UserWrite user{.serial = m_lastSerial + 1};
        for (Entry& kept : m_kept) {
            bool given = false;
            for (const OwedWrite::Value& value : gives) {
                if (kept.write.Holds(value.id)) {
                    user.gives.push_back(value.id);
                    given = true;
                }
            }
            if (given)
                kept.waitsOn.push_back(user.serial);
        }
        if (user.gives.empty())
            return 0;
        serial = ++m_lastSerial;
        m_userWrites.push_back(std::move(user));
    }
    Notify();
    return serial;
}

void COwedWrites::OnUserWriteEnded(std::uint64_t serial, bool taken)
{
    if (serial == 0)
        return;
    std::vector<ParameterId> gives;
    if (taken) {
        CAutoLock lock(m_lock);
        if (const auto user = std::ranges::find(m_userWrites, serial, &UserWrite::serial); user != m_userWrites.end())
            gives = user->gives;
    }
    OnUserWriteEnded(serial, gives);
}

void COwedWrites::OnUserWriteEnded(std::uint64_t serial, const std::vector<ParameterId>& taken)
{
    if (serial == 0)
        return;
    {
        CAutoLock lock(m_lock);
        const auto user = std::ranges::find(m_userWrites, serial, &UserWrite::serial);
        if (user == m_userWrites.end())
            return;
        m_userWrites.erase(user);

        for (auto kept = m_kept.begin(); kept != m_kept.end();) {
            const bool waited = std::erase(kept->waitsOn, serial) > 0;
            if (waited && std::ranges::any_of(taken, [&](ParameterId id) { return kept->write.Holds(id); })) {
                Settle(kept);
                kept = m_kept.erase(kept);
            } else {
                ++kept;
            }
        }
    }
    Notify();
}

std::optional<std::wstring> COwedWrites::Begin(const CommandRequest& sending) const
{
    CAutoLock lock(m_lock);
    const auto kept =
        std::ranges::find_if(m_kept, [&](const Entry& each) { return Contains(each.sendings, sending.serial); });
    if (kept == m_kept.end() || !kept->waitsOn.empty())
        return std::nullopt;
    return kept->write.List();
}

void COwedWrites::OnSent(const CommandRequest& sending, bool taken)
{
    {
        CAutoLock lock(m_lock);
        const auto kept =
            std::ranges::find_if(m_kept, [&](const Entry& each) { return Contains(each.sendings, sending.serial); });
        if (kept == m_kept.end())
            return;
        std::erase(kept->sendings, sending.serial);
        if (taken) {
            Settle(kept);
            m_kept.erase(kept);
        }
    }
    Notify();
}

bool COwedWrites::Queue(CRequestQueue& queue, const std::vector<CommandRequest>& sendings)
{
    bool queued = true;
    for (const CommandRequest& sending : sendings) {
        if (!queue.Push(sending)) {
            OnSent(sending, false);
            queued = false;
        }
    }
    return queued;
}

// The mode ends as the page would have ended it, unless a newer start of it has come since the write was handed.
void COwedWrites::Settle(std::vector<Entry>::iterator kept)
{
    if (!kept->write.modeKey.empty())
        m_modes.RecordEnd(kept->write.modeKey, kept->write.modeValue, kept->starts);
}

void COwedWrites::Notify() const
{
    if (m_changed)
        m_changed();
}
