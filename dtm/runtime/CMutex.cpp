#include "dtm/runtime/CMutex.h"

#include "dtm/runtime/MessagePump.h"

#include <system_error>

namespace Threading {
namespace {

bool IsObtained(DWORD waitResult)
{
    return waitResult == WAIT_OBJECT_0 || waitResult == WAIT_ABANDONED;
}

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

} // namespace

CMutex::CMutex() : m_handle(CreateMutexW(nullptr, FALSE, nullptr))
{
    if (!m_handle.IsValid())
        ThrowLastError();
}

bool CMutex::Obtain(DWORD milliseconds, bool pumpMessages)
{
    const HANDLE handle = m_handle.Get();
    return IsObtained(pumpMessages ? WaitWithMessagePump({&handle, 1}, false, milliseconds)
                                   : WaitForSingleObject(handle, milliseconds));
}

void CMutex::lock()
{
    const HANDLE handle = m_handle.Get();
    if (!Obtain(0) && !IsObtained(WaitWithMessagePump({&handle, 1}, false, INFINITE)))
        ThrowLastError();
}

void CMutex::unlock()
{
    ReleaseMutex(m_handle.Get());
}

} // namespace Threading
