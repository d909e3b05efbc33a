#include "gui/framework/descriptors/CEnumParameterDescriptor.h"

#include "common/CConversions.h"
#include "common/xml/Element.h"

#include <algorithm>

std::wstring CEnumParameterDescriptor::GetSelectedChoice() const
{
    const bool listed = m_selectedIndex >= 0 && m_selectedIndex < std::ssize(GetChoices());
    return listed ? GetChoice(GetChoices()[m_selectedIndex].value) : L"";
}

int CEnumParameterDescriptor::FindChoiceIndex() const
{
    const std::vector<EnumChoice>& choices = GetChoices();
    if (choices.empty())
        return 0;
    const auto found = std::ranges::find(choices, CConversions::to_uchar(GetValue()), &EnumChoice::value);
    return found != choices.end() ? static_cast<int>(found - choices.begin()) : 0;
}

void CEnumParameterDescriptor::Read(const xml::Element& controlData)
{
    // An index that cannot be read keeps the last one; the DTM writes one for every enumeration it lists.
    try {
        CParameterDescriptor::Read(controlData);
        ReadChoices(controlData, L"ChoiceCollection", L"Choice", L"caption", L"tag");
        m_selectedIndex = CConversions::to_short(controlData.Attribute(L"selectedIndex"));
    } catch (const std::exception&) {
        // What has been read so far is still of use.
    }
}
