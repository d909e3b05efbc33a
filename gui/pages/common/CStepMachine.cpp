/*
 * Tick picks one step at a time: a pending request first, then the named next step, then an owed
 * opening step, and the idle step last. A step that awaits blocks the later choices until OnEnded
 * has removed the last awaited number and Finish runs the continuation. Clear leaves m_openingOwed
 * alone, which is how an interrupted opening survives a halt or a request.
 */
#include "gui/pages/common/CStepMachine.h"

#include <algorithm>
#include <utility>

void CStepMachine::Restart(Step opening)
{
    Clear();
    m_openingOwed = nullptr;
    m_opening = true;
    m_halted = false;
    m_synchronised = false;
    m_next = std::move(opening);
}

void CStepMachine::Halt()
{
    // Must come before Clear, which wipes the m_awaited, m_awaitedBy and m_next that it reads.
    GiveUpOpening();
    Clear();
}

void CStepMachine::Clear()
{
    m_next = m_then = m_request = m_awaitedBy = nullptr;
    m_awaited.clear();
    m_made.clear();
    m_held = false;
    m_halted = true;
}

// The step that made the awaited read makes it again; one that was only named runs as it would have.
void CStepMachine::GiveUpOpening()
{
    if (std::exchange(m_opening, false))
        m_openingOwed = IsWaiting() ? m_awaitedBy : m_next;
}

void CStepMachine::Await(std::vector<RequestNumber> requests, Step then)
{
    m_awaited = std::move(requests);
    m_then = std::move(then);
    m_awaitedBy = m_current;
}

void CStepMachine::Made(RequestNumber request)
{
    if (request != 0)
        m_made.push_back(request);
}

void CStepMachine::Forget(RequestNumber request)
{
    std::erase(m_made, request);
    if (std::ranges::find(m_awaited, request) != m_awaited.end()) {
        m_awaited.clear();
        m_then = nullptr;
    }
}

bool CStepMachine::HasMade(RequestNumber request) const
{
    return request != 0 && std::ranges::find(m_made, request) != m_made.end();
}

void CStepMachine::Request(Step step)
{
    GiveUpOpening();
    m_request = std::move(step);
    // m_awaited stays, so the outstanding end is still waited for, but with m_then gone nothing
    // follows it.
    m_next = m_then = nullptr;
    m_patience = kPatience;
}

void CStepMachine::Release()
{
    m_held = false;
    Finish();
}

void CStepMachine::Tick()
{
    if (m_request) {
        // With m_patience at 10, ten waiting ticks return here and the eleventh takes the request.
        if (IsWaiting() && m_patience-- > 0)
            return;
        TakeRequest();
    }
    if (m_halted || m_held || IsWaiting() || m_request)
        return;
    if (const Step step = std::exchange(m_next, nullptr))
        return Run(step);
    if (const Step owed = std::exchange(m_openingOwed, nullptr)) {
        m_opening = true;
        return Run(owed);
    }
    m_opening = false;
    Run(m_idle);
}

void CStepMachine::TakeRequest()
{
    // Moved out first because Clear empties m_request. Clear also forgets the awaited numbers, so
    // an end that comes later matches nothing in OnEnded.
    const Step request = std::move(m_request);
    Clear();
    m_halted = false;
    Run(request);
}

void CStepMachine::Run(const Step& step)
{
    if (m_inStep)
        return step();
    m_inStep = true;
    m_current = step;
    try {
        step();
    } catch (...) {
        // Left set, m_inStep would make Finish return early on every later call.
        m_inStep = false;
        m_current = nullptr;
        throw;
    }
    m_inStep = false;
    m_current = nullptr;
    Finish();
}

void CStepMachine::OnEnded(RequestNumber request)
{
    std::erase(m_made, request);
    if (request == 0 || std::erase(m_awaited, request) == 0 || IsWaiting())
        return;
    m_synchronised = m_synchronised || !m_request;
    Finish();
}

void CStepMachine::Finish()
{
    if (m_inStep || m_held || IsWaiting())
        return;
    // Emptied before the run, so that the continuation can itself call Await and set a new m_then.
    if (const Step then = std::exchange(m_then, nullptr))
        Run(then);
}
