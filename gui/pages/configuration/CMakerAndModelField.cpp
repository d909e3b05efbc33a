#include "gui/pages/configuration/CMakerAndModelField.h"

#include <algorithm>

void CMakerAndModelField::Create(CPage& page, const ChoiceItem& maker, const ChoiceItem& model)
{
    m_page = &page;
    m_makerParameter = maker.parameter;
    m_modelParameter = model.parameter;
    m_maker.Create(page, maker.id, maker.tipKey, maker.parameter);
    m_model.Create(page, model.id, model.tipKey);
}

void CMakerAndModelField::ShowModel()
{
    FollowModel(*m_page, {m_makerParameter, m_modelParameter});
}

// A model that is none of the maker's selects nothing, and is written back as it was read.
void CMakerAndModelField::ShowFromModel()
{
    m_maker.Show(m_page->Support().GetEnumValue(m_makerParameter));
    FillModels();
    m_model.Show(m_page->Support().GetEnumValue(m_modelParameter));
}

void CMakerAndModelField::FillModels()
{
    m_model.Fill(m_page->Support().GetChoiceGroup(m_modelParameter, MakerPosition()));
}

unsigned CMakerAndModelField::MakerPosition() const
{
    const auto code = m_maker.Value();
    const auto& choices = m_maker.Choices();
    const auto found = code ? std::ranges::find(choices, *code, &CChoiceField::Choice::value) : choices.end();
    return found == choices.end() ? 0 : static_cast<unsigned>(found - choices.begin());
}

void CMakerAndModelField::PutInto(CDevicePage& page) const
{
    m_maker.PutInto(page, m_makerParameter);
    m_model.PutInto(page, m_modelParameter);
}
