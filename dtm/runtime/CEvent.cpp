/*
 * Creation failure throws, so a constructed event has a handle; a false wait means timeout or
 * failure, without telling which.
 */
#include "dtm/runtime/CEvent.h"

#include <stdexcept>

namespace Threading {

CEvent::CEvent(EventReset reset) : m_handle(CreateEventW(nullptr, reset == EventReset::Manual, FALSE, nullptr))
{
    if (!m_handle.IsValid())
        throw std::runtime_error("CEvent: Event creation failed!");
}

bool CEvent::Wait(DWORD milliseconds) const
{
    return WaitForSingleObject(Get(), milliseconds) == WAIT_OBJECT_0;
}

} // namespace Threading
