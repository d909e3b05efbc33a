// The two-way table of parameter identifiers and names.
#pragma once

#include "dtm/device_model/CSharedText.h"
#include "dtm/device_model/INameLookup.h"

#include <vector>

/// Filled once, before anybody reads it, so readers on any thread need no lock.
class CLookupService : public INameLookup {
public:
    /// The first registration wins, in each direction by itself.
    void Add(ParameterId id, const std::wstring& name);

    std::wstring GetName(ParameterId id) const override;
    ParameterId GetId(const std::wstring& name) const override;

private:
    struct Entry {
        ParameterId id;
        CSharedText name;
    };

    /// Searched from the start: names are needed for messages and imports only, but every DTM holds all of them.
    std::vector<Entry> m_entries;
};
