// Holds the FDT state of one DTM and knows which changes and which calls each state allows.
#pragma once

#include "dtm/base/CStateTracker.h"
#include "dtm/documents/Condition.h"

#include <atomic>

class CDTMStateMachine {
public:
    DtmState GetState() const { return m_state; }
    bool IsConditionAllowed(Condition condition) const;
    bool IsTransitionAllowed(DtmState state) const;
    bool IsCommunicationPossible() const;

    // Throws for a transition that is neither allowed nor forced. The observers run on the caller's thread, with no
    // lock held.
    void SetState(DtmState state, bool force, const std::wstring& argument);

    CStateTracker& GetStateTracker() { return m_tracker; }

    static std::wstring GetStateName(DtmState state);
    static std::wstring GetConditionName(Condition condition);

private:
    std::atomic<DtmState> m_state = DtmState::Up;
    CStateTracker m_tracker;
};
