#include "gui/framework/SystemUtilities.h"

#include "platform/com/Module.h"

std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const std::wstring& name)
{
    constexpr DWORD kCapacity = 255;
    wchar_t text[kCapacity + 1] = {};
    DWORD size = kCapacity * sizeof(wchar_t);
    const LSTATUS status =
        ::RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, nullptr, text, &size);
    return status == ERROR_SUCCESS ? text : L"";
}

std::wstring GetModuleFolder(HMODULE module)
{
    const std::wstring path = com::Module::Path(module);
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}
