#include "dtm/core/COwedWrites.h"

#include "common/OwedWriteKind.h"
#include "dtm/core/CDeviceModes.h"
#include "dtm/core/CRequestQueue.h"
#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CBaseException.h"

#include <algorithm>
#include <iterator>

namespace {

bool Overlaps(const OwedWrite& one, const OwedWrite& other)
{
    return std::ranges::any_of(one.values, [&](const OwedWrite::Value& value) { return other.Holds(value.id); });
}

/// What a sending of the write carries for the queue's order: every parameter of the kinds that the write is of. A
/// write of fewer (a mode's put-back without what the user has set since) may be handed again in full in its place,
/// and takes its sending over, which then still carries all that it writes.
std::shared_ptr<const RequestValues> SentBy(const OwedWrite& write)
{
    std::vector<ParameterId> sends;
    for (const OwedWrite::Value& value : write.values)
        sends.push_back(value.id);
    for (const OwedWriteKind& kind : OwedWriteKind::All()) {
        if (std::ranges::any_of(kind.parameters,
                                [&](const OwedWriteKind::Parameter& each) { return write.Holds(each.id); }))
            std::ranges::transform(kind.parameters, std::back_inserter(sends), &OwedWriteKind::Parameter::id);
    }
    return RequestValues::Of(std::move(sends));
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

std::vector<COwedWrites::Entry>::iterator COwedWrites::Find(std::uint64_t sending)
{
    return std::ranges::find_if(m_kept, [&](const Entry& each) { return each.Carries(sending); });
}

std::vector<COwedWrites::Entry>::const_iterator COwedWrites::Find(std::uint64_t sending) const
{
    return std::ranges::find_if(m_kept, [&](const Entry& each) { return each.Carries(sending); });
}

bool COwedWrites::Carries(const CommandRequest& sending) const
{
    CAutoLock lock(m_lock);
    return IsOwedWrite(sending) && Find(sending.serial) != m_kept.end();
}

void COwedWrites::OnParked(const CommandRequest& sending)
{
    {
        CAutoLock lock(m_lock);
        const auto kept = Find(sending.serial);
        if (kept == m_kept.end() || kept->queued != sending.serial)
            return;
        // It waits for the verdict now, not for its time: a user's write asked from now on is queued behind it.
        kept->waits = Waits::Turn;
    }
    Notify();
}

std::optional<CommandRequest> COwedWrites::NewSending(Entry& kept, Start start)
{
    if (start == Start::Afresh)
        kept.RestNoMore();
    // A write that goes out again, as a connection on which the positioner answers sends it, goes at once with tries
    // of its own, in the place of the sending that waited for its next try, which then finds it no longer its own.
    if (kept.queued != 0 && kept.waits != Waits::Time)
        return std::nullopt;
    const std::uint64_t replaces = kept.queued;
    kept.waits = Waits::Turn;
    kept.tries.inARow = 0;
    kept.queued = ++m_lastSerial;
    return CommandRequest{.kind = CommandRequest::Kind::OwedWrite,
                          .text = kept.write.List(),
                          .memory = Memory::Diagnosis,
                          .serial = kept.queued,
                          .replaces = replaces,
                          .values = SentBy(kept.write)};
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
            // A page left after the positioner has taken the end of its run, as a release puts it back while the page
            // is shown, owes nothing of that run.
            if (!write.modeKey.empty() && m_modes.IsEndTaken(write.modeKey))
                continue;
            // The user has heard of a write that this one replaces, and so of this one; a sending of the older one
            // that has not begun writes this one, so that the same write handed again and again piles nothing up.
            // What a user's write on its way chooses of the older one, it chooses of this one too.
            std::uint64_t queued = 0;
            Waits waits = Waits::Turn;
            std::vector<std::uint64_t> settledBy;
            std::erase_if(m_kept, [&](const Entry& kept) {
                if (!Overlaps(kept.write, write))
                    return false;
                write.told = write.told || kept.write.told;
                if (queued == 0) {
                    queued = kept.queued;
                    waits = kept.waits;
                }
                for (const std::uint64_t user : kept.settledBy) {
                    if (!Contains(settledBy, user))
                        settledBy.push_back(user);
                }
                return true;
            });
            Entry& kept = *Keep(std::move(write));
            kept.queued = queued;
            kept.waits = waits;
            kept.settledBy = std::move(settledBy);
            // The sending that it takes over, also one that waits for its next try, goes for it. A new one goes behind
            // whatever waits, so that at its turn the user's writes asked before it have settled what they chose.
            if (kept.queued == 0) {
                if (std::optional<CommandRequest> sending = NewSending(kept))
                    requests.push_back(std::move(*sending));
            }
        }
    }
    Notify();
    return requests;
}

