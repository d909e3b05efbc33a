// Answers the named requests that the user interface makes through GetItem and SetItem.
#pragma once

#include "platform/com/Variant.h"

#include <functional>
#include <optional>
#include <string>

class CDeviceModes;
class CDTMBase;
class COwedWrites;
class CRequestQueue;

/// Frame's thread only. The keys are in common/ItemName.h.
class CItemService {
public:
    CItemService(CDTMBase& dtm, CRequestQueue& queue, CDeviceModes& modes, COwedWrites& owed,
                 std::function<void()> onRestart)
        : m_dtm(dtm), m_queue(queue), m_modes(modes), m_owed(owed), m_onRestart(std::move(onRestart))
    {
    }

    /// Nothing for an unknown key.
    std::optional<std::wstring> GetItem(const std::wstring& key);

    /// Throws for an unknown key. The answer is fixed for each key, and false does not mean that nothing was done.
    bool SetItem(const std::wstring& key, const com::Variant& value);

private:
    std::optional<bool> Relay(const std::wstring& key, const com::Variant& value);
    std::optional<bool> ShowMessage(const std::wstring& key, const com::Variant& value);
    std::optional<bool> Store(const std::wstring& key, const com::Variant& value);

    CDTMBase& m_dtm;
    CRequestQueue& m_queue;
    CDeviceModes& m_modes;
    COwedWrites& m_owed;
    std::function<void()> m_onRestart;
    std::wstring m_dialogTitle;
};
