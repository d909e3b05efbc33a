// What the positioner is owed: the writes that put it back in its normal service after a page took it out of it, kept
// from the moment a page hands them for as long as the DTM lives, and sent until the positioner has taken them. The
// user's newer choice wins over them here, whichever window, view or frame call makes it.
#pragma once

#include "common/OwedWrite.h"
#include "dtm/core/CWrittenValues.h"
#include "dtm/core/CommandRequest.h"
#include "dtm/runtime/CCriticalSection.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class CDeviceModes;
class CRequestQueue;

/// Any thread may use it: the frame's thread hands, asks and writes for the user, the worker tells how a write went.
/// A write is known by its identity, never by its text: an older one of the same values is another write.
class COwedWrites {
public:
    /// Called, with no lock held, whenever what is kept, or whether it is on its way, has changed.
    using Changed = std::function<void()>;

    /// The sendings that wait in the queue for the device to tell who it is: the queue is the one record of that.
    using WaitingForTheDevice = std::function<std::vector<std::uint64_t>()>;

    explicit COwedWrites(CDeviceModes& modes, Changed changed = {}, WaitingForTheDevice parked = {})
        : m_modes(modes), m_changed(std::move(changed)), m_parked(std::move(parked))
    {
    }

    /// How often a sending writes its list in a row while the positioner refuses it, and how long it waits in the
    /// queue before each new try, so that a busy positioner has time to finish what keeps it busy. As many tries whose
    /// connection broke, over every new connection since the write last went out afresh, leave it to rest.
    static constexpr int kMostTries = 3;
    static constexpr std::chrono::milliseconds kRetryWait{500};
    /// How many connections made after a rest, on which the positioner has answered, send the write once more, each
    /// with a single try whose broken connection leaves it to rest again. After that it rests until it goes out
    /// afresh, or until a connection ends that no try of what is owed broke (a line that was cut), so that a line that
    /// breaks under every write and holds for reads still ends, and one that holds again is heard.
    static constexpr int kMostWakes = 3;
    /// Once the tries in a row are over, whether the positioner refused them or could not be reached, the DTM tries
    /// once more at times of its own, each pause twice the one before, as often as this; then the write is given up
    /// for now, and the user is told. Its clock is the worker's queue, so that what is queued keeps its order.
    static constexpr int kMostOwnTries = 3;
    static constexpr std::chrono::milliseconds kFirstOwnWait{1'000};
    /// The pause before the DTM's own try of this number, counted from 1.
    static constexpr std::chrono::milliseconds OwnWait(int number) { return kFirstOwnWait * (1 << (number - 1)); }

    /// Keeps the writes that pages hand, each in place of one that holds any of the same parameters, whose told flag it
    /// keeps, and whose sending it takes over when that still waits in the queue. Throws for a write whose mode request
    /// would not end one of the DTM's modes. A write of a run whose end the positioner has taken since the mode was
    /// last started (CDeviceModes::IsEndTaken) is not kept. Answers the requests that send them now.
    std::vector<CommandRequest> Hand(std::vector<OwedWrite> writes);
    /// What is owed, each with its identity. A write that a newer one of the user's on its way may settle is still
    /// owed, since it is owed again when that one fails, and is marked as waiting.
    std::vector<OwedWrite> Kept() const;
    /// For a page that looks after the parameter itself again: forgets the write that holds it, and leaves its mode
    /// on. Whether there was one.
    bool TakeBack(ParameterId parameter);
    /// The parameters of all that is kept.
    std::vector<ParameterId> Parameters() const;
    /// Marks the write as told. False when the user has been told of it already, or it is no longer owed.
    bool Tell(std::uint32_t id);
    /// For the DTM itself, when no window is open to tell: marks as told, and answers, each write that awaits telling,
    /// once none is on its way any more, so that what is given up together is told in one message.
    std::vector<OwedWrite> TellAll();
    /// The message of these could not be shown: they await telling again.
    void Untell(const std::vector<OwedWrite>& writes);

    /// The requests that send what is owed and not on its way, as the user's retry asks.
    std::vector<CommandRequest> SendAgain();
    /// For a new connection: a sending under way may still be failing on the old one, so everything owed goes out that
    /// has no sending waiting in the queue, and does not rest. The tries whose connection broke count on: a line that
    /// breaks at every connection would otherwise make a new one for ever. What rests waits for the positioner's
    /// answer on this connection (OnAnswered), unless it has had its kMostWakes.
    std::vector<CommandRequest> SendOnNewConnection();
    /// For a connection on which the positioner has answered: each write that rests and has waited since a connection
    /// made after its rest goes once more.
    std::vector<CommandRequest> OnAnswered();
    /// For the frame's new channel: nothing rests any more, and the next connection sends all that is owed.
    void OnNewChannel();
    /// For a release of the channel: what a mode that is on needs to end, kept unless an owed write ends that mode
    /// already, in which case that one goes out. What the positioner does not take stays owed, with its mode on, for
    /// the next connection. What the user's writes of `settledBy` that are still on their way, those asked since the
    /// mode's end was, choose of it and the positioner takes is no longer owed; the queue has them go first. SendAgain
    /// then sends the rest.
    std::vector<CommandRequest> SendForMode(OwedWrite modeOwes, const std::vector<std::uint64_t>& settledBy = {});

    /// A write of the user's that is about to be queued, with every value that it gives and what of it the user chose.
    /// An owed write of which it gives any parameter is settled by it once it ends; the queue keeps the two in the
    /// order asked, since their requests share a value, so that a sending of it asked before the user's write goes
    /// first and one asked later writes what the user's write has left of it. A mode's put-back at a release leaves
    /// what it sets, once the mode's end has been asked (CDeviceModes::OnUserWrite). Answers the identity under which
    /// the request is to be ended, or 0 when it concerns nothing that is owed or put back.
    std::uint64_t OnUserWrite(const std::vector<OwedWrite::Value>& gives, std::vector<CWrittenValues::Choice> chosen);
    /// How the user's write went: what of it the positioner has taken. Settled parameter by parameter: what the user
    /// chose is the user's, and no longer owed nor put back, once the positioner has taken what it came with; the rest
    /// of each owed write that it concerned stays owed and goes out again at once, with its tries, unless a sending of
    /// it waits in the queue already. An owed write of
    /// which nothing is left is forgotten and its mode ended, unless the mode has been started again since. Answers the
    /// sendings to queue.
    [[nodiscard]] std::vector<CommandRequest> OnUserWriteEnded(std::uint64_t serial,
                                                               const std::vector<ParameterId>& taken);
    /// Taken whole, or not at all: failed, refused or dropped.
    [[nodiscard]] std::vector<CommandRequest> OnUserWriteEnded(std::uint64_t serial, bool taken);

    /// How one try went.
    enum class Outcome {
        Taken,     ///< the positioner has taken the whole list
        Refused,   ///< not taken: the positioner refused it or did not answer in time, on a connection that holds
        Broken,    ///< not taken: the connection that it went on broke off before the positioner's answer came
        Unreached, ///< not taken: no connection could be made
    };
    /// Writes a list to the positioner.
    using Writer = std::function<Outcome(const std::wstring& list)>;
    /// Puts the sending back into the queue, to go no sooner than after the pause; false when there is to be no new
    /// try (the line has gone, or the channel is being given up) or the queue does not take it.
    using Requeuer = std::function<bool(const CommandRequest& sending, std::chrono::milliseconds pause)>;
    enum class Delivery {
        Taken, ///< its mode has ended, and it is forgotten
        Again, ///< refused, and back in the queue for another try: still on its way
        Left,  ///< not taken, and no longer on its way: given up, or no longer owed
    };
    /// For the worker: one try of the sending. While the positioner refuses the write (busy, another response code, a
    /// lost answer) the sending goes back into the queue to write it again after kRetryWait, and at once after a try
    /// that reached no positioner, kMostTries times in all, as long as it is still owed; the worker carries out
    /// everything else meanwhile but what shares a value with it, which has it go first. Once taken, its mode ends and
    /// it is forgotten. The kMostTries-th try whose connection
    /// broke also withdraws the sending that the connection made after it has queued: the write rests. Then come the
    /// DTM's own tries (kMostOwnTries), while it is still on its way; at their end it is owed, no longer on its way.
    Delivery Deliver(const CommandRequest& sending, const Writer& write, const Requeuer& again);

    /// Queues the sendings; one that the queue does not take, or whose queueing throws, is not on its way. Whether
    /// every one was queued.
    bool Queue(CRequestQueue& queue, const std::vector<CommandRequest>& sendings);
    using Pusher = std::function<bool(const CommandRequest&)>;
    bool Queue(const Pusher& push, const std::vector<CommandRequest>& sendings);
    /// A sending that was taken out of the queue before its turn: its write is no longer on its way.
    void OnDropped(const CommandRequest& sending) { OnSent(sending, false); }
    /// Whether the sending is still the one that writes a write that is owed; one that another has taken over from
    /// writes nothing.
    bool Carries(const CommandRequest& sending) const;
    /// The sending waits in its place in the queue behind a kept write that the device has given no verdict on, and
    /// goes once the device has told who it is: meanwhile the positioner may stay where the write would take it from,
    /// so the write awaits telling as one that is not on its way.
    void OnParked(const CommandRequest& sending);

    static bool IsOwedWrite(const CommandRequest& request) { return request.kind == CommandRequest::Kind::OwedWrite; }

private:
    /// What the sending that waits in the queue waits for, besides the device's word, which the queue alone keeps.
    enum class Waits {
        Turn, ///< its turn: a write of the user's asked now goes after it
        Time, ///< the time of its next try: a write of the user's asked now goes after it too, and a new sending of
              ///< the write takes its place
    };
    /// How far the tries of a write have come since it last went out afresh. NextPause is the one rule over them.
    struct Tries {
        int inARow = 0; ///< of the sending under way
        /// Whose connection broke, over every new connection. At kMostTries the write rests: a new connection does not
        /// send it, only one on which the positioner then answers, kMostWakes of them at most.
        int broken = 0;
        int own = 0;               ///< at the DTM's own times
        int wakes = 0;             ///< the connections that have sent it once more since it rests
        bool awaitsAnswer = false; ///< it rests, and a connection has been made since: an answer on it sends it

        bool Rest() const { return broken >= kMostTries; }
    };
    struct Entry {
        OwedWrite write;
        /// How often its mode had been started when it was handed.
        unsigned starts = 0;
        /// The sending that waits in the queue, and what for, and the one that the worker carries out; 0 for none. A
        /// sending that waits writes the write as it is when its turn comes, so one is enough.
        std::uint64_t queued = 0;
        Waits waits = Waits::Turn;
        std::uint64_t underWay = 0;
        Tries tries;
        /// The user's writes that give any of its parameters, while on their way: what the positioner takes of their
        /// choice is no longer owed. The queue orders its sendings and them; nothing here holds either back.
        std::vector<std::uint64_t> settledBy;

        bool IsOnItsWay() const { return queued != 0 || underWay != 0; }
        /// Whether anything of it may reach the positioner before the device has told who it is.
        bool IsUnderTries(const std::vector<std::uint64_t>& parked) const
        {
            return IsOnItsWay() && !(underWay == 0 && std::ranges::find(parked, queued) != parked.end());
        }
        bool WaitsForItsTime() const { return queued != 0 && waits == Waits::Time && underWay == 0; }
        void RestNoMore() { tries = {.inARow = tries.inARow}; }
        bool Carries(std::uint64_t serial) const { return serial != 0 && (queued == serial || underWay == serial); }
    };
    struct UserWrite {
        std::uint64_t serial;
        std::vector<CWrittenValues::Choice> chosen;
    };

    std::vector<Entry>::iterator Keep(OwedWrite write);
    std::vector<Entry>::iterator Find(std::uint64_t sending);
    std::vector<Entry>::const_iterator Find(std::uint64_t sending) const;
    /// Whether a sending goes out afresh, its count of broken tries begun anew, or for a new connection, which counts
    /// on.
    enum class Start { Afresh, OnNewConnection };
    /// A new sending, unless one waits in the queue already; one that waits for its next try gives way to it.
    std::optional<CommandRequest> NewSending(Entry& kept, Start start = Start::Afresh);
    std::vector<CommandRequest> Send(Start start);
    /// The list that the sending writes now, as the write is at the sending's turn, or nothing when its write is no
    /// longer owed. The sending is under way from then on.
    std::optional<std::wstring> Begin(const CommandRequest& sending);
    /// Counts the sending's try, which did not get the write taken. Unless that was its last, or another sending of it
    /// waits in the queue, the sending waits there again from now on, in its place: answers the pause before its next
    /// try.
    std::optional<std::chrono::milliseconds> TryAgain(const CommandRequest& sending, Outcome outcome);
    /// The one pause rule, after a try that did not get the write taken and that counts: the tries in a row, half a
    /// second apart where the positioner refused, at once where the connection broke or could not be made, unless the
    /// write rests; then the DTM's own, however the positioner failed them; then none.
    static std::optional<std::chrono::milliseconds> NextPause(Tries& tries, Outcome outcome);
    std::vector<std::uint64_t> WaitingForDevice() const { return m_parked ? m_parked() : std::vector<std::uint64_t>{}; }
    /// The sending has ended; once the positioner has taken the write, its mode ends and it is forgotten.
    void OnSent(const CommandRequest& sending, bool taken);
    void Settle(std::vector<Entry>::iterator kept);
    void Notify() const;

    CDeviceModes& m_modes;
    const Changed m_changed;
    const WaitingForTheDevice m_parked;
    Threading::CCriticalSection m_lock;
    std::vector<Entry> m_kept;
    std::vector<UserWrite> m_userWrites;
    /// Whether the last connection that ended broke under a try of what is owed: the wakes count only those.
    bool m_brokeUnderTry = false;
    std::uint32_t m_lastId = 0;
    std::uint64_t m_lastSerial = 0;
};
