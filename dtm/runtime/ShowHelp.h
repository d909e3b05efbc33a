// Opens an HTML help file.
#pragma once

#include <windows.h>

#include <string>

// The help window that shows the topic; null when it cannot be opened.
HWND ShowHelp(const std::wstring& helpFile, DWORD contextId);
