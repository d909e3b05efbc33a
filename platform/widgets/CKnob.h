// Shows where a rotary switch stands; the user cannot turn it. Until its first position it shows none.
#pragma once

#include "platform/widgets/CWidget.h"

namespace widgets {

class CKnob : public CWidget {
public:
    // In degrees, clockwise from straight up.
    double GetPosition() const { return m_degrees; }
    bool HasPosition() const { return m_known; }
    void SetPosition(double degrees);
    // One for each position, evenly around the knob from straight up. Without them it has ten bare marks.
    void SetCaptions(std::vector<std::wstring> captions);

protected:
    void OnCreated(bool) override { Publish({}); }
    void Paint(CCanvas& canvas) override;

private:
    double m_degrees = 0;
    bool m_known = false;
    std::vector<std::wstring> m_captions;
};

} // namespace widgets
