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
    void Forget()
    {
        m_state = State::NotChecked;
        m_mismatchShown = false;
    }

    // These two run on the worker thread, and wait for the user to confirm a message.
    /// Asks the device only when it has not been asked since Forget, or when it was not found to be ours on a
    /// connection that is gone: the next connection may reach it. A mismatch is shown for a request of a user
    /// interface or the frame; for the DTM's own work, which connects again by itself after every break, only while
    /// the user has not been shown one since the device was last found to be ours or the channel was set.
    bool IsExpectedDevice(bool forUser);
    /// Asks the device. A mismatch is always shown to the user, a match only on request.
    bool CheckDeviceIdentity(bool showMatch);

private:
    enum class State { NotChecked, Match, Mismatch };

    bool Check(bool showMatch, bool showMismatch);

    IDeviceModel& m_model;
    IUserDialogHost& m_frame;
    const CHartAccessSynchron& m_access;
    std::atomic<State> m_state = State::NotChecked;
    std::atomic<bool> m_mismatchShown = false;
};
