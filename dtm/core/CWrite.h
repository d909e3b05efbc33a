// One write of the positioner's values, from the moment it is asked for until its request has ended.
#pragma once

#include "dtm/core/CPutValues.h"
#include "dtm/core/WriteDocument.h"

#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CPrimitiveParameter;
class IVirtualMemory;

/// Made when the write is asked for, it goes with its request wherever the request goes, copies of the request
/// sharing it, and every end of the request closes it: taken, refused, failed, dropped from the queue, flushed at a
/// release or never sent. It knows the request's document, read once; the values that the write chose (what it
/// names and what its window put for it, as the model held them at the ask, and what it puts into the model itself on
/// its turn), which it sends whatever is put or put back meanwhile; and what of its values the positioner has taken.
/// No write asked after it reaches the positioner first with a value that it sends: the queue keeps their order.
/// Closing it puts back out of the model what the positioner has not taken, unless a put has come since.
///
/// The worker alone uses a write that has left the queue; one that waits is closed by whoever drops it.
class CWrite {
public:
    using Bytes = CPutValues::Bytes;

    /// Reads the document that a request of this type carries; a text that cannot be read fails the write where it
    /// is to be carried out, as it stands.
    CWrite(CPutValues& puts, IVirtualMemory& memory, RequestType type, const std::wstring& argument);
    /// A write of these parameters with values that are not the model's: a download, which sends the data set's.
    CWrite(CPutValues& puts, IVirtualMemory& memory, const std::vector<ParameterId>& gives);
    CWrite(const CWrite&) = delete;
    CWrite& operator=(const CWrite&) = delete;

    /// Whether a request of this type writes the positioner's values.
    static bool Writes(RequestType type);

    /// Throws for a document that could not be read; nothing for a request that carries none.
    const WriteDocument* Document() const;

    /// At the ask: chooses the parameter's value as the model holds it now, if `CPutValues::Claim` gives it to this
    /// write. A value that the write names and puts itself on its turn is claimed too, so that the put it finds is
    /// its own to take back until then.
    void Claim(ParameterId id, const Bytes& held, bool named);
    /// On its turn: puts a value that it gives into the model with `put`, and chooses what it left. Throws when a
    /// window's put came at the same moment, which would leave the write not knowing its own value.
    void Put(CPrimitiveParameter& parameter, const std::function<void()>& put);
    /// On its turn, what it sends for the parameter: what it chose, else what the positioner holds.
    Bytes Sent(ParameterId id);
    /// The positioner carried out a command with these values.
    void Took(const std::vector<std::pair<ParameterId, Bytes>>& packed);
    /// The parameters of the commands that the positioner carried out, in the order in which they were sent.
    const std::vector<ParameterId>& Taken() const { return m_taken; }

    /// Puts back what it chose and the positioner has not taken, unless a put has come since. The first call alone
    /// does anything; from then on the write owns nothing in the model.
    void Close();
    bool IsClosed() const { return m_closed; }

private:
    CPutValues& m_puts;
    IVirtualMemory& m_memory;
    const CPutValues::Owner m_owner;
    std::optional<WriteDocument> m_document;
    std::exception_ptr m_unread;
    std::map<ParameterId, Bytes> m_chosen; ///< not yet taken
    std::set<ParameterId> m_gives;         ///< the values that it names itself, not the model's
    std::vector<ParameterId> m_taken;
    std::atomic<bool> m_closed = false;
};
