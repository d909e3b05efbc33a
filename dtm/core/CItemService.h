// Answers the named requests that the user interface makes through GetItem and SetItem.
#pragma once

#include "common/ParameterId.h"
#include "dtm/core/COwedWriteRules.h"
#include "platform/com/Variant.h"

#include <functional>
#include <optional>
#include <string>

class CDeviceModes;
class CDTMBase;
class COwedWrites;
class CRequestQueue;
class IParameters;

/// Frame's thread only. The keys are in common/ItemName.h.
class CItemService {
public:
    CItemService(CDTMBase& dtm, IParameters& parameters, CRequestQueue& queue, CDeviceModes& modes, COwedWrites& owed,
                 std::function<void()> onRestart)
        : m_dtm(dtm),
          m_parameters(parameters),
          m_queue(queue),
          m_modes(modes),
          m_owed(owed),
          m_owedRules(parameters),
          m_onRestart(std::move(onRestart))
    {
    }

    /// Nothing for an unknown key.
    std::optional<std::wstring> GetItem(const std::wstring& key);

    /// Throws for an unknown key, and for owed writes that break COwedWriteRules. The answer is fixed for each key, and
    /// false does not mean that nothing was done.
    bool SetItem(const std::wstring& key, const com::Variant& value);

private:
    std::optional<bool> Relay(const std::wstring& key, const com::Variant& value);
    std::optional<bool> ShowMessage(const std::wstring& key, const com::Variant& value);
    std::optional<bool> Store(const std::wstring& key, const com::Variant& value);
    /// The positioner's parameter as the model holds it; empty for one that it lacks.
    std::wstring ModelValue(ParameterId id) const;

    CDTMBase& m_dtm;
    IParameters& m_parameters;
    CRequestQueue& m_queue;
    CDeviceModes& m_modes;
    COwedWrites& m_owed;
    COwedWriteRules m_owedRules;
    std::function<void()> m_onRestart;
    std::wstring m_dialogTitle;
};
