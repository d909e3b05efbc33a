// Writes that put the positioner back in its normal service once the page that changed it has been left, kept until
// the positioner has taken them: a write that it has not taken goes out again when the user retries and whenever the
// DTM has connected again after a cut, and the user is told, once, what may stay on. When the device's window closes
// the DTM keeps what is still owed, and the next window takes it back.
#pragma once

#include "common/ItemName.h"
#include "common/NotificationId.h"
#include "common/OwedWrite.h"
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
        std::wstring key;
        std::wstring value = ItemName::kOff;
    };
    struct Restore {
        /// Written in one list, each with its value in normal service; taken once each has come back with it.
        std::vector<ParameterValue> values;
        ModeEnd modeEnd;         ///< the DTM's mode, which stays on until the positioner has taken the write
        std::wstring stillOnKey; ///< says what stays on, and how to end it
    };

    explicit CRestoringWrites(CGlobalSupport& support) : m_support(support) {}

    /// Sends the write, which is this object's from now on. One that it replaces has told the user for it too.
    void Hand(const Restore& restore);
    /// For the window that closes: takes what is still owed out, to be handed to the DTM, which outlives the window.
    [[nodiscard]] std::vector<OwedWrite> TakeAll();
    /// For the window that opens: what the DTM still owed the positioner, as if its pages had handed it. It is sent
    /// at once while the DTM is connected, else at the next connection.
    void TakeOver(const std::vector<OwedWrite>& owed, bool connected);
    /// A write that the user makes, before it goes to the DTM. One that gives a parameter of a pending write another
    /// value than its normal one is the user's newer choice: that write is dropped and its mode ended, so that nothing
    /// puts the old value back over it.
    void OnWrite(RequestType type, const std::wstring& argument);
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

    static bool IsSameNumber(const std::wstring& shown, const std::wstring& normal)
    {
        return OwedWrite::IsSameNumber(shown, normal);
    }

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

    Pending& Replace(const Restore& restore, State state, bool told);
    void Send(Pending& pending);
    void SendAgain();
    void ForgetWhatTheDtmPutsBack();
    void EndMode(const Pending& pending);
    /// The value that a write gives the parameter: its own, or for an empty one what the DTM's model holds.
    std::optional<std::wstring> WrittenValue(ParameterId parameter, const std::wstring& value) const;
    void OnParameterChanged(ParameterId changed);
    bool HasArrivedNormal(ParameterId parameter, const std::wstring& normal) const;
    static bool Holds(const Pending& pending, ParameterId parameter);

    CGlobalSupport& m_support;
    std::vector<Pending> m_pending;
};
