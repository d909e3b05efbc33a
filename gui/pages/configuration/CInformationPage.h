// A form of the valve's and actuator's data: lists of choices, and optionally a maker whose models fill another list.
#pragma once

#include "gui/pages/common/CChoiceField.h"

#include <span>

class CInformationPage : public CDevicePage {
public:
    struct ChoiceItem {
        ParameterId parameter;
        int id;
        const wchar_t* tipKey;
    };
    /// The model list holds the models of the chosen maker, then "other" and "not configured".
    struct MakerAndModel {
        ChoiceItem maker;
        ChoiceItem model;
    };

    CInformationPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey,
                     std::span<const ChoiceItem> choices, const MakerAndModel* models = nullptr);

protected:
    void OnInitDialog() override;

    /// Shows what the DTM's model holds in every list.
    void ShowChoices();
    /// Puts the lists that the user has changed; the others are written as they were read.
    void PutChoices();
    void PutChoice(ParameterId parameter);

    CChoiceField& Field(ParameterId parameter);
    /// The code that the list shows, or else the one that the DTM's model holds.
    std::uint32_t Chosen(ParameterId parameter);
    /// The maker's place among its choices, which is the group of its models.
    unsigned MakerPosition() const;

    /// The user has picked another model.
    virtual void OnModelChosen() {}

private:
    void FillModels();

    std::span<const ChoiceItem> m_items;
    const MakerAndModel* m_models;
    std::vector<CChoiceField> m_fields;
};
