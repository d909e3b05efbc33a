// Builds the paths of the files that lie beside the component.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// An empty directory means the current one.
std::wstring CombinePath(std::wstring_view directory, std::wstring_view name);
std::wstring CombineUrlPath(std::wstring_view base, std::wstring_view name);
// Ends with a backslash.
std::wstring GetModuleDirectory(HMODULE module);
// The module that this code is linked into.
HMODULE GetOwnModule();
