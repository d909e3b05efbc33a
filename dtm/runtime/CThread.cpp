#include "dtm/runtime/CThread.h"

#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"

#include <memory>
#include <objbase.h>

namespace Threading {
namespace {

struct Launch {
    std::function<void()> routine;
    Apartment apartment;
    HMODULE module = nullptr;
};

// Takes the launch record over and gives back the module reference that it carried.
HMODULE Run(std::unique_ptr<Launch> launch)
{
    const bool initialised = launch->apartment == Apartment::SingleThreaded && SUCCEEDED(CoInitialize(nullptr));
    TraceFailures({}, launch->routine);
    // What the routine captured may hold interfaces of this apartment.
    launch->routine = nullptr;
    if (initialised)
        CoUninitialize();
    return launch->module;
}

DWORD WINAPI ThreadProc(void* launch)
{
    // A thread that nobody joins would otherwise return into code that has been unloaded meanwhile.
    const HMODULE module = Run(std::unique_ptr<Launch>(static_cast<Launch*>(launch)));
    FreeLibraryAndExitThread(module, 0);
}

} // namespace

CThread CThread::Start(std::function<void()> routine, Apartment apartment)
{
    auto launch = std::make_unique<Launch>(Launch{std::move(routine), apartment});
    CThread thread;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ThreadProc),
                            &launch->module))
        return thread;

    thread.m_handle = CHandle(CreateThread(nullptr, 0, ThreadProc, launch.get(), 0, &thread.m_id));
    if (thread.IsValid())
        static_cast<void>(launch.release()); // the thread owns it now, and frees it when it ends
    else
        FreeLibrary(launch->module);
    return thread;
}

void CThread::Join(bool pumpMessages) const
{
    if (!IsValid())
        return;
    if (pumpMessages)
        WaitOneWithMessagePump(GetHandle(), INFINITE);
    else
        WaitForSingleObject(GetHandle(), INFINITE);
}

} // namespace Threading
