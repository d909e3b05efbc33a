// A round indicator lamp.
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/drawing/Shape.h"

namespace widgets {

// Starts lit: green, or grey over a disabled placeholder.
class CLed : public CWidget {
public:
    COLORREF GetColour() const { return m_colour; }
    void SetColour(COLORREF colour);
    // An unlit lamp keeps its colour and shows only a trace of it.
    bool IsLit() const { return m_lit; }
    void SetLit(bool lit);

protected:
    virtual Shape Outline(const RECT& bounds) const;
    void OnCreated(bool placeholderWasEnabled) override;
    void Paint(CCanvas& canvas) override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;

private:
    COLORREF m_colour = 0;
    bool m_lit = true;
};

} // namespace widgets
