// Keeps requests away from a device that is not the expected positioner.
#pragma once

#include <atomic>

class CHartAccessSynchron;
class IDeviceModel;
class IUserDialogHost;

class CIdentityCheck {
public:
    CIdentityCheck(IDeviceModel& model, IUserDialogHost& frame, const CHartAccessSynchron& access)
        : m_model(model), m_frame(frame), m_access(access)
    {
    }

    /// A new channel may lead to another device.
    void Forget() { m_state = State::NotChecked; }

    // These two run on the worker thread, and wait for the user to confirm a message.
    /// Asks the device only when it has not been asked since Forget, or when it was not found to be ours on a
    /// connection that is gone: the next connection may reach it.
    bool IsExpectedDevice();
    /// Asks the device. A mismatch is always shown to the user, a match only on request.
    bool CheckDeviceIdentity(bool showMatch);

private:
    enum class State { NotChecked, Match, Mismatch };

    IDeviceModel& m_model;
    IUserDialogHost& m_frame;
    const CHartAccessSynchron& m_access;
    std::atomic<State> m_state = State::NotChecked;
};
