// Decides, tick by tick, which step of a page runs; it knows nothing of windows or of the DTM.
#pragma once

#include "common/RequestNumber.h"

#include <functional>
#include <vector>

/// A step runs on a tick. It may await the end of a request that it made and say what happens then, and either of the
/// two may name the step for the next tick. A tick with nothing awaited and nothing named runs the idle step. The DTM
/// tells the window of the end of each request of its own, by its number. The steps from a restart to the first idle
/// tick are the opening, which reads what the page shows: a request or a halt that gives up one of them leaves it owed,
/// and it runs again once what the request named is done, before the idle step, so that no opening is left half done.
class CStepMachine {
public:
    using Step = std::function<void()>;

    /// How many ticks a request lets pass for the answer that the machine was waiting for.
    static constexpr int kPatience = 10;

    explicit CStepMachine(Step idle) : m_idle(std::move(idle)) {}

    /// Forgets everything and runs the step on the next tick.
    void Restart(Step opening);
    /// Forgets what was under way and stands still until Restart or Request. A step of the opening that it stops is
    /// owed, as one that a request gives up.
    void Halt();

    /// The end of a request that the step has made.
    void Await(RequestNumber request, Step then) { Await(std::vector<RequestNumber>{request}, std::move(then)); }
    /// The ends of all the requests that the step has made at once, in whatever order they come.
    void Await(std::vector<RequestNumber> requests, Step then);
    void Next(Step step) { m_next = std::move(step); }

    /// The page sends the request. Its failure is the page's from now on, until its end, which may come before the
    /// call that makes the request has returned.
    void Made(RequestNumber request);
    /// The DTM has not taken the request that the page was to make: nothing of it will come, nor what was to follow the
    /// requests awaited with it.
    void Forget(RequestNumber request);
    /// A request of the page that has not ended, and may still fail.
    bool HasMade(RequestNumber request) const;
    /// The DTM has done with the request. What follows an end that comes while a step runs, as the step's own request
    /// may end while the step makes it, runs once that step has returned.
    void OnEnded(RequestNumber request);

    /// Gives up what is under way for a step that the user asked for. A request that is still due is left to end
    /// first, unused: ending later, the values that it brings could overwrite a value that the step has put. A step of
    /// the opening that it gives up is owed, and runs once the user's step and those that it named are done.
    void Request(Step step);

    /// While held no step runs, and an end that comes is kept for later.
    void Hold() { m_held = true; }
    void Release();

    void Tick();

    bool IsWaiting() const { return !m_awaited.empty(); }
    /// Something other than the idle step is under way or comes next. A halted machine owes nothing until a request.
    bool IsBusy() const { return IsWaiting() || m_next || m_request || (m_openingOwed && !m_halted); }
    /// True from the first answer after a restart.
    bool IsSynchronised() const { return m_synchronised; }

private:
    /// Keeps the step of the opening that is under way, or comes next, to run again later.
    void GiveUpOpening();
    void Clear();
    void TakeRequest();
    void Run(const Step& step);
    void Finish();

    Step m_idle;
    Step m_next;
    Step m_then;
    Step m_request;
    /// The top-level step that is running, and the one that made the requests awaited.
    Step m_current;
    Step m_awaitedBy;
    /// The step of the opening that a request or a halt gave up.
    Step m_openingOwed;
    std::vector<RequestNumber> m_awaited;
    std::vector<RequestNumber> m_made;
    int m_patience = 0;
    bool m_held = false;
    bool m_inStep = false;
    /// The steps that run are the opening's.
    bool m_opening = false;
    bool m_halted = true;
    bool m_synchronised = false;
};
