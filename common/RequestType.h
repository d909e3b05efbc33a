// What a user interface can ask for with IDTMParameterAccess::RequestTransfer.
#pragma once

#include <cstdint>

enum class RequestType : std::int32_t {
    Open = 0,  // does nothing
    Close = 1, // does nothing
    CommitEditSession = 2,
    RestartEditSession = 3,
    ReadParameter = 4,
    // Goes ahead of the waiting requests, but no further than the last of them that shares a value with it.
    WriteParameter = 5,
    DropQueuedReads = 6,
    DropQueuedWrites = 7,
    PrintDocumentation = 8,
    RegisterDocumentation = 9,
    RunMethod = 10,
    WriteAuditEvent = 11,
    ReadList = 12,
    WriteList = 13,
    RunCommand = 14,
    Nothing = 15,
    // These three stay queued when the frame releases communication.
    KeptWriteParameter = 16,
    KeptWriteList = 17,
    KeptWriteSeveralValues = 18,
};

/// The writes that are kept for the positioner: a release of the channel carries them out, and one that the device
/// gives no verdict on waits for it to be known.
constexpr bool IsKeptWrite(RequestType type)
{
    return type == RequestType::KeptWriteParameter || type == RequestType::KeptWriteList ||
           type == RequestType::KeptWriteSeveralValues;
}
