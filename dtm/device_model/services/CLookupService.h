// The two-way table of parameter identifiers and names.
#pragma once

#include "dtm/device_model/INameLookup.h"

#include <map>

/// Filled once, before anybody reads it, so readers on any thread need no lock.
class CLookupService : public INameLookup {
public:
    /// The first registration wins, in each direction by itself.
    void Add(ParameterId id, const std::wstring& name);

    std::wstring GetName(ParameterId id) const override;
    ParameterId GetId(const std::wstring& name) const override;

private:
    std::map<ParameterId, std::wstring> m_names;
    std::map<std::wstring, ParameterId> m_ids;
};
