#include "gui/framework/CChoiceEntry.h"

#include <algorithm>

const CaptionTagPair& CChoiceEntry::GetAt(int position) const
{
    static const CaptionTagPair kEmptyChoice{L"", L"", true};
    return position >= 0 && position < GetCount() ? m_choices[position] : kEmptyChoice;
}

int CChoiceEntry::SelectByTag(const std::wstring& tag)
{
    const auto found = std::ranges::find(m_choices, tag, &CaptionTagPair::tag);
    if (found == m_choices.end())
        return kNoSelection;
    m_selected = static_cast<int>(found - m_choices.begin());
    return m_selected;
}
