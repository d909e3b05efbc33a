// The owner of an explicitly loaded DLL.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace com {

class Library {
public:
    Library() = default;
    /// Empty when the file cannot be loaded. The flags are those of LoadLibraryEx.
    explicit Library(const std::wstring& path, DWORD flags = 0)
        : m_module(::LoadLibraryExW(path.c_str(), nullptr, flags))
    {
    }

    HMODULE Get() const { return m_module.get(); }
    explicit operator bool() const { return m_module != nullptr; }

    /// An exported function, or null: Find<decltype(DllCanUnloadNow)>("DllCanUnloadNow").
    template <class Function>
    Function* Find(const char* name) const
    {
        return m_module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(Get(), name))) : nullptr;
    }

private:
    struct Free {
        void operator()(HMODULE module) const { ::FreeLibrary(module); }
    };
    std::unique_ptr<std::remove_pointer_t<HMODULE>, Free> m_module;
};

} // namespace com
