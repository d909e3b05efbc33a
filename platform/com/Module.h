// The DLL or program that this code is linked into, and the count that keeps it loaded.
#pragma once

#include <windows.h>

#include <string>

namespace com {

class Module {
public:
    static HINSTANCE Instance();
    /// The full path of a loaded module's file; by default this one's.
    static std::wstring Path(HMODULE module = Instance());

    static void Lock();
    static void Unlock();
    static long LockCount();
    /// The answer of DllCanUnloadNow.
    static HRESULT CanUnloadNow() { return LockCount() == 0 ? S_OK : S_FALSE; }
};

/// Keeps the module loaded for as long as it lives.
class ModuleLock {
public:
    ModuleLock() { Module::Lock(); }
    ModuleLock(const ModuleLock&) : ModuleLock() {}
    ModuleLock& operator=(const ModuleLock&) = default;
    ~ModuleLock() { Module::Unlock(); }
};

} // namespace com
