/*
 * Keeps the drop-down list and m_choices in the same order, so that an index into one is an index
 * into the other: Fill writes both, and Select and Value translate between index and code. Display
 * also records the code in m_shown, against which a later pick is compared.
 */
#include "gui/pages/common/CChoiceField.h"

#include <algorithm>

void CChoiceField::Create(CPage& page, int id, const wchar_t* tipKey)
{
    m_page = &page;
    m_list = page.Item(id);
    page.SetItemTip(id, tipKey);
}

void CChoiceField::Create(CPage& page, int id, const wchar_t* tipKey, ParameterId parameter)
{
    Create(page, id, tipKey);
    Fill(page.Support().GetChoices(parameter));
}

void CChoiceField::Fill(std::vector<Choice> choices)
{
    m_choices = std::move(choices);
    m_list.Send(CB_RESETCONTENT);
    // Held while it fills, so that the list works out its scroll bar and drawing once rather than for every entry.
    m_list.Send(WM_SETREDRAW, FALSE);
    // Entries must stay in the vector's order: a list that sorted them would make Value return
    // another choice's code.
    for (const Choice& choice : m_choices)
        m_list.Send(CB_ADDSTRING, 0, choice.caption.c_str());
    m_list.Send(WM_SETREDRAW, TRUE);
}

void CChoiceField::Show(std::uint32_t code)
{
    Display(code);
    StopFollowing(m_page);
}

void CChoiceField::ShowModel(ParameterId id)
{
    m_parameter = id;
    FollowModel(*m_page, {id});
}

void CChoiceField::ShowFromModel()
{
    Display(m_page->Support().GetEnumValue(m_parameter));
}

void CChoiceField::Display(std::uint32_t code)
{
    m_shown = code;
    Select(code);
}

void CChoiceField::Select(std::uint32_t code) const
{
    const auto found = std::ranges::find(m_choices, code, &Choice::value);
    m_list.Send(CB_SETCURSEL, found == m_choices.end() ? -1 : found - m_choices.begin());
}

std::optional<std::uint32_t> CChoiceField::Value() const
{
    const LRESULT index = m_list.Send(CB_GETCURSEL);
    if (index < 0 || index >= std::ssize(m_choices))
        return std::nullopt;
    return m_choices[index].value;
}

void CChoiceField::PutInto(CDevicePage& page, ParameterId id) const
{
    // With 2 shown, picking 5 puts 5, and picking 2 again puts nothing. Before anything is shown
    // m_shown is empty, so any pick is put.
    if (const auto code = Value(); code && code != m_shown)
        page.Put(id, *code);
}
