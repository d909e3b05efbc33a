// Keeps a control's own changes of its windows from counting as the user's, for as long as it lives.
#pragma once

class CBlockEvents {
public:
    explicit CBlockEvents(bool& blocked) : m_blocked(blocked) { m_blocked = true; }
    ~CBlockEvents() { m_blocked = false; }
    CBlockEvents(const CBlockEvents&) = delete;
    CBlockEvents& operator=(const CBlockEvents&) = delete;

private:
    bool& m_blocked;
};
