// Questions to the registry and about modules.
#pragma once

#include <windows.h>

#include <string>

/// Empty when the value is missing or longer than 255 characters with its terminator.
std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const std::wstring& name);

/// Ends with a backslash.
std::wstring GetModuleFolder(HMODULE module);
