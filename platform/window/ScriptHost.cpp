#include "platform/window/ScriptHost.h"

#include "platform/window/CWindow.h"

namespace win {
namespace {

constexpr wchar_t kName[] = L"Corvistane.ScriptHost";

} // namespace

UINT ScriptMessage()
{
    static const UINT message = ::RegisterWindowMessageW(kName);
    return message;
}

void MakeScriptHost(HWND window)
{
    ::SetPropW(window, kName, window);
}

ScriptAnswer AskScriptHost(HWND window, ScriptRequest request, void* record)
{
    for (; window; window = ::GetParent(window)) {
        if (::GetPropW(window, kName))
            return static_cast<ScriptAnswer>(CWindow(window).Send(ScriptMessage(), request, record));
    }
    return ScriptAnswer::NotScripted;
}

} // namespace win