std::vector<OwedWrite> COwedWrites::Kept() const
{
    const std::vector<std::uint64_t> parked = WaitingForDevice();
    CAutoLock lock(m_lock);
    std::vector<OwedWrite> owed;
    for (const Entry& kept : m_kept) {
        owed.push_back(kept.write);
        owed.back().onItsWay = kept.IsUnderTries(parked);
        owed.back().waits = !kept.settledBy.empty();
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

std::vector<OwedWrite> COwedWrites::TellAll()
{
    const std::vector<std::uint64_t> parked = WaitingForDevice();
    CAutoLock lock(m_lock);
    if (std::ranges::any_of(m_kept, [&](const Entry& kept) { return kept.IsUnderTries(parked); }))
        return {};
    std::vector<OwedWrite> told;
    for (Entry& kept : m_kept) {
        OwedWrite write = kept.write;
        write.onItsWay = kept.IsUnderTries(parked);
        write.waits = !kept.settledBy.empty();
        if (write.AwaitsTelling()) {
            kept.write.told = true;
            told.push_back(std::move(write));
        }
    }
    return told;
}

void COwedWrites::Untell(const std::vector<OwedWrite>& writes)
{
    {
        CAutoLock lock(m_lock);
        for (Entry& kept : m_kept) {
            if (std::ranges::find(writes, kept.write.id, &OwedWrite::id) != writes.end())
                kept.write.told = false;
        }
    }
    Notify();
}

std::vector<CommandRequest> COwedWrites::Send(Start start)
{
    std::vector<CommandRequest> requests;
    {
        CAutoLock lock(m_lock);
        // A connection that ended with no try of what is owed breaking it, as a line that was cut and holds again,
        // says nothing of how the line takes a write: what rests has its wakes anew.
        const bool lineChanged = start == Start::OnNewConnection && !std::exchange(m_brokeUnderTry, false);
        for (Entry& kept : m_kept) {
            if (start == Start::OnNewConnection && kept.tries.Rest()) {
                if (lineChanged)
                    kept.tries.wakes = 0;
                kept.tries.awaitsAnswer = kept.tries.wakes < kMostWakes;
                continue;
            }
            if (start == Start::Afresh && kept.IsOnItsWay())
                continue;
            if (std::optional<CommandRequest> sending = NewSending(kept, start))
                requests.push_back(std::move(*sending));
        }
    }
    if (!requests.empty())
        Notify();
    return requests;
}

std::vector<CommandRequest> COwedWrites::SendAgain()
{
    return Send(Start::Afresh);
}

std::vector<CommandRequest> COwedWrites::SendOnNewConnection()
{
    return Send(Start::OnNewConnection);
}

std::vector<CommandRequest> COwedWrites::OnAnswered()
{
    std::vector<CommandRequest> requests;
    {
        CAutoLock lock(m_lock);
        for (Entry& kept : m_kept) {
            // A sending that waits for the DTM's own next try gives way: the positioner answers now.
            if (!kept.tries.awaitsAnswer || !kept.tries.Rest() || (kept.IsOnItsWay() && !kept.WaitsForItsTime()))
                continue;
            // One try: should this connection break under it too, it rests again.
            kept.tries.awaitsAnswer = false;
            ++kept.tries.wakes;
            kept.tries.broken = kMostTries - 1;
            if (std::optional<CommandRequest> sending = NewSending(kept, Start::OnNewConnection))
                requests.push_back(std::move(*sending));
        }
    }
    if (!requests.empty())
        Notify();
    return requests;
}

void COwedWrites::OnNewChannel()
{
    CAutoLock lock(m_lock);
    for (Entry& kept : m_kept)
        kept.RestNoMore();
}

std::vector<CommandRequest> COwedWrites::SendForMode(OwedWrite modeOwes, const std::vector<std::uint64_t>& settledBy)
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
        if (kept != m_kept.end()) {
            for (const std::uint64_t user : settledBy) {
                if (std::ranges::find(m_userWrites, user, &UserWrite::serial) != m_userWrites.end() &&
                    !Contains(kept->settledBy, user))
                    kept->settledBy.push_back(user);
            }
        }
        if (kept != m_kept.end() && !kept->IsOnItsWay())
            requests.push_back(*NewSending(*kept));
    }
    Notify();
    return requests;
}

