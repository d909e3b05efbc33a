// A maker's list and the list of its models, which hold together: the models listed are those of the maker shown.
#pragma once

#include "gui/pages/common/CChoiceField.h"

/// A list of a page and the parameter whose choices it shows.
struct ChoiceItem {
    ParameterId parameter;
    int id;
    const wchar_t* tipKey;
};

/// Follows the model as one field: a change of either parameter shows both again, so that the model list never holds
/// the models of another maker than the one shown. The model list ends with "other" and "not configured".
class CMakerAndModelField : public CModelField {
public:
    void Create(CPage& page, const ChoiceItem& maker, const ChoiceItem& model);

    CChoiceField& Maker() { return m_maker; }
    CChoiceField& Model() { return m_model; }

    /// Shows what the model holds in both lists, and again on each change of either while neither is touched.
    void ShowModel();
    /// Fills the model list with the models of the maker that the list shows, and selects none.
    void FillModels();
    /// The maker's place among its choices, which is the group of its models.
    unsigned MakerPosition() const;
    bool IsTouched() const override { return m_maker.IsTouched() || m_model.IsTouched(); }
    /// For a step: puts what the user has changed of the two.
    void PutInto(CDevicePage& page) const;

private:
    void ShowFromModel() override;

    CPage* m_page = nullptr;
    ParameterId m_makerParameter = 0;
    ParameterId m_modelParameter = 0;
    CChoiceField m_maker;
    CChoiceField m_model;
};
