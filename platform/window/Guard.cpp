#include "platform/window/Guard.h"

#include "platform/window/ScriptHost.h"

#include <cstdio>
#include <exception>

namespace win {

void ReportCurrentException(HWND window) noexcept
{
    char text[512] = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        std::snprintf(text, sizeof text, "%s", error.what());
    } catch (...) {
        // Nothing more is known of it.
    }
    ::OutputDebugStringA(text);
    AskScriptHost(window, ScriptRequest::Failure, text);
}

} // namespace win
