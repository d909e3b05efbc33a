// Remembers which special modes the pages have put the positioner in, and knows the writes that end them, as the one
// table of owed writes says.
#pragma once

#include "common/OwedWrite.h"
#include "dtm/core/CommandRequest.h"
#include "dtm/runtime/CCriticalSection.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

/// Any thread may use it: the frame's thread records what the pages ask, the worker what owed writes have ended.
class CDeviceModes {
public:
    /// Whether this SetItem key is about a mode.
    static bool IsModeKey(const std::wstring& key);
    /// Whether this SetItem key and value end a mode, and start none.
    static bool IsModeEnd(const std::wstring& key, const std::wstring& value);
    /// What the model holds of a parameter now, as text.
    using ModelValue = std::function<std::wstring(ParameterId)>;
    /// An HDRL test that begins while one is still recorded keeps the originals from before the first: the valve stands
    /// where the first left it. Every start of a mode is counted. An end that relies on writes that the queue `held`,
    /// waiting or on their way, ones that put the mode's parameters back (a run's with what its start recorded), holds
    /// only once the positioner has taken one of those very requests; when it took none, the mode is on again, a run
    /// with what its start recorded. A value that such a write leaves to the model, as a single write does, is read
    /// with `modelValue`.
    void Record(const std::wstring& key, const std::wstring& value, std::span<const CommandRequest> held = {},
                const ModelValue& modelValue = {});
    /// How often the mode that this end request ends has been started so far.
    unsigned Starts(const std::wstring& endKey) const;
    /// Records the end of a mode unless the mode has been started again since it was started `starts` times: a write
    /// that was owed for an older run must not end a newer one.
    void RecordEnd(const std::wstring& key, const std::wstring& value, unsigned starts);
    /// Whether the positioner has taken what ends the mode of this end request since the mode was last started, as a
    /// release's put-back: the end of that run, handed by a page that is left afterwards, is owed no more.
    bool IsEndTaken(const std::wstring& endKey) const;
    /// A caller may write what ends a mode and record the mode as ended at once. Every end of a write of the user's or
    /// the frame's comes here once nothing more is done with it: taken, refused, failed on the line, dropped by the
    /// frame, flushed at a release. The mode that relied on it is over when the positioner has taken what it puts
    /// back, and on again when it has not and no other write that the end relies on is left. The write is known by
    /// its identity: another request of the same text is another.
    void OnWriteEnded(const CommandRequest& request);

    /// A write of the user's, asked for now under `serial`, that gives these parameters. Once a mode's end has been
    /// asked, what the user writes since is a newer choice than what the mode's start recorded or the normal service
    /// holds: of a mode whose end has been asked since it was last started, and whose put-back holds any of them, the
    /// release leaves what the positioner takes of the user's choice. Whether any mode is concerned.
    bool OnUserWrite(std::uint64_t serial, const std::vector<ParameterId>& gives);
    /// The user's write has ended, and the positioner has taken these parameters of the user's choice.
    void OnUserWriteEnded(std::uint64_t serial, const std::vector<ParameterId>& users);

    /// A write that ends its mode only once the positioner has taken it, kept as every owed write is, and the writes
    /// of the user's, asked since the mode's end was and still on their way, whose choice settles it as it settles an
    /// owed write.
    struct ModePutBack {
        OwedWrite write;
        std::vector<std::uint64_t> settledBy;
    };
    /// The writes that return the device to normal service from every mode that is on, in order, each without what a
    /// write of the user's has set since the mode's end was asked. A mode of which the user has set all counts as
    /// ended. Each mode stays on until the positioner has taken its write.
    std::vector<ModePutBack> TakeRestoringWrites();

private:
    /// A write that has ended, while a copy of its request may still be in the hands of a caller that records an end:
    /// the one that the worker has just carried out is still held by the queue for a moment.
    struct EndedWrite {
        std::weak_ptr<const CWrite> write;
        std::uint64_t id;
        std::vector<ParameterId> taken;
    };

    /// Of a mode whose end has been asked since it was last started: the writes of the user's asked since, while they
    /// are on their way, and the parameters that the positioner has taken of the user's choice from them.
    struct SinceTheEnd {
        std::vector<std::uint64_t> userWrites;
        std::set<ParameterId> users;
    };

    /// Records that the positioner has taken what ends the mode that this key starts.
    void EndTaken(const std::wstring& startKey);
    /// No write that the end of the mode relied on has reached the positioner.
    void EndFailed(const std::wstring& startKey);

    mutable Threading::CCriticalSection m_lock;
    /// The last value of each key.
    std::map<std::wstring, std::wstring> m_values;
    /// Of each mode, by the key that starts it, how often it has been started.
    std::map<std::wstring, unsigned> m_starts;
    /// Of each mode that has been recorded as ended, by the key that starts it, the identities of the requests that
    /// were to put it back then and have not ended yet.
    std::map<std::wstring, std::vector<std::uint64_t>> m_endingWrites;
    /// Of each mode whose end relies on writes that have not ended, by the key that starts it, what its start recorded:
    /// a run whose end is not taken is on again with it.
    std::map<std::wstring, std::map<std::wstring, std::wstring>> m_endingValues;
    /// The writes that have ended of those that may still be held, however few of them an end relied on.
    std::vector<EndedWrite> m_endedWrites;
    /// Of each mode, by the key that starts it, how often it had been started when the positioner last took what ends
    /// it.
    std::map<std::wstring, unsigned> m_endTakenAt;
    /// Of each mode whose end has been asked since it was last started, by the key that starts it.
    std::map<std::wstring, SinceTheEnd> m_sinceTheEnd;
};
