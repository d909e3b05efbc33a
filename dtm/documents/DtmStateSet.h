// A set of DTM states, for the tables that say in which states something is allowed.
#pragma once

#include "dtm/documents/DtmState.h"

#include <initializer_list>

class DtmStateSet {
public:
    constexpr DtmStateSet(std::initializer_list<DtmState> states)
    {
        for (const DtmState state : states)
            m_bits |= Bit(state);
    }

    constexpr bool Contains(DtmState state) const { return (m_bits & Bit(state)) != 0; }

    constexpr DtmStateSet operator|(DtmStateSet other) const
    {
        other.m_bits |= m_bits;
        return other;
    }

private:
    static constexpr unsigned Bit(DtmState state)
    {
        return state >= DtmState::Up && state <= DtmState::Zombie ? 1u << static_cast<int>(state) : 0u;
    }

    unsigned m_bits = 0;
};

// The states in which the DTM has a communication channel, and those that add ever earlier stages of its life to them.
constexpr DtmStateSet kWithChannel{DtmState::CommunicationSet, DtmState::GoingOnline, DtmState::Online,
                                   DtmState::GoingOffline};
constexpr DtmStateSet kFromConfigured = kWithChannel | DtmStateSet{DtmState::Configured};
constexpr DtmStateSet kFromRunning = kFromConfigured | DtmStateSet{DtmState::Running};
constexpr DtmStateSet kFromNewEnabled = kFromRunning | DtmStateSet{DtmState::NewEnabled};
// Device work may start in these: there is a channel, and it is not being disconnected.
constexpr DtmStateSet kReadyForDevice{DtmState::CommunicationSet, DtmState::GoingOnline, DtmState::Online};
