// A switch with captioned positions, one below the other; give it 14 pixels of height for each.
#pragma once

#include "platform/widgets/CSwitch.h"

namespace widgets {

class CSliderSwitch : public CSwitch {
public:
    // The user has moved it.
    std::function<void(int position)> onChange;

    // One for each position; position 0 is at the top.
    void SetCaptions(std::vector<std::wstring> captions);
    // For a value not read yet: no position is shown until the next SetPosition or the user's choice.
    void ClearPosition() { Deselect(); }
    using CSwitch::HasPosition;

protected:
    int PositionCount() const override { return static_cast<int>(m_captions.size()); }
    POINT PlaceOf(int position) const override;
    int PositionForClick(POINT point) const override { return point.y / RowHeight(); }
    int PositionForArrow(int step) const override { return Position() + step; }
    std::wstring CaptionOf(int position) const override { return m_captions[position]; }
    void OnUserChanged() override { Raise(onChange, Position()); }
    void Paint(CCanvas& canvas) override;

private:
    int RowHeight() const;

    std::vector<std::wstring> m_captions{2};
};

} // namespace widgets
