// What a window does about the writes that put the positioner back in its normal service once the page that changed
// it has been left. The DTM keeps each from the moment a page hands it, for as long as it lives, and sends it until the
// positioner has taken it; the window tells the user, once, what may stay on, offers the retry, and answers its pages
// whether something is still owed.
#pragma once

#include "common/NotificationId.h"
#include "common/OwedWrite.h"
#include "common/OwedWriteKind.h"
#include "common/ParameterId.h"
#include "gui/pages/common/DeviceRequest.h"

#include <optional>
#include <string>
#include <vector>

class CGlobalSupport;

class CRestoringWrites {
public:
    struct Restore {
        /// Its parameters, their values in normal service, the DTM's mode that stays on until the positioner has taken
        /// the write, and the text that says what stays on and what to do about it.
        OwedWriteKind::Id kind;
        /// Of the parameters whose values the page gives, being what the positioner had before, each one.
        std::vector<ParameterValue> given;
    };

    explicit CRestoringWrites(CGlobalSupport& support) : m_support(support) {}

    /// Hands the write to the DTM, which sends it at once when it can. One that it replaces has told the user for it.
    /// Throws std::invalid_argument when the page does not give each value that the kind takes from it.
    void Hand(const Restore& restore);
    /// For the window that opens: learns what the DTM keeps, which it tells of when it is not taken from now on.
    void Refresh();
    /// For the page that shows the parameter again, and so looks after it itself: whether a write of it was owed. The
    /// DTM then forgets the write, and its mode stays on.
    bool TakeBack(ParameterId parameter);
    /// For the page that comes back before the positioner has taken the write: what it still owes the positioner, so
    /// that the page gives it first and never takes the values that it left behind for the positioner's own.
    [[nodiscard]] std::optional<std::vector<ParameterValue>> Owed(ParameterId parameter) const;

    /// Every notification of the DTM, before the page that is shown has it.
    void OnNotification(NotificationId id, const std::wstring& text);
    /// A refusal of a write that this window handed, which no retry question has covered yet, and which the caller
    /// now asks about or tells.
    [[nodiscard]] bool ClaimRefusal();
    /// The user's answer to a retry question, whichever page asked it.
    void OnRetryAnswer(bool retry);
    /// Tells the user plainly what stays on, of each write that the positioner has not taken and that no window has
    /// told of yet; while the frame takes the channel back only once it has gone.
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
        std::uint32_t id; ///< the DTM's
        State state;
        /// Handed by this window's pages. What another window handed is that window's to ask about; this one tells of
        /// it only when its user declines a retry, or the channel has gone.
        bool own;
    };

    std::vector<OwedWrite> Kept() const;
    /// Follows what the DTM keeps: forgets what it no longer owes, and takes up what it owes besides in `stateOfNew`.
    void Follow(State stateOfNew, bool own = false);
    void MarkSent(bool sent);

    CGlobalSupport& m_support;
    std::vector<Pending> m_pending;
};
