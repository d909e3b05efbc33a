#include "platform/com/Module.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier): the linker's name for our first byte

namespace com {
namespace {
std::atomic<long> lockCount;
}

HINSTANCE Module::Instance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring Module::Path(HMODULE module)
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return path.substr(0, length);
    }
}

void Module::Lock()
{
    ++lockCount;
}

void Module::Unlock()
{
    --lockCount;
}

long Module::LockCount()
{
    return lockCount;
}

} // namespace com
