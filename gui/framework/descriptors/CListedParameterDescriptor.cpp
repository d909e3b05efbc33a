#include "gui/framework/descriptors/CListedParameterDescriptor.h"

#include "common/CConversions.h"
#include "common/xml/Node.h"

#include <algorithm>

std::wstring CListedParameterDescriptor::GetChoice(std::uint32_t value) const
{
    const auto found = std::ranges::find(m_choices.rbegin(), m_choices.rend(), value, &EnumChoice::value);
    return found != m_choices.rend() ? found->caption : L"";
}

void CListedParameterDescriptor::ReadChoices(const std::vector<xml::Node>& entries, const wchar_t* captionName,
                                             const wchar_t* valueName)
{
    m_choices.clear();
    for (const xml::Node& entry : entries) {
        const std::uint32_t value = CConversions::to_uint(entry.Attribute(valueName));
        m_choices.push_back({entry.Attribute(captionName), entry.Attribute(L"tooltip"), value});
    }
}
