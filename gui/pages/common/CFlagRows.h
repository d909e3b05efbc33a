// A page's flags of the status block: a lamp for each, a box that masks it, and a button that explains it.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CModelField.h"

#include <span>

enum class LampShape { Round, Arrow };

struct Flag {
    int id;             ///< of its FLAG_ROW; a row may lack any of its three items
    ParameterId status; ///< the status byte; the mask byte is the one at the same place in the mask block
    std::uint8_t bits;
    COLORREF colour; ///< while any of the bits is set
    AlarmCode explanation = AlarmCode::None;
    const wchar_t* tipKey = L""; ///< of the lamp; by default the flag's number in the block, whose text describes it
    LampShape shape = LampShape::Round;
    /// Of the bits, those of a warning that goes before the graver condition of the others: while one of them is set
    /// the lamp is yellow.
    std::uint8_t warningBits = 0;
};

/// The mask byte that belongs to a status byte.
constexpr ParameterId MaskOf(ParameterId status)
{
    return Param::StartUpMask + (status - Param::StartUpStatus);
}

/// Its boxes follow the model's masks, each while the user has not clicked it since the masks were last shown.
class CFlagRows : public CModelField {
public:
    /// When the buttons that explain the flags may be clicked: only once the flags are read, or from the start, for a
    /// page whose explanations do not depend on the device.
    enum class Captions { UntilRead, AtOnce };

    /// Also sets up the page's FLAG_LEGEND, if it has one. The lamps stay grey until ShowStatus.
    void Create(CPage& page, std::span<const Flag> flags, Captions captions = Captions::UntilRead);

    /// From the model, once the status block has arrived.
    void ShowStatus() const;
    /// From the model, once the mask block has arrived, and again on each change of a mask byte in every box that the
    /// user has not clicked; enables the boxes and the captions. A box is checked when its flag is masked, which is
    /// when its mask bit is clear. A three-state box of a flag with several bits shows a flag that is masked only in
    /// part as indeterminate.
    void ShowMasks();
    /// For a step, ahead of WriteMaskBlock: puts the mask bytes in the order of the flags. A box that still shows what
    /// it showed of the model leaves its bits alone as the model holds them now, and so does one that is
    /// indeterminate.
    void PutMasks(CDevicePage& page) const;
    /// A box has been clicked since the masks were last shown.
    bool IsTouched() const override;
    /// Greys the lamps and disables boxes and captions, as before the first blocks: for a page that is shown again and
    /// must not pass off what it showed last time as the present.
    void ShowUnread() const;
    /// Selects the flag's button and fills the page's FLAG_EXPLANATION, as a click does.
    void Explain(const Flag& flag) const;

    bool IsSet(const Flag& flag) const;
    /// As the model has it, whatever the box shows.
    bool IsMasked(const Flag& flag) const;

private:
    struct Row {
        Flag flag;
        widgets::CLed* lamp;
        win::CWindow box;     ///< that masks the flag, if the row has one
        win::CWindow caption; ///< the button that explains the flag, if it is disabled until the flags are read
        std::optional<LRESULT> shown = std::nullopt; ///< the check state in which the box showed the model last
    };

    void ShowFromModel() override;
    void OnModelChanged() override;
    static bool IsTouched(const Row& row);
    /// Checks the box as the model has it.
    void ShowMask(Row& row) const;
    COLORREF ColourOf(const Flag& flag) const;
    /// The check state in which the box shows what the model holds.
    LRESULT MaskState(const Flag& flag, win::CWindow box) const;

    CPage* m_page = nullptr;
    std::vector<Row> m_rows;
    mutable bool m_showsRead = false; ///< lamps or boxes show what was read, since creation or ShowUnread
};
