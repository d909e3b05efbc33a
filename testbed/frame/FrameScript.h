// How the frame answers a DTM's requests; a test may change it at any time.
#pragma once

#include "testbed/frame/FrameDocuments.h"
#include "testbed/frame/FrameEvent.h"

#include <deque>
#include <functional>

namespace testbed {

struct FrameScript {
    bool refuseLock = false;
    // Refuses a lock while the DTM holds one, as a frame that keeps a single lock for each data set does.
    bool refuseSecondLock = false;
    bool refuseUnlock = false;
    bool refuseSave = false;
    bool refuseAuditTransaction = false;

    // A folder without schemas, so documents are parsed but not validated.
    std::wstring schemaPath = L"C:\\FDT\\Schemas";

    // A dialog takes the first of these answers. When none is left it goes to onDialog, and without that to its default
    // button.
    std::deque<Button> dialogAnswers;
    std::function<Button(const UserMessage&)> onDialog;

    // Without these the frame refuses to open and to close user interfaces.
    std::function<bool(const std::wstring& functionCall)> onOpenControl;
    std::function<bool(const std::wstring& invokeId)> onCloseControl;

    std::function<void(const FrameEvent&)> onEvent;
    // Runs on the frame's thread inside its answer to a request of the DTM (a lock, an unlock, a save, an audit
    // transaction, an open or close of a user interface), before the answer goes back: the DTM's thread that asked
    // waits for it meanwhile, as it would for a frame that is slow to answer.
    std::function<void(EventKind asked)> whileAnswering;
};

} // namespace testbed
