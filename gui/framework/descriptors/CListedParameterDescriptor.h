// A parameter whose values, or bits, have names.
#pragma once

#include "gui/framework/descriptors/CParameterDescriptor.h"

#include <vector>

namespace xml {
class Element;
}

struct EnumChoice {
    std::wstring caption;
    std::wstring tooltip;
    std::uint32_t value;
};

class CListedParameterDescriptor : public CParameterDescriptor {
public:
    using CParameterDescriptor::CParameterDescriptor;

    /// In the DTM's order; a value may stand there twice.
    const std::vector<EnumChoice>& GetChoices() const { return m_choices; }
    /// The caption of the last entry with that value; empty when there is none.
    std::wstring GetChoice(std::uint32_t value) const;

protected:
    /// The entries of the first list of that name. A failure leaves the entries before the bad one.
    void ReadChoices(const xml::Element& controlData, const wchar_t* listName, const wchar_t* entryName,
                     const wchar_t* captionName, const wchar_t* valueName);

private:
    std::vector<EnumChoice> m_choices;
};
