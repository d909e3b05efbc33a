// A page that talks to the positioner: its tick, its status header, and what happens when communication fails.
#pragma once

#include "common/OwedWriteKind.h"
#include "gui/pages/common/CPage.h"
#include "gui/pages/common/CStepMachine.h"
#include "gui/pages/common/DeviceRequest.h"
#include "gui/pages/common/PageIds.h"

#include <concepts>
#include <optional>
#include <span>

/// A page is a set of steps, each a member function that sends a request and names what follows its answer:
///
///     void CLimitsPage::Open() { Send(ReadEndOfBatchParameter(), Then(&CLimitsPage::ReadLimits)); }
///     void CLimitsPage::ReadLimits() { Send(ReadList({Param::Low, Param::High}), &CLimitsPage::ShowLimits); }
///
/// One step runs on each 500 ms tick on which no answer is due. When none is named, the page is idle: it reads the
/// status on the first idle tick and on every tenth after it, and polls on the others.
class CDevicePage : public CPage {
public:
    /// A member function of the page, a lambda, or nothing.
    class Step {
    public:
        Step() = default;
        template <std::derived_from<CDevicePage> Page>
        Step(void (Page::*function)())
            : m_run([function](CDevicePage& page) { (static_cast<Page&>(page).*function)(); })
        {
        }
        template <std::invocable Function>
        Step(Function function) : m_run([function](CDevicePage&) { function(); })
        {
        }
        void operator()(CDevicePage& page) const
        {
            if (m_run)
                m_run(page);
        }

    private:
        std::function<void(CDevicePage&)> m_run;
    };

    CDevicePage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogResult(NotificationId id, const std::wstring& text) override;

    // For steps

    /// Sends the request and runs `onAnswer` as soon as the DTM has done with it.
    void Send(const DeviceRequest& request, Step onAnswer = {});
    /// Sends the requests at once and runs `onAnswer` once the DTM has done with all of them, in whatever order it
    /// carries them out. A page whose values go out in several commands asks for all of them in the step that puts
    /// the values, so that each value is a write's own from the moment that it is put: nothing that comes between two
    /// steps (a read, another window's Retrieve, a refused write) can take it away.
    void SendAll(std::span<const DeviceRequest> requests, Step onAnswer = {});
    /// Sends a request whose answer nobody waits for, ahead of a Send in the same step.
    void Post(const DeviceRequest& request);
    /// Names the step for the next tick.
    void Next(Step step);
    /// The `onAnswer` that does nothing but name the next step.
    Step Then(Step step);

    /// Puts a value into the DTM's model, for a write that the step asks for (Send, SendAll) to send: the DTM fixes it
    /// as that write's at its ask, and takes it back out of the model if the positioner refuses it. A put that waits
    /// for a later step's write belongs to no write meanwhile, and whatever comes between takes it. A value that the
    /// DTM refuses ends the step as Refuse does.
    void Put(ParameterId id, const std::wstring& value);
    void Put(ParameterId id, double value);
    /// The shortest text that reads back as the same number, as Put writes it.
    static std::wstring NumberText(double value);
    /// Puts each value that is not empty, as Put does, and gives the write list that names every value: a list that
    /// names its values carries them in the request itself, so that what it means does not depend on what the DTM keeps
    /// of the model's values meanwhile. A write that starts a mode, or puts the positioner back, goes so.
    DeviceRequest PutAndWrite(const std::vector<ParameterValue>& values);
    /// PutAndWrite of what puts the positioner back in its normal service for the kind, as the DTM would write it owed:
    /// the kind's own values from its row, and those that the page gives.
    DeviceRequest PutBack(const CRestoringWrites::Restore& restore);
    /// Ends the step: takes back what it has put, tells the user why, and calls OnRefused.
    [[noreturn]] static void Refuse(std::wstring reason);

    // For the user's actions

    /// Gives up what is under way, even after a communication error, and runs the step on the next tick. A read of the
    /// page's opening that it gives up is made again once the step and those that it names are done.
    void Request(Step step);
    /// A click on the item disables the buttons and requests the step.
    void MapRequest(int id, Step step);
    /// For a click that asks the user, or starts something, before any step of its own: runs `check`, which judges the
    /// page's entries as a step does (CNumberField::Take, Refuse) and puts nothing, and tells the user why it refused.
    /// False then: the click asks, starts and writes nothing.
    bool Checks(const std::function<void()>& check);

protected:
    /// The first step after activation and after a retry.
    virtual void Open() = 0;
    /// The step of those idle ticks that do not read the status.
    virtual void Poll() {}
    /// Runs first on every tick, whatever the page is waiting for: for clocks and blinking.
    virtual void OnTick() {}
    /// Runs when the status header has been refreshed.
    virtual void OnStatusRead() {}
    /// By default Apply and Retrieve. They are disabled for a request and a communication error; the page enables them.
    virtual void EnableButtons(bool enable);
    /// The step has been refused and nothing of it was sent after the refusal. By default enables the buttons.
    virtual void OnRefused() { EnableButtons(true); }
    /// For a page whose writes go out one after another: what of them reached the positioner, said in place of "nothing
    /// was written" when a value is refused, and beside the retry question when a write fails. Empty by default.
    virtual std::wstring WrittenSoFar() const { return {}; }

