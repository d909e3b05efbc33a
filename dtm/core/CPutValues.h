// Knows the positioner's values in the model under the ones that windows have put there for a write to send.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

class CPrimitiveParameter;

/// A value that a window puts into the model is not the positioner's until a write has carried it there. One record a
/// parameter while a put is over the positioner's value: that value, and the last one put. A write sends the
/// positioner's value for whatever of its command it did not choose, a response does not go over a newer put, and a
/// write that the positioner refuses puts back the positioner's value, so that no window, reading the model, takes
/// the refused value for the positioner's, and no window's later put is lost.
///
/// Any thread. The lock guards the records alone: it is held while the model's bytes are read, and never while a value
/// is put, since the model's observers may call the frame, whose thread may be putting a value at that moment.
class CPutValues {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// How the records reach one parameter of the model.
    struct Value {
        ParameterId id;
        /// Its bytes. Runs with the lock held: it takes no lock but the memory's and calls nothing.
        std::function<Bytes()> read;
        /// Puts `value` in while the parameter holds `expected`. Runs with nothing held.
        std::function<void(const Bytes& expected, const Bytes& value)> replace;
    };
    static Value Of(CPrimitiveParameter& parameter);

    /// Whether a write that is asked for now chose `held`, the parameter's value in the model: a parameter that it
    /// names or a put that its command takes along, unless a write asked for earlier has chosen that put; a put that
    /// none has chosen is the put of the window that asks, since a window's new put is nobody's choice. Any other value
    /// that its command carries goes out as the positioner holds it at the send: another write's put, which that
    /// write carries and which the positioner may refuse, or the positioner's own, which a read may bring anew
    /// meanwhile.
    bool Claim(const Value& value, const Bytes& held, bool named);
    /// Runs `put`, which puts a value into the parameter. From before it runs until it has, a write sends the
    /// positioner's value for it. The bytes that the put left, or nothing when another put began meanwhile, which may
    /// have gone over it. A write's own put is claimed by that write.
    std::optional<Bytes> Put(const Value& value, const std::function<void()>& put, bool ofWrite = false);
    /// What the positioner holds as far as the DTM knows: the model's value, unless a put is over it.
    Bytes Positioners(const Value& value);
    /// The positioner holds `answered` now, having taken `sent` if the exchange carried the parameter. Whether the
    /// model takes the answer: not where a put has gone over what was sent, or is on its way.
    bool Answered(const Value& value, const Bytes& answered, const Bytes* sent);
    /// The positioner did not take `sent`: while the model still holds it as a put, the positioner's value goes back.
    void Refused(const Value& value, const Bytes& sent);

private:
    struct Record {
        Bytes positioners;
        Bytes put;
        std::optional<Bytes> claimed; ///< the put that a write chose
        unsigned putting = 0;         ///< puts that have begun and not ended
        std::uint64_t lastBegun = 0;
    };

    /// With the lock held: the record, once whatever has changed the model since its last put, the positioner's
    /// answer to a read, has made it no record.
    Record* Find(const Value& value, const Bytes& held);
    /// One put from its beginning to its end: it is alone if no other put ran at any moment of it.
    struct Putting {
        std::uint64_t begun;
        bool overlapped;
    };
    Putting Begin(const Value& value);
    std::optional<Bytes> End(const Value& value, const Putting& putting, bool ofWrite = false);

    std::mutex m_lock;
    std::map<ParameterId, Record> m_records;
    std::uint64_t m_begun = 0;
};
