#include "gui/pages/configuration/CInformationPage.h"

CInformationPage::CInformationPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey,
                                   std::span<const ChoiceItem> choices, const MakerAndModel* models)
    : CDevicePage(support, dialogId, titleKey),
      m_items(choices),
      m_modelItems(models),
      m_fields(choices.size()),
      m_models(models ? std::make_unique<CMakerAndModelField>() : nullptr)
{
}

void CInformationPage::OnInitDialog()
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_fields[i].Create(*this, m_items[i].id, m_items[i].tipKey, m_items[i].parameter);
    if (!m_models)
        return;
    m_models->Create(*this, m_modelItems->maker, m_modelItems->model);
    // Until a model of the new maker is chosen, there is none to write.
    MapCommand(m_modelItems->maker.id, CBN_SELCHANGE, [this] {
        m_models->FillModels();
        EnableItems({IDC_APPLY}, false);
    });
    // Apply writes every value of the page, so it waits, as Retrieve does, until they have been read and shown.
    MapCommand(m_modelItems->model.id, CBN_SELCHANGE, [this] {
        OnModelChosen();
        EnableItems({IDC_APPLY}, Item(IDC_RETRIEVE).IsEnabled());
    });
}

CChoiceField& CInformationPage::Field(ParameterId parameter)
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].parameter == parameter)
            return m_fields[i];
    if (m_models && parameter == m_modelItems->maker.parameter)
        return m_models->Maker();
    if (m_models && parameter == m_modelItems->model.parameter)
        return m_models->Model();
    throw std::logic_error("The page has no list for parameter " + std::to_string(parameter));
}

std::uint32_t CInformationPage::Chosen(ParameterId parameter)
{
    return Field(parameter).Value().value_or(Support().GetEnumValue(parameter));
}

void CInformationPage::ShowChoices()
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_fields[i].ShowModel(m_items[i].parameter);
    if (m_models)
        m_models->ShowModel();
}

void CInformationPage::PutChoices()
{
    if (m_models)
        m_models->PutInto(*this);
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_fields[i].PutInto(*this, m_items[i].parameter);
}
