// Keeps requests away from a device that is not the expected positioner.
#pragma once

#include "dtm/device_model/IIdentificationService.h"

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
        m_shown = Shown::Nothing;
    }

    /// Whether the device is ours, another kind of device, or has not told who it is.
    enum class Verdict { Expected, Other, None };

    // These three run on the worker thread, and wait for the user to confirm a message.
    /// Asks the device only when it has not been asked since Forget, when it did not answer, or when it was not found
    /// to be ours on a connection that is gone: the next request or connection may reach it. Another kind of device is
    /// shown for a request of a user interface; a device that did not answer, and another kind of device for the DTM's
    /// own work, only when the user has not been shown the same since the device was last found to be ours or the
    /// channel was set.
    Verdict Judge(bool forUser);
    bool IsExpectedDevice(bool forUser) { return Judge(forUser) == Verdict::Expected; }
    /// Asks the device. A failure is always shown to the user, a match only on request.
    bool CheckDeviceIdentity(bool showMatch);

    /// Whether the device has been found to be ours since the channel was set, and has not failed to answer since.
    bool IsKnown() const { return m_state == State::Match; }

private:
    enum class State { NotChecked, Match, Mismatch };
    enum class Shown { Nothing, Mismatch, NoAnswer };
    /// Who wants the verdict: a user interface's request, the DTM's own work or the frame's, or the user's Identify.
    enum class Audience { User, Dtm, Asked };

    bool Check(bool showMatch, Audience audience);

    IDeviceModel& m_model;
    IUserDialogHost& m_frame;
    const CHartAccessSynchron& m_access;
    std::atomic<State> m_state = State::NotChecked;
    std::atomic<Shown> m_shown = Shown::Nothing;
};
