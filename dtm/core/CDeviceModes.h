// Remembers which special modes the pages have put the positioner in, and knows the writes that end them.
#pragma once

#include "dtm/core/CommandRequest.h"
#include "dtm/runtime/CCriticalSection.h"

#include <map>
#include <vector>

/// Any thread may use it: the frame's thread records what the pages ask, the worker what owed writes have ended.
class CDeviceModes {
public:
    /// Whether this SetItem key is about a mode.
    static bool IsModeKey(const std::wstring& key);
    /// Whether this SetItem key and value end a mode, and start none.
    static bool IsModeEnd(const std::wstring& key, const std::wstring& value);
    /// An HDRL test that begins while one is still recorded keeps the originals from before the first: the valve stands
    /// where the first left it.
    void Record(const std::wstring& key, const std::wstring& value);
    /// A page that closes asks for the write that ends its mode and records the mode as ended at once. When that write
    /// is dropped from the queue, the mode is still on.
    void OnRequestDropped(const CommandRequest& request);

    /// The writes that return the device to normal service, in order. The modes count as ended afterwards.
    std::vector<CommandRequest> TakeRestoringWrites();

private:
    Threading::CCriticalSection m_lock;
    /// The last value of each key.
    std::map<std::wstring, std::wstring> m_values;
};
