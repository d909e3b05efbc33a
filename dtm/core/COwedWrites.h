// What the user interfaces still owe the positioner once their window has closed: the writes that put it back in its
// normal service, kept for as long as the DTM lives and sent until the positioner has taken them.
#pragma once

#include "common/OwedWrite.h"
#include "dtm/core/CommandRequest.h"
#include "dtm/runtime/CCriticalSection.h"

#include <vector>

class CDeviceModes;

/// Any thread may use it: the frame's thread hands and takes, the worker tells how a write went.
class COwedWrites {
public:
    explicit COwedWrites(CDeviceModes& modes) : m_modes(modes) {}

    /// Keeps the writes of a closing user interface, each in place of one that holds any of the same parameters.
    /// Throws for a write whose mode request would not end one of the DTM's modes. Answers the requests that send them
    /// now.
    std::vector<CommandRequest> Hand(std::vector<OwedWrite> writes);
    /// For a user interface that opens: all that is owed, which is the interface's from now on.
    std::vector<OwedWrite> TakeAll();

    /// The requests that send again what is neither taken nor on its way, as a new connection does.
    std::vector<CommandRequest> SendAgain();
    /// For a release of the channel: the DTM's modes put back what has one, so those are forgotten; the others go out
    /// once more, and stay owed if they are not taken.
    std::vector<CommandRequest> TakeForRelease();
    /// How the write that the request sent went. Once it is taken its mode ends, as the user interface would have
    /// ended it, and it is forgotten.
    void OnSent(const CommandRequest& request, bool taken);

    /// A user interface writes these values: a write that holds one of the parameters would put an older choice back
    /// over it, so it is forgotten and its mode ended. A value that is the normal one overrides nothing; an empty one
    /// is what the model holds, which counts as the user's.
    void OnUserWrite(const std::vector<OwedWrite::Value>& written);

    static bool IsOwedWrite(const CommandRequest& request) { return request.kind == CommandRequest::Kind::OwedWrite; }

private:
    struct Kept {
        OwedWrite write;
        bool queued = false;
    };

    void EndMode(const OwedWrite& write);

    CDeviceModes& m_modes;
    Threading::CCriticalSection m_lock;
    std::vector<Kept> m_kept;
};
