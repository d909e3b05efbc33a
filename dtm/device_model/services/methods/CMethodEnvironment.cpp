#include "dtm/device_model/services/methods/CMethodEnvironment.h"

#include "dtm/device_model/services/methods/MethodExceptions.h"

CMethodEnvironment::CMethodEnvironment(IUINotifier& userInterfaces, IDTMNotification& frame, IParameters& parameters,
                                       ICommunication* communication, ICommonServices& common,
                                       IIdentificationService& identification)
    : m_userInterfaces(userInterfaces),
      m_frame(frame),
      m_parameters(parameters),
      m_communication(communication),
      m_common(common),
      m_identification(identification)
{
}

CMethodStore& CMethodEnvironment::GetMethodStore() const
{
    if (!m_store)
        throw std::runtime_error("No Method Store available");
    return *m_store;
}

void CMethodEnvironment::Pause(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_lock);
    if (m_changed.wait_for(lock, duration, [&] { return m_interrupted; }))
        throw cancel_exception();
}

void CMethodEnvironment::WaitUntil(const std::function<bool()>& condition)
{
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [&] { return m_interrupted || condition(); });
    if (m_interrupted)
        throw cancel_exception();
}

void CMethodEnvironment::Signal(const std::function<void()>& change)
{
    const std::lock_guard lock(m_lock);
    change();
    m_changed.notify_all();
}

void CMethodEnvironment::SetInterrupted(bool interrupted)
{
    Signal([&] { m_interrupted = interrupted; });
}
