// What a device method may use of the DTM and its device model, all of it borrowed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class CMethodStore;
class ICommonServices;
class ICommunication;
class IDTMNotification;
class IIdentificationService;
class IParameters;
class IUINotifier;

/// Every wait of a method goes through its environment, so that one call ends them all.
class CMethodEnvironment {
public:
    CMethodEnvironment(IUINotifier& userInterfaces, IDTMNotification& frame, IParameters& parameters,
                       ICommunication* communication, ICommonServices& common, IIdentificationService& identification);
    virtual ~CMethodEnvironment() = default;

    IUINotifier& GetUserInterfaces() const { return m_userInterfaces; }
    IDTMNotification& GetFrame() const { return m_frame; }
    IParameters& GetParameters() const { return m_parameters; }
    /// May be null.
    ICommunication* GetCommunication() const { return m_communication; }
    ICommonServices& GetCommonServices() const { return m_common; }
    IIdentificationService& GetIdentification() const { return m_identification; }

    void SetMethodStore(CMethodStore* store) { m_store = store; }
    /// Throws while there is none.
    CMethodStore& GetMethodStore() const;

    /// Lets the time pass. Throws cancel_exception while the methods are interrupted.
    virtual void Pause(std::chrono::milliseconds duration);
    /// Waits for a condition, which only Signal may change. Throws cancel_exception while the methods are interrupted.
    void WaitUntil(const std::function<bool()>& condition);
    /// Makes a change under the lock that the conditions are tested under, and wakes whoever waits.
    void Signal(const std::function<void()>& change);
    void SetInterrupted(bool interrupted);

private:
    IUINotifier& m_userInterfaces;
    IDTMNotification& m_frame;
    IParameters& m_parameters;
    ICommunication* m_communication;
    ICommonServices& m_common;
    IIdentificationService& m_identification;
    CMethodStore* m_store = nullptr;

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_interrupted = false;
};
