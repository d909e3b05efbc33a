// Hands a response from the thread that receives it to the thread that waits for it, and keeps early ones.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CCommunicationResponse.h"
#include "dtm/runtime/CEvent.h"

#include <list>

class CResponseMailbox {
public:
    // The numbers appear in error descriptions.
    enum class Result : int { Timeout = 0, Disabled = 1, AlreadyWaiting = 2, Received = 3 };

    // Disabling ends a running wait and refuses later posts.
    void SetEnabled(bool enabled);
    void SetPumpMessages(bool pump);

    // After Result::Received, `expected` holds the response.
    Result WaitForResponse(CCommunicationResponse& expected, DWORD milliseconds);
    bool PostResponse(CCommunicationResponse response);

    // Discards the oldest early response with that identifier; with an empty one, the oldest of all.
    void RemoveEarlyResponse(const std::wstring& invokeId);
    void Clear();

private:
    bool TakeEarlyResponse(CCommunicationResponse& expected);

    Threading::CCriticalSection m_lock;
    Threading::CEvent m_disabledEvent{Threading::EventReset::Manual};
    Threading::CEvent m_responseEvent{Threading::EventReset::Manual};
    std::list<CCommunicationResponse> m_early;
    CCommunicationResponse* m_armed = nullptr;
    bool m_delivered = false;
    bool m_enabled = true;
    bool m_pumpMessages = false;
};
