// A drop-down list of an enumeration's choices, which knows whether the user has picked another one.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CModelField.h"

class CChoiceField : public CModelField {
public:
    using Choice = CGlobalSupport::Choice;

    /// Binds a CHOICE item, which starts empty.
    void Create(CPage& page, int id, const wchar_t* tipKey);
    /// The same, filled with all choices of the parameter.
    void Create(CPage& page, int id, const wchar_t* tipKey, ParameterId parameter);

    /// Replaces the choices; none is selected.
    void Fill(std::vector<Choice> choices);
    const std::vector<Choice>& Choices() const { return m_choices; }
    void Enable(bool enable) const { m_list.Enable(enable); }

    /// Shows what the device holds; the field is then untouched. A code that is none of the choices selects nothing.
    void Show(std::uint32_t code);
    /// Shows the model's code of the parameter, and shows it again whenever it changes while the field is untouched.
    void ShowModel(ParameterId id);
    /// Picks a choice on the user's behalf.
    void Select(std::uint32_t code) const;
    std::optional<std::uint32_t> Value() const;
    bool IsTouched() const override { return Value().has_value() && Value() != m_shown; }

    /// For a step: puts the choice if the field is touched. Otherwise the model keeps the code that it holds, which the
    /// field shows.
    void PutInto(CDevicePage& page, ParameterId id) const;

private:
    void ShowFromModel() override;
    /// Shows the code, which the field then counts as shown.
    void Display(std::uint32_t code);

    CPage* m_page = nullptr;
    win::CWindow m_list;
    std::vector<Choice> m_choices;
    std::optional<std::uint32_t> m_shown;
    ParameterId m_parameter = 0; ///< that the field shows, while it follows the model
};
