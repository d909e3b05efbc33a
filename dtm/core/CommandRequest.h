// One unit of work for the DTM's worker thread.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestNumber.h"
#include "common/RequestType.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CWrite;

/// The positioner's parameters that a request works on, worked out at its ask from the commands that carry them, each
/// list sorted and each parameter once; together with its kind, what the queue keeps its order by (`CRequestQueue`).
struct RequestValues {
    /// Every value that its commands send: those that it names, and those that a command takes along.
    std::vector<ParameterId> sends;
    /// Those whose values it stores without sending them: an upload's.
    std::vector<ParameterId> stores;

    static std::shared_ptr<const RequestValues> Of(std::vector<ParameterId> sends, std::vector<ParameterId> stores = {})
    {
        for (std::vector<ParameterId>* ids : {&sends, &stores}) {
            std::ranges::sort(*ids);
            ids->erase(std::ranges::unique(*ids).begin(), ids->end());
        }
        return std::make_shared<const RequestValues>(RequestValues{std::move(sends), std::move(stores)});
    }
};

struct CommandRequest {
    /// An owed write is a ParameterList that puts the positioner back in its normal service, for COwedWrites. A check
    /// is the DTM's own question to the device who it is, for the kept writes that wait for its answer.
    enum class Kind { Upload, Download, Identification, Parameter, OwedWrite, Check };

    Kind kind = Kind::Parameter;
    /// The argument of a parameter request; for the other kinds, the frame's invoke identifier.
    std::wstring text;
    MemoryId memory = Memory::Current;
    RequestType type = RequestType::Open;
    /// Names one sending of an owed write, or a write of the user's that settles what is owed; 0 for any other.
    std::uint64_t serial = 0;
    /// For a sending of an owed write: the sending of the same write that waits in the queue for its next try, and
    /// whose place it takes, to go at once; 0 for none.
    std::uint64_t replaces = 0;
    /// Given by the queue, and of no other request; 0 until then. The DTM knows a queued request by it, and a user
    /// interface its own, to learn of its failure and its end.
    RequestNumber id = 0;
    /// The record of a write of the user's or the frame's, made at its ask, which every end of the request closes;
    /// empty for a request that writes nothing.
    std::shared_ptr<CWrite> write;
    /// Null for a request that sends and stores none of the positioner's values, a read for display.
    std::shared_ptr<const RequestValues> values;
    /// A request of a window or of the frame, for which a device that is not identified is shown to the user each
    /// time; the DTM's own work is not the user's.
    bool ofUserInterface = false;
    /// The invoke identifier of the window that named the request by a number issued to it: that window alone is told
    /// of its failure and end. Empty for a request that nobody numbered, of whose end nobody is told.
    std::wstring window;

    bool Is(RequestType other) const { return kind == Kind::Parameter && type == other; }
};

/// Whether requests for this memory go to the positioner.
constexpr bool IsDeviceMemory(MemoryId memory)
{
    return memory == Memory::Current || memory == Memory::Diagnosis;
}
