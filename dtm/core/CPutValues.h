// Knows the positioner's values in the model under the ones that windows have put there for a write to send.
#pragma once

#include "common/ParameterId.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

class IVirtualMemory;

/// A value that a window puts into the model is not the positioner's until a write has carried it there. One record a
/// parameter while a put is over the positioner's value: that value, the last one put, and the write that owns that
/// put, if one does: the write that was asked for with it, or that put it itself. A put equal to the positioner's value
/// is a put all the same, which its write carries. A write sends the positioner's value for whatever of its commands
/// it did not choose; no answer, to a read or a write, goes over a put that a write owns, nor over one that came after
/// what a write sent; and a write that ends without the positioner taking its put puts back the positioner's value,
/// so that no window, reading the model, takes that value for the positioner's, and no window's later put is lost.
///
/// Any thread. The lock guards the records alone: it is held while the model's bytes are read, and never while a value
/// goes into the model, since the model's observers may call the frame, whose thread may be putting a value at that
/// moment. Whatever goes into the model goes in only while the model still holds what it held when that was decided.
class CPutValues {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// Names one write to the records; 0 is none.
    using Owner = std::uint64_t;

    /// How the records reach one parameter of the model.
    struct Value {
        ParameterId id;
        /// Its bytes. Runs with the lock held: it takes no lock but the memory's and calls nothing.
        std::function<Bytes()> read;
        /// Puts `value` in while the parameter holds `expected`, as a value put back. Runs with nothing held.
        std::function<void(const Bytes& expected, const Bytes& value)> replace;
        /// The same for a value that came from the positioner, which every user interface is told of.
        std::function<void(const Bytes& expected, const Bytes& value)> store;
    };
    /// The parameter of the memory with this identifier. Throws for one that the memory does not hold.
    static Value Of(IVirtualMemory& memory, ParameterId id);

    /// A new write's name, of no other write.
    Owner NewOwner() { return ++m_lastOwner; }

    /// Whether the write `owner`, asked for now, chose `held`, the parameter's value in the model: a parameter that it
    /// names or a put that its command takes along, unless another write carries that put; a put that no write owns is
    /// the put of the window that asks, since a window puts and asks in one go. Any other value that its command
    /// carries goes out as the positioner holds it at the send: another write's put, which that write carries and which
    /// the positioner may refuse, or the positioner's own, which a read may bring anew meanwhile. A write that `gives`
    /// a value of its own for the parameter only holds the put that it finds, to take it back should it end unsent: the
    /// next write that carries the put takes it over.
    bool Claim(const Value& value, const Bytes& held, bool named, bool gives, Owner owner);
    /// Runs `put`, which puts a value into the parameter. From before it runs until it has, a write sends the
    /// positioner's value for it. The bytes that the put left, or nothing when another put began meanwhile, which may
    /// have gone over it. A window's put is no write's; a write's own put (`owner`) is that write's.
    std::optional<Bytes> Put(const Value& value, const std::function<void()>& put, Owner owner = 0);
    /// What the positioner holds as far as the DTM knows: the model's value, unless a put is over it.
    Bytes Positioners(const Value& value);
    /// The positioner holds `answered` now, having taken `sent` if a write's exchange carried the parameter; a read
    /// sends nothing. The model takes the answer, unless a put is on its way, has gone over what a write sent, or is a
    /// write's to carry; a read's answer goes over a put that no write owns, as a window's Retrieve does.
    void Answered(const Value& value, const Bytes& answered, const Bytes* sent, bool read = false);
    /// The positioner has taken `sent`, which its answer did not bring back: the model takes it as it would take an
    /// answer that did, and keeps it as the positioner's value under a put that came since.
    void Took(const Value& value, const Bytes& sent);
    /// The write `owner` ends without the positioner having taken `sent`: while the model still holds it as that
    /// write's put, the positioner's value goes back. Either way the write owns no put any more.
    void Refused(const Value& value, const Bytes& sent, Owner owner);

private:
    struct Record {
        Bytes positioners;
        Bytes put;
        Owner owner = 0;
        bool ownerGives = false; ///< the owner sends a value of its own, and holds the put only to take it back
        unsigned putting = 0;    ///< puts that have begun and not ended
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
    /// A put back that leaves the positioner's value leaves no record.
    enum class Kind { Window, Write, Back };
    std::optional<Bytes> End(const Value& value, const Putting& putting, Kind kind, Owner owner = 0);
    /// With nothing held: puts the positioner's value in while the model holds `held`, and keeps it in a record that
    /// a put has made meanwhile.
    void Store(const Value& value, const Bytes& held, const Bytes& positioners);
    /// Puts `value` in while the model holds `expected`, as a put of its own, over which a write sends the
    /// positioner's value.
    void Replace(const Value& value, const Bytes& expected, const Bytes& bytes, Putting putting);

    std::mutex m_lock;
    std::map<ParameterId, Record> m_records;
    std::uint64_t m_begun = 0;
    std::atomic<Owner> m_lastOwner = 0;
};
