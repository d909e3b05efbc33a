// One thing that a DTM told the frame or asked of it.
#pragma once

#include <string>

namespace testbed {

enum class EventKind {
    // Requests; the flag is the frame's answer.
    SaveRequest,
    LockDataSet,
    UnlockDataSet,
    OpenControl,  // text: the function call
    CloseControl, // subject: the invoke identifier
    StartTransaction,
    EndTransaction,
    UserDialog, // text: the user message document

    ParameterChanged,
    ErrorMessage, // text
    Progress,     // text: the title; percent; flag: shown
    FunctionChanged,
    ChannelFunctionChanged, // text: the channel path
    Print,                  // text: the function call
    Navigation,
    OnlineStateChanged, // flag: online
    StateChanged,       // text: the transition document
    PreparedToRelease,
    PreparedToReleaseCommunication,
    AuditTrailEvent, // text: the entry

    // The subject of these is the invoke identifier.
    UploadFinished,   // flag: success
    DownloadFinished, // flag: success
    FunctionFinished, // flag: success
    ApplicationClosed,
    ScanResponse, // text
};

struct FrameEvent {
    EventKind kind;
    // The system tag, unless the kind says otherwise.
    std::wstring subject = {};
    std::wstring text = {};
    bool flag = false;
    int percent = 0;
};

} // namespace testbed
