// The two-way table of parameter identifiers and names.
#pragma once

#include "dtm/device_model/INameLookup.h"

#include <map>

/// Filled once, before anybody reads it, so readers on any thread need no lock.
class CLookupService : public INameLookup {
public:
    /// The first registration wins, in each direction by itself.
    void Add(std::uint32_t id, const std::wstring& name);

    std::wstring GetName(std::uint32_t id) const override;
    std::uint32_t GetId(const std::wstring& name) const override;

private:
    std::map<std::uint32_t, std::wstring> m_names;
    std::map<std::wstring, std::uint32_t> m_ids;
};
