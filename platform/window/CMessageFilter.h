// While it lives, its callback sees every message that this thread takes from its queue, whoever runs the loop.
#pragma once

#include <windows.h>

#include <functional>

namespace win {

class CMessageFilter {
public:
    /// The callback answers true for a message that it has dealt with, which is then not dispatched.
    explicit CMessageFilter(std::function<bool(MSG&)> callback);
    ~CMessageFilter();
    CMessageFilter(const CMessageFilter&) = delete;
    CMessageFilter& operator=(const CMessageFilter&) = delete;

    /// False when the system refused the hook.
    bool IsInstalled() const;

private:
    static LRESULT CALLBACK HookProcedure(int code, WPARAM removal, LPARAM record);

    std::function<bool(MSG&)> m_callback;
    CMessageFilter* m_next;
};

} // namespace win
