// The response codes that a HART command, or one of its transactions, knows.
#pragma once

#include "dtm/device_model/commands/CHARTResponseCode.h"

#include <map>

class CResponseCodeTable {
public:
    /// Replaces an earlier entry for the same code.
    void AddResponseCode(const CHARTResponseCode& code) { m_codes.insert_or_assign(code.GetCode(), code); }

    /// Null for a code that is not in the table.
    const CHARTResponseCode* GetResponseCode(unsigned code) const
    {
        const auto found = m_codes.find(code);
        return found == m_codes.end() ? nullptr : &found->second;
    }

private:
    std::map<unsigned, CHARTResponseCode> m_codes;
};
