// What a window does about the writes that put the positioner back in its normal service once the page that changed
// it has been left. The DTM keeps each from the moment a page hands it, for as long as it lives, sends it, tries it
// again while the positioner refuses it, and says when it no longer tries; the window tells the user of that, once,
// unless a retry question of its own covers it, and answers its pages whether something is still owed.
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

    /// What puts the positioner back for the kind, in the order of its row: each parameter with its normal value, or
    /// with the value that the page gives for it. A page that puts the positioner back itself writes these, named, as
    /// the DTM writes the owed write. Throws std::invalid_argument as OwedWriteKind::Owe does.
    static std::vector<ParameterValue> NormalValues(const Restore& restore);

    /// Hands the write to the DTM, which sends it at once when it can. One that it replaces has told the user for it.
    /// Throws std::invalid_argument when the page does not give each value that the kind takes from it.
    void Hand(const Restore& restore);
    /// For the window that opens: tells of what the DTM no longer tries to deliver and nobody has told of.
    void Refresh();
    /// For the page that shows the parameter again, and so looks after it itself: whether a write of it was owed. The
    /// DTM then forgets the write, and its mode stays on.
    bool TakeBack(ParameterId parameter);
    /// The same for what is owed of the kind, whichever of its parameters the user's writes have left of it.
    bool TakeBack(OwedWriteKind::Id kind);
    /// For the page that comes back before the positioner has taken the write: what is still owed of the kind, so that
    /// the page never takes the values that it left behind for the positioner's own. A write that waits on the user's
    /// newer choice is still owed, and is marked so: the page that would give it first lets the user's write end.
    struct OwedValues {
        std::vector<ParameterValue> values;
        bool waits = false;
    };
    [[nodiscard]] std::optional<OwedValues> Owed(OwedWriteKind::Id kind) const;

    /// Every notification of the DTM, before the page that is shown has it.
    void OnNotification(NotificationId id, const std::wstring& text);
    /// A page of this window asks whether to try its failed request again, or could not ask after all. Whatever the DTM
    /// gives up while the question is open, its answer covers: a retry sends it again, and otherwise the user is told.
    void OnRetryQuestion(bool open);
    /// Tells the user plainly what stays on, of each write that the DTM no longer tries to deliver and that nobody has
    /// told of yet; while the frame takes the channel back only once it has gone, and while a retry question is open
    /// only once it is answered.
    void TellStillOn(bool channelGone = false);

    static bool IsSameNumber(const std::wstring& shown, const std::wstring& normal)
    {
        return OwedWrite::IsSameNumber(shown, normal);
    }

private:
    std::vector<OwedWrite> Kept() const;
    void OnRetryAnswer(bool retry);

    CGlobalSupport& m_support;
    /// All that a window knows of the owed writes besides what the DTM says: that a question of its own is open.
    bool m_retryAsked = false;
};
