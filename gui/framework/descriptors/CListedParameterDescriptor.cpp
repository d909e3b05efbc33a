/*
 * Fills the list of choices from a child list of the element and looks up captions in it.
 */
#include "gui/framework/descriptors/CListedParameterDescriptor.h"

#include "common/CConversions.h"
#include "common/xml/Element.h"

#include <algorithm>

std::wstring CListedParameterDescriptor::GetChoice(std::uint32_t value) const
{
    // Searches from the back, so of two entries with value 1, "On" and then "Auto", the caption is
    // "Auto".
    const auto found = std::ranges::find(m_choices.rbegin(), m_choices.rend(), value, &EnumChoice::value);
    return found != m_choices.rend() ? found->caption : L"";
}

void CListedParameterDescriptor::ReadChoices(const xml::Element& controlData, const wchar_t* listName,
                                             const wchar_t* entryName, const wchar_t* captionName,
                                             const wchar_t* valueName)
{
    // Done before the search, so an element without the list leaves no old choices.
    m_choices.clear();
    const std::optional<xml::Element> list = controlData.FindElement(listName);
    if (!list)
        return;
    for (const xml::Element& entry : list->ChildElements()) {
        if (entry.Name() != entryName)
            continue;
        // Converted before the entry is added, so a failure here adds nothing incomplete.
        const std::uint32_t value = CConversions::to_uint(entry.Attribute(valueName));
        m_choices.push_back({entry.Attribute(captionName), entry.Attribute(L"tooltip"), value});
    }
}
