// Writes that put the positioner back in its normal service once the page that changed it has been left, kept until
// the positioner has taken them: a write that it refuses goes out again when the user retries, and otherwise the user
// is told what stays on.
#pragma once

#include "common/NotificationId.h"
#include "common/ParameterId.h"

#include <string>
#include <vector>

class CGlobalSupport;

class CRestoringWrites {
public:
    struct Restore {
        ParameterId parameter;
        int normalValue;
        const wchar_t* modeKey;    ///< the DTM's mode, which stays on until the positioner has taken the write
        const wchar_t* stillOnKey; ///< says what stays on, and how to end it
    };

    explicit CRestoringWrites(CGlobalSupport& support) : m_support(support) {}

    /// Sends the write, which is this object's from now on.
    void Hand(const Restore& restore);
    /// For the page that shows the parameter again, and so looks after it itself: whether a write of it was pending.
    bool TakeBack(ParameterId parameter);

    /// Every notification of the DTM, before the page that is shown has it.
    void OnNotification(NotificationId id, const std::wstring& text);
    /// A refusal that no retry question has covered yet, which the caller now asks about or tells.
    [[nodiscard]] bool ClaimRefusal();
    /// The user's answer to a retry question, whichever page asked it.
    void OnRetryAnswer(bool retry);
    /// Tells the user plainly what stays on, of each write that the positioner has not taken.
    void TellStillOn();

private:
    enum class State {
        Sent,    ///< on its way
        Refused, ///< not taken, and nobody knows yet
        Claimed, ///< not taken, and a retry question will be answered
        Told,    ///< not taken, and the user knows
    };
    struct Pending {
        Restore restore;
        State state;
    };

    void Send(Pending& pending);
    bool IsBackToNormal(const Restore& restore) const;

    CGlobalSupport& m_support;
    std::vector<Pending> m_pending;
};
