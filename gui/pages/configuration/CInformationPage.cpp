#include "gui/pages/configuration/CInformationPage.h"

#include <algorithm>

CInformationPage::CInformationPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey,
                                   std::span<const ChoiceItem> choices, const MakerAndModel* models)
    : CDevicePage(support, dialogId, titleKey),
      m_items(choices),
      m_models(models),
      m_fields(choices.size() + (models ? 2 : 0))
{
}

void CInformationPage::OnInitDialog()
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_fields[i].Create(*this, m_items[i].id, m_items[i].tipKey, m_items[i].parameter);
    if (!m_models)
        return;
    Field(m_models->maker.parameter)
        .Create(*this, m_models->maker.id, m_models->maker.tipKey, m_models->maker.parameter);
    Field(m_models->model.parameter).Create(*this, m_models->model.id, m_models->model.tipKey);
    // Until a model of the new maker is chosen, there is none to write.
    MapCommand(m_models->maker.id, CBN_SELCHANGE, [this] {
        FillModels();
        EnableItems({IDC_APPLY}, false);
    });
    MapCommand(m_models->model.id, CBN_SELCHANGE, [this] {
        OnModelChosen();
        EnableItems({IDC_APPLY}, true);
    });
}

CChoiceField& CInformationPage::Field(ParameterId parameter)
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].parameter == parameter)
            return m_fields[i];
    if (m_models && parameter == m_models->maker.parameter)
        return m_fields[m_items.size()];
    if (m_models && parameter == m_models->model.parameter)
        return m_fields[m_items.size() + 1];
    throw std::logic_error("The page has no list for parameter " + std::to_string(parameter));
}

std::uint32_t CInformationPage::Chosen(ParameterId parameter)
{
    return Field(parameter).Value().value_or(Support().GetEnumValue(parameter));
}

unsigned CInformationPage::MakerPosition() const
{
    const CChoiceField& maker = m_fields[m_items.size()];
    const auto code = maker.Value();
    const auto& choices = maker.Choices();
    const auto found = code ? std::ranges::find(choices, *code, &CChoiceField::Choice::value) : choices.end();
    return found == choices.end() ? 0 : static_cast<unsigned>(found - choices.begin());
}

void CInformationPage::FillModels()
{
    Field(m_models->model.parameter).Fill(Support().GetChoiceGroup(m_models->model.parameter, MakerPosition()));
}

void CInformationPage::ShowChoices()
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_fields[i].ShowModel(m_items[i].parameter);
    if (!m_models)
        return;
    Field(m_models->maker.parameter).Show(Support().GetEnumValue(m_models->maker.parameter));
    FillModels();
    // A model that is none of the maker's selects nothing, and is written back as it was read.
    Field(m_models->model.parameter).Show(Support().GetEnumValue(m_models->model.parameter));
}

void CInformationPage::PutChoice(ParameterId parameter)
{
    Field(parameter).PutInto(*this, parameter);
}

void CInformationPage::PutChoices()
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_fields[i].PutInto(*this, m_items[i].parameter);
}
