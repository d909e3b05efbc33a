// A switch that lies between two captions of the page and is either off or on.
#pragma once

#include "platform/widgets/CSwitch.h"

namespace widgets {

// Starts off, and display-only over a disabled placeholder.
class CToggleSwitch : public CSwitch {
public:
    // The user has moved it.
    std::function<void(bool on)> onChange;

    bool IsOn() const { return Position() != 0; }
    void SetOn(bool on) { Select(on); }
    // On is at the right unless this is called: see to it that the thumb lies beside the caption that holds.
    void PutOnAtLeft();

protected:
    int PositionCount() const override { return 2; }
    POINT PlaceOf(int position) const override;
    int PositionForClick(POINT) const override { return !IsOn(); }
    int PositionForArrow(int step) const override { return (step < 0) == m_onAtLeft; }
    void OnUserChanged() override { Raise(onChange, IsOn()); }
    void OnCreated(bool placeholderWasEnabled) override;
    void Paint(CCanvas& canvas) override { PaintSlot(canvas, Slot()); }

private:
    RECT Slot() const;

    bool m_onAtLeft = false;
};

} // namespace widgets
