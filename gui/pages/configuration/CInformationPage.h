// A form of the valve's and actuator's data: lists of choices, and optionally a maker whose models fill another list.
#pragma once

#include "gui/pages/configuration/CMakerAndModelField.h"

#include <memory>
#include <span>

class CInformationPage : public CDevicePage {
public:
    using ChoiceItem = ::ChoiceItem;
    struct MakerAndModel {
        ChoiceItem maker;
        ChoiceItem model;
    };

    CInformationPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey,
                     std::span<const ChoiceItem> choices, const MakerAndModel* models = nullptr);

protected:
    void OnInitDialog() override;

    /// Shows what the DTM's model holds in every list, and goes on showing it in those that the user leaves alone.
    void ShowChoices();
    /// Puts the lists that the user has changed, the maker and its model among them; the others are written as the
    /// model holds them.
    void PutChoices();

    CChoiceField& Field(ParameterId parameter);
    /// The code that the list shows, or else the one that the DTM's model holds.
    std::uint32_t Chosen(ParameterId parameter);
    /// The maker and its model, on a page that has them.
    CMakerAndModelField& Models() { return *m_models; }

    /// The user has picked another model.
    virtual void OnModelChosen() {}

private:
    std::span<const ChoiceItem> m_items;
    const MakerAndModel* m_modelItems;
    std::vector<CChoiceField> m_fields;
    std::unique_ptr<CMakerAndModelField> m_models;
};
