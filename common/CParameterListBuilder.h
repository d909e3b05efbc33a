// Writes the ParameterList document with which a list of parameters is read from the positioner or written to it.
#pragma once

#include "common/ParameterId.h"

#include <string>
#include <string_view>

class CParameterListBuilder {
public:
    /// For a read list; in a write list it asks for the value that the model holds.
    CParameterListBuilder& AddParameter(ParameterId id);
    /// For a write list. The value is in engineering units; an empty one asks for the value that the model holds.
    CParameterListBuilder& AddParameter(ParameterId id, std::wstring_view value);

    /// The complete document so far; more may be added afterwards.
    std::wstring GetXml() const { return m_text + L"</ParameterList>"; }

private:
    std::wstring m_text = L"<ParameterList>";
};