    /// The page has stopped, and will offer a retry on the next tick. By default disables the buttons.
    virtual void OnCommunicationError() { EnableButtons(false); }
    /// The user wants to retry. By default, and always before the page has had its first answer, it opens again.
    virtual void OnRetry() { Reopen(); }
    /// The page stays stopped, with the navigation back, until a Request or the next visit. The page base has already
    /// said so, in the status header and the status bar, and greyed every lamp; a page whose values are all live blanks
    /// them here.
    virtual void OnRetryDeclined() {}
    /// The page is being left; no answer will reach it any more. The place to end a special mode, with TryPost, or
    /// through CGlobalSupport::Restores when the positioner must not be left so unnoticed.
    virtual void OnLeave() {}

    /// For a page that takes the positioner out of its normal service, and hands the kind's write that puts it back as
    /// it is left while the positioner may still be so; named as the page is made. One rule for all of them: the page
    /// shown again while the DTM still owes that write takes it back before its first step (OnEndTakenBack). It then
    /// says that the positioner may still be out of its normal service, offers its Abort, which sends PutBack, and not
    /// its Start until that has been taken, and hands the write again if it is left before; the valve never needs to
    /// move to get out. A page that gives what it owes itself as it opens, a setting that it restores, names none.
    void OwesEndOf(OwedWriteKind::Id kind) { m_end = kind; }
    /// The page, shown again, has taken its end back from the DTM, whose mode stays on until the page's end is taken.
    virtual void OnEndTakenBack() {}

    /// When false no step opens the page or idles, and Send sends nothing; requests still run.
    virtual bool TalksToDevice() const { return Support().IsOnlineParameterize(); }
    /// Without a device nothing is applied, so the page's entries are read-only there; but for those that the page
    /// names here, whose values go into a file or into what the page draws.
    virtual bool KeepsEntryOffline(int /*id*/) const { return false; }
    /// Whether the page's Load shows a file without a device, which the header then names as what the page can show.
    virtual bool LoadsFilesOffline() const { return false; }
    virtual int StatusInterval() const { return 10; }
    /// The step that refreshes the status header.
    virtual void ReadStatus();

    /// Starts again with Open.
    void Reopen();
    /// Has the next idle tick refresh the status header, as after something that may have changed it.
    void ReadStatusSoon() { m_statusCountdown = 1; }
    /// Acts as if the DTM had reported a communication error.
    void FailCommunication() { Fail({}); }
    /// False when the DTM does not take the request. Its failure fails the page, as that of a Send does.
    [[nodiscard]] bool TryPost(const DeviceRequest& request);
    /// True from the answer to Open.
    bool IsSynchronised() const { return m_machine.IsSynchronised(); }
    /// From No to the retry question until the page is shown again or the user asks for a step.
    bool IsStopped() const { return m_stopped; }

    void OnWindowCreated() override;
    unsigned QueryState() const override;
    void OnQuestion(bool open) override;

private:
    enum class Failure { None, ToReport, Reported };

    /// Sends the request, which the page may fail from now on, and awaits it for `onAnswer` unless that is null; throws
    /// when it is not taken.
    void Make(std::span<const DeviceRequest> requests, CStepMachine::Step onAnswer);
    /// The same, false when a request is not taken; those before it are made.
    bool TryMake(std::span<const DeviceRequest> requests, CStepMachine::Step onAnswer);
    /// Stops the page for the retry question; `refusal` is why the positioner refused the request, empty when the
    /// request did not reach it or its answer did not come.
    void Fail(std::wstring refusal);
    void Tick();
    void Idle();
    void MakeEntriesReadOnly() const;
    void ShowStatusUnread() const;
    void ShowStatus();
    void OfferRetry();
    void OnRetryAnswer(DialogAnswer answer);
    /// Says that the page reads nothing any more and how to go on, and shows no lamp as lit.
    void ShowStopped();
    void EndStop();
    CStepMachine::Step Guarded(Step step);
    void RunStep(const Step& step);
    void TakeBackPuts();

    CStepMachine m_machine;
    std::optional<OwedWriteKind::Id> m_end;
    widgets::CLed* m_alarmLed = nullptr;
    std::vector<ParameterValue> m_valuesBeforePuts;
    int m_statusCountdown = 1;
    Failure m_failure = Failure::None;
    /// What the last notification said the positioner refused with, if it told of a refusal.
    std::wstring m_refusalHeard;
    /// Why the positioner refused the page's request, for the retry question; empty when communication failed.
    std::wstring m_refusal;
    bool m_ticking = false;
    bool m_stopped = false;
};