std::uint64_t COwedWrites::OnUserWrite(const std::vector<OwedWrite::Value>& gives,
                                       std::vector<CWrittenValues::Choice> chosen)
{
    std::uint64_t serial = 0;
    {
        CAutoLock lock(m_lock);
        const std::uint64_t user = m_lastSerial + 1;
        // What a mode's put-back would write at a release goes by the same rule as what is owed.
        bool concerned = m_modes.OnUserWrite(user, CWrittenValues::Parameters(gives));
        for (Entry& kept : m_kept) {
            // Its sending shares a value with the user's write, so the queue keeps them in the order asked: one that
            // waits in it goes first, also one that waits for its next try, and one queued later goes after it.
            if (std::ranges::any_of(gives, [&](const OwedWrite::Value& value) { return kept.write.Holds(value.id); })) {
                kept.settledBy.push_back(user);
                concerned = true;
            }
        }
        if (!concerned)
            return 0;
        serial = ++m_lastSerial;
        m_userWrites.push_back({.serial = serial, .chosen = std::move(chosen)});
    }
    Notify();
    return serial;
}

std::vector<CommandRequest> COwedWrites::OnUserWriteEnded(std::uint64_t serial, bool taken)
{
    if (serial == 0)
        return {};
    std::vector<ParameterId> all;
    if (taken) {
        CAutoLock lock(m_lock);
        if (const auto user = std::ranges::find(m_userWrites, serial, &UserWrite::serial); user != m_userWrites.end())
            std::ranges::transform(user->chosen, std::back_inserter(all), &CWrittenValues::Choice::takenWith);
    }
    return OnUserWriteEnded(serial, all);
}

std::vector<CommandRequest> COwedWrites::OnUserWriteEnded(std::uint64_t serial, const std::vector<ParameterId>& taken)
{
    if (serial == 0)
        return {};
    std::vector<CommandRequest> requests;
    {
        CAutoLock lock(m_lock);
        const auto user = std::ranges::find(m_userWrites, serial, &UserWrite::serial);
        if (user == m_userWrites.end())
            return {};
        std::vector<ParameterId> users;
        for (const CWrittenValues::Choice& choice : user->chosen) {
            if (Contains(taken, choice.takenWith))
                users.push_back(choice.id);
        }
        const auto isTheUsers = [&](const OwedWrite::Value& value) { return Contains(users, value.id); };
        m_modes.OnUserWriteEnded(serial, users);

        for (auto kept = m_kept.begin(); kept != m_kept.end();) {
            if (std::erase(kept->settledBy, serial) == 0) {
                ++kept;
                continue;
            }
            std::erase_if(kept->write.values, isTheUsers);
            if (kept->write.values.empty()) {
                Settle(kept);
                kept = m_kept.erase(kept);
                continue;
            }
            // What the user did not choose, or the positioner did not take, goes out again unless a sending of it
            // waits in the queue, which writes it as it is now.
            if (kept->settledBy.empty() && !kept->IsOnItsWay()) {
                if (std::optional<CommandRequest> sending = NewSending(*kept))
                    requests.push_back(std::move(*sending));
            }
            ++kept;
        }
        m_userWrites.erase(user);
    }
    Notify();
    return requests;
}

