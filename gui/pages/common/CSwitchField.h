// A switch of a page that stands for a setting in the DTM's model: a code, or some bits of a byte, for each position.
#pragma once

#include "gui/pages/common/CModelField.h"

#include <array>

namespace widgets {
class CSwitch;
}

class CDevicePage;

/// What the positions of a two-way switch stand for.
struct SwitchSetting {
    ParameterId parameter;
    /// The value of the bits at the first position and at the second. A value that is neither shows the first.
    std::array<std::uint8_t, 2> codes;
    /// The bits of the parameter that the switch sets; a write keeps the others as the model holds them.
    std::uint8_t bits = 0xFF;
};

/// For a toggle that is on while the bit is clear, as the saved DIP switches are.
constexpr SwitchSetting OnWhileClear(ParameterId parameter, std::uint8_t bit)
{
    return {parameter, {bit, 0}, bit};
}

/// For a toggle that is on at the code 1, and off at 0.
constexpr SwitchSetting OnAtOne(ParameterId parameter)
{
    return {parameter, {0, 1}};
}

class CSwitchField : public CModelField {
public:
    /// Binds the switch, which shows no position until ShowModel.
    void Create(CPage& page, widgets::CSwitch& control, const SwitchSetting& setting);

    /// Shows the model's setting, and shows it again on each change while the field is untouched.
    void ShowModel();
    /// Puts the switch back where it was last shown, as when the user declines what moving it asked.
    void Undo() const;
    /// Where the switch stands; for a toggle, 1 is on.
    int Position() const;
    /// A display-only switch is never touched.
    bool IsTouched() const override;

    /// The value with the switch's bits as the switch stands, if the user has moved it; else the value itself.
    std::uint8_t Over(std::uint8_t value) const;
    /// For a step: puts the model's value with the switch's bits if the field is touched. Otherwise the model keeps
    /// what was read, and a write sends that.
    void PutInto(CDevicePage& page) const;

private:
    void ShowFromModel() override;
    int PositionOf(std::uint8_t value) const;

    CPage* m_page = nullptr;
    widgets::CSwitch* m_control = nullptr;
    SwitchSetting m_setting{};
    std::optional<int> m_shown; ///< the position that showed the model last
};
