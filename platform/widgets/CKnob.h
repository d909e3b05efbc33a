// Shows where a rotary switch stands; the user cannot turn it.
#pragma once

#include "platform/widgets/CWidget.h"

namespace widgets {

class CKnob : public CWidget {
public:
    // In degrees, clockwise from straight up.
    double GetPosition() const { return m_degrees; }
    void SetPosition(double degrees);
    // One for each position, evenly around the knob from straight up. Without them it has ten bare marks.
    void SetCaptions(std::vector<std::wstring> captions);

protected:
    void OnCreated(bool) override { SetPosition(0); }
    void Paint(CCanvas& canvas) override;

private:
    double m_degrees = 0;
    std::vector<std::wstring> m_captions;
};

} // namespace widgets
