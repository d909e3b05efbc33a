// The seam through which a container that runs unattended answers in the user's place.
//
// Such a container marks one of its windows with MakeScriptHost and handles ScriptMessage() there: wParam is the
// ScriptRequest, lParam its record and the result a ScriptAnswer. Other containers are never sent anything.
#pragma once

#include <windows.h>

namespace win {

enum class ScriptRequest {
    OpenFile,    ///< OPENFILENAMEW: fill lpstrFile and accept, or cancel
    SaveFile,    ///< the same
    PrintFolder, ///< wchar_t[MAX_PATH]: fill in the folder that takes printed pages as pictures, and accept
    Failure,     ///< const char[]: the text of an exception that a guard stopped
};

enum class ScriptAnswer { NotScripted, Accepted, Cancelled };

UINT ScriptMessage();
void MakeScriptHost(HWND window);

/// Asks the nearest scripting host among the window and its parents.
ScriptAnswer AskScriptHost(HWND window, ScriptRequest request, void* record);

} // namespace win
