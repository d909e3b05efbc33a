// The requests that wait for the DTM's worker thread, and the rules by which they are admitted and dropped.
#pragma once

#include "dtm/core/CommandRequest.h"
#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CWorkerQueue.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// Any thread may use it. The worker starts with the first request, and again with the first one after Stop.
class CRequestQueue {
public:
    using Handler = std::function<void(const CommandRequest&)>;
    using Queue = Threading::CWorkerQueue<CommandRequest>;
    /// Ahead: before every waiting request that it shares no value with (`SharesAValue`), a value just entered or a
    /// download, and behind the last one that it shares one with.
    enum class Position { Tail, Ahead };

    static constexpr std::size_t kDefaultLimit = 20;
    /// As many kept writes of callers as the queue holds may wait for the device: one that never answers does not pile
    /// them up. The DTM's own work that waits so does not count.
    static constexpr std::size_t kMostParked = kDefaultLimit;

    explicit CRequestQueue(Handler handler, Queue::TimeSource now = Queue::Clock::now);

    /// What the user interfaces may ask for: anything while the DTM has a channel or has never had one; nothing while
    /// the channel is being given back; once it has gone, only what the data set answers, so that offline work goes on
    /// and nothing more is meant for the positioner until the next channel.
    enum class Admission { All, None, DataSetOnly };

    /// Whether a user interface may add a request for this memory now. The frame's requests and the DTM's own writes
    /// do not ask.
    bool IsAdmitting(MemoryId memory) const;
    void SetAdmission(Admission admission) { m_admission = admission; }
    /// Once the DTM's end has begun the queue takes nothing more, whoever asks: the end waits only for what was queued
    /// before it, and the frame hears of none of it after it has heard that the DTM is ready. Set before the first
    /// request.
    void SetEndCheck(std::function<bool()> endHasBegun) { m_endHasBegun = std::move(endHasBegun); }
    void SetLimit(std::size_t limit) { m_limit = limit; }

    /// Gives the request its identity, unless it has one from NewId already. False while the queue is being stopped,
    /// and once the DTM's end has begun. Throws when the worker cannot be started.
    [[nodiscard]] bool Push(CommandRequest request, Position position = Position::Tail);
    /// Whether the two requests work on one value, so that they are to take effect in the order asked: a parameter
    /// that both send, or that one sends and the other stores, or the data set. A read for display shares nothing.
    static bool SharesAValue(const CommandRequest& one, const CommandRequest& other);
    /// At the tail, to be carried out no sooner than after the pause; what is queued behind it is carried out
    /// meanwhile, but what shares a value with it (`SharesAValue`) only after it: such a request, at its turn, cuts the
    /// pause short. The worker carries it out at once when the queue is being stopped.
    [[nodiscard]] bool PushLater(CommandRequest request, std::chrono::milliseconds pause);
    /// For the worker: the request that it carries out goes again after the pause, in its place in the order, as
    /// PushLater holds it there.
    [[nodiscard]] bool PushAgain(CommandRequest request, std::chrono::milliseconds pause);
    /// The DTM's own question to the device who it is (`CommandRequest::Kind::Check`), at the tail after the pause,
    /// unless one waits already: the queue is the one record of it, whichever thread asks. Whether it was pushed.
    bool PushCheck(std::chrono::milliseconds pause);
    /// For the worker: a kept write that met no verdict on the device goes back to its place, behind the others that
    /// wait so, to wait there, not ended, until the device has told who it is (`Unpark`), on this connection or the
    /// next; a release does not take it out, nor carry it out. An owed write's sending may wait so too. False for a
    /// caller's request when kMostParked of the callers' wait already.
    [[nodiscard]] bool Park(CommandRequest request);
    /// Whether the request shares a value with one that waits for the device: it may take effect only after it.
    bool IsBehindParked(const CommandRequest& request) const;
    /// The device has told who it is: what waits for it goes in its place, and `behind`, a request that shares a value
    /// with one of them, right after them.
    void Unpark(std::optional<CommandRequest> behind = std::nullopt);
    bool HasParked() const { return m_queue.ParkedCount() > 0; }
    /// The serials of the requests of this kind that wait for the device.
    std::vector<std::uint64_t> Parked(CommandRequest::Kind kind) const;
    /// Takes out, in order, what waits for the device.
    std::vector<CommandRequest> TakeParked() { return m_queue.TakeParked(); }
    /// An identity for a request that is still to be pushed, for a caller that has to know it.
    RequestNumber NewId() { return ++m_lastId; }
    /// An identity for the window of this invoke identifier to name its next request by, which no other request will
    /// have.
    RequestNumber Issue(const std::wstring& window);
    /// The window to which the identity was issued, while it names no request yet; from now on it names one.
    [[nodiscard]] std::optional<std::wstring> Redeem(RequestNumber id);
    /// Copies of the requests that wait, also for the device, and of the one that is being carried out, with their
    /// identities.
    std::vector<CommandRequest> Held() const;

    /// Drops the waiting parameter requests of this type, or of them only those with these identities, and answers
    /// them.
    std::vector<CommandRequest> Drop(RequestType type, const std::optional<std::vector<RequestNumber>>& only = {});
    /// Drops the waiting requests of this kind, also those that wait for their time, and answers them.
    std::vector<CommandRequest> Drop(CommandRequest::Kind kind);
    /// Whether the DTM gives its channel back, or goes away: a DTM that goes away has nobody to serve its data set.
    enum class Ending { Release, Abandon };
    /// Takes out all that waits, except the writes that have to reach the device before communication ends and, at a
    /// release, the requests for the data set.
    std::vector<CommandRequest> Flush(Ending ending);

    /// Whether the same request (kind, type, memory and argument) waits, also for the device, or is being carried out.
    bool IsWaiting(const CommandRequest& request) const;
    /// Whether a request that matches waits or is being carried out.
    bool Holds(const std::function<bool(const CommandRequest&)>& matches) const;

    /// Whether the calling thread is inside its answer to a call of the worker, which waits for it meanwhile.
    bool IsAnsweringTheWorker() const { return m_queue.IsAnsweringTheWorker(); }

    /// The request that is being carried out does not count, nor one that waits for the device; one that waits for its
    /// time does.
    bool IsEmpty() const { return m_queue.GetCount() == 0; }
    /// Whether nothing is being carried out and nothing waits but for the device.
    bool IsIdle() const { return m_queue.IsIdle(); }
    /// Whatever waits for its time is due now.
    void Hurry() { m_queue.Hurry(); }
    /// For a test whose time source does not move with the clock: the worker looks again at what is due.
    void Wake() { m_queue.Wake(); }

    /// Lets the worker carry out all that waits but for the device, and waits for its end.
    void Stop(bool pumpMessages) { m_queue.Stop(pumpMessages); }

private:
    /// Starts the worker, and gives the request its identity.
    std::unique_ptr<CommandRequest> Admit(CommandRequest request);

    bool EndHasBegun() const { return m_endHasBegun && m_endHasBegun(); }

    /// Carries the request out with the handler that the queue was made with.
    const Handler m_handler;
    std::function<bool()> m_endHasBegun;
    std::atomic<Admission> m_admission = Admission::All;
    std::atomic<std::size_t> m_limit = kDefaultLimit;
    std::atomic<std::uint64_t> m_lastId = 0;
    std::mutex m_issuedLock;
    /// A window that asks for identities and makes no requests with them leaves only the latest few.
    std::map<RequestNumber, std::wstring> m_issued;
    Queue m_queue;
};
