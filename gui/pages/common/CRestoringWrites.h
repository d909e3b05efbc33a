// Writes that put the positioner back in its normal service once the page that changed it has been left, kept until
// the positioner has taken them: a write that it has not taken goes out again when the user retries and whenever the
// DTM has connected again after a cut, and the user is told, once, what may stay on.
#pragma once

#include "common/ItemName.h"
#include "common/NotificationId.h"
#include "common/ParameterId.h"
#include "gui/pages/common/DeviceRequest.h"

#include <optional>
#include <string>
#include <vector>

class CGlobalSupport;

class CRestoringWrites {
public:
    /// The mode request that tells the DTM that the positioner is back, so that a release need not put it back. A
    /// setting for which the DTM keeps no mode has no key: nothing puts it back at a release.
    struct ModeEnd {
        const wchar_t* key;
        const wchar_t* value = ItemName::kOff;
    };
    struct Restore {
        /// Written in one list, each with its value in normal service; taken once each has come back with it.
        std::vector<ParameterValue> values;
        ModeEnd modeEnd;           ///< the DTM's mode, which stays on until the positioner has taken the write
        const wchar_t* stillOnKey; ///< says what stays on, and how to end it
    };

    explicit CRestoringWrites(CGlobalSupport& support) : m_support(support) {}

    /// Sends the write, which is this object's from now on.
    void Hand(const Restore& restore);
    /// For the page that shows the parameter again, and so looks after it itself: whether a write of it was pending.
    bool TakeBack(ParameterId parameter);
    /// For the page that comes back before the positioner has taken the write: what it still owes the positioner, so
    /// that the page gives it first and never takes the values that it left behind for the positioner's own.
    [[nodiscard]] std::optional<std::vector<ParameterValue>> Owed(ParameterId parameter) const;

    /// Every notification of the DTM, before the page that is shown has it.
    void OnNotification(NotificationId id, const std::wstring& text);
    /// A refusal that no retry question has covered yet, which the caller now asks about or tells.
    [[nodiscard]] bool ClaimRefusal();
    /// The user's answer to a retry question, whichever page asked it.
    void OnRetryAnswer(bool retry);
    /// Tells the user plainly what stays on, of each write that the positioner has not taken and that the user has
    /// not yet been told of; while the frame takes the channel back only once it has gone.
    void TellStillOn(bool channelGone = false);

    /// Whether a value that the DTM shows is the normal one, written as text: numbers are compared as numbers, and
    /// as the 32 bits in which the positioner keeps a fraction when either has one.
    static bool IsSameNumber(const std::wstring& shown, const std::wstring& normal);

private:
    enum class State {
        Sent,    ///< on its way
        Refused, ///< not taken, and no question covers it yet
        Claimed, ///< not taken, and a retry question will be answered
        Waiting, ///< not taken, and nobody asks: it goes out again at the next connection
    };
    struct Pending {
        Restore restore;
        State state;
        std::vector<bool> arrived; ///< of each value, whether the positioner has given it back normal
        bool told = false;         ///< the user has heard that it may stay on, and hears it no more
    };

    void Send(Pending& pending);
    void SendAgain();
    void ForgetWhatTheDtmPutsBack();
    void OnParameterChanged(ParameterId changed);
    bool HasArrivedNormal(ParameterId parameter, const std::wstring& normal) const;
    static bool Holds(const Pending& pending, ParameterId parameter);

    CGlobalSupport& m_support;
    std::vector<Pending> m_pending;
};