std::optional<std::wstring> COwedWrites::Begin(const CommandRequest& sending)
{
    CAutoLock lock(m_lock);
    const auto kept = Find(sending.serial);
    if (kept == m_kept.end())
        return std::nullopt;
    if (kept->queued == sending.serial) {
        kept->queued = 0;
        kept->waits = Waits::Turn;
        kept->underWay = sending.serial;
    }
    return kept->write.List();
}

void COwedWrites::OnSent(const CommandRequest& sending, bool taken)
{
    {
        CAutoLock lock(m_lock);
        const auto kept = Find(sending.serial);
        if (kept == m_kept.end())
            return;
        if (kept->queued == sending.serial) {
            kept->queued = 0;
            kept->waits = Waits::Turn;
        } else {
            kept->underWay = 0;
        }
        kept->tries.inARow = 0;
        if (taken) {
            Settle(kept);
            m_kept.erase(kept);
        }
    }
    Notify();
}

std::optional<std::chrono::milliseconds> COwedWrites::NextPause(Tries& tries, Outcome outcome)
{
    // A connection that broke, or could not be made, is made again by the next try, as by the next request.
    if (!tries.Rest() && ++tries.inARow < kMostTries)
        return outcome == Outcome::Refused ? kRetryWait : std::chrono::milliseconds::zero();
    // Nothing else may send it: a channel that refuses connections, or a line that breaks at each, makes no connection
    // by itself when it comes back, and a positioner that stays busy a while is asked again by nobody.
    if (tries.own < kMostOwnTries)
        return OwnWait(++tries.own);
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> COwedWrites::TryAgain(const CommandRequest& sending, Outcome outcome)
{
    CAutoLock lock(m_lock);
    const auto kept = Find(sending.serial);
    if (kept == m_kept.end() || kept->underWay != sending.serial)
        return std::nullopt;
    if (outcome == Outcome::Broken) {
        ++kept->tries.broken;
        m_brokeUnderTry = true;
    }
    if (kept->tries.Rest()) {
        // The sending that a new connection queued after this one broke would only make the next connection. Only a
        // connection made after this rest, or the DTM's own try, may send it again.
        kept->queued = 0;
        kept->waits = Waits::Turn;
        kept->tries.awaitsAnswer = false;
    }
    // Another sending of it writes it.
    if (kept->queued != 0)
        return std::nullopt;
    const std::optional<std::chrono::milliseconds> pause = NextPause(kept->tries, outcome);
    if (!pause)
        return std::nullopt;
    kept->underWay = 0;
    kept->queued = sending.serial;
    kept->waits = Waits::Time;
    return pause;
}

COwedWrites::Delivery COwedWrites::Deliver(const CommandRequest& sending, const Writer& write, const Requeuer& again)
{
    bool taken = false;
    try {
        const std::optional<std::wstring> list = Begin(sending);
        const Outcome outcome = list ? write(*list) : Outcome::Refused;
        taken = outcome == Outcome::Taken;
        if (list && !taken) {
            if (const std::optional<std::chrono::milliseconds> pause = TryAgain(sending, outcome);
                pause && again(sending, *pause))
                return Delivery::Again;
        }
    } catch (...) {
        OnSent(sending, false);
        throw;
    }
    OnSent(sending, taken);
    return taken ? Delivery::Taken : Delivery::Left;
}

bool COwedWrites::Queue(CRequestQueue& queue, const std::vector<CommandRequest>& sendings)
{
    return Queue([&](const CommandRequest& sending) { return queue.Push(sending); }, sendings);
}

bool COwedWrites::Queue(const Pusher& push, const std::vector<CommandRequest>& sendings)
{
    bool queued = true;
    for (auto sending = sendings.begin(); sending != sendings.end(); ++sending) {
        try {
            if (push(*sending))
                continue;
        } catch (...) {
            // None of these is on its way.
            for (; sending != sendings.end(); ++sending)
                OnSent(*sending, false);
            throw;
        }
        OnSent(*sending, false);
        queued = false;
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
