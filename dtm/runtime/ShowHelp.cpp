#include "dtm/runtime/ShowHelp.h"

#include <htmlhelp.h>

HWND ShowHelp(const std::wstring& helpFile, DWORD contextId)
{
    // Loaded on demand, and for good: the viewer's window lives on after this call.
    static const HMODULE viewer = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC entry = viewer ? GetProcAddress(viewer, "HtmlHelpW") : nullptr;
    if (!entry)
        return nullptr;
    const auto htmlHelp = reinterpret_cast<decltype(&HtmlHelpW)>(reinterpret_cast<void (*)()>(entry));
    return htmlHelp(GetDesktopWindow(), helpFile.c_str(), HH_HELP_CONTEXT, contextId);
}
