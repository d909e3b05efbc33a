/*
 * Joins path and URL parts, and finds a module's directory.
 */
#include "dtm/runtime/Paths.h"

namespace {

std::wstring Join(std::wstring_view base, wchar_t separator, std::wstring_view name)
{
    std::wstring path(base);
    // "C:\a" and "C:\a\" joined with "b" both give "C:\a\b".
    if (!path.ends_with(separator))
        path += separator;
    return path.append(name);
}

} // namespace

std::wstring CombinePath(std::wstring_view directory, std::wstring_view name)
{
    return Join(directory.empty() ? L"." : directory, L'\\', name);
}

std::wstring CombineUrlPath(std::wstring_view base, std::wstring_view name)
{
    return Join(base, L'/', name);
}

std::wstring GetModuleDirectory(HMODULE module)
{
    constexpr DWORD kLongestPath = 0x8000;
    std::wstring file(kLongestPath, L'\0');
    // Cuts the buffer to the length reported, which is 0 on failure.
    file.resize(GetModuleFileNameW(module, file.data(), kLongestPath));
    std::wstring full(kLongestPath, L'\0');
    full.resize(GetFullPathNameW(file.c_str(), kLongestPath, full.data(), nullptr));
    // Keeps the trailing backslash; without one in the path, npos + 1 is 0 and the result is
    // empty.
    return full.substr(0, full.rfind(L'\\') + 1);
}

HMODULE GetOwnModule()
{
    HMODULE module = nullptr;
    // The function's own address identifies the module; its reference count stays unchanged, so
    // the handle must not be freed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&GetOwnModule), &module);
    return module;
}
