// What the toggle and the slider switch share: positions, of which the user picks one by mouse or keyboard.
#pragma once

#include "platform/widgets/CWidget.h"

namespace widgets {

class CSwitch : public CWidget {
public:
    // Off makes it display-only. Unlike a disabled one, it then stays easy to read and keeps its tooltip.
    void SetInputEnabled(bool enabled);
    int GetPosition() const { return m_position; }
    // Without onChange: the user has not moved it.
    void SetPosition(int position) { Select(position); }

protected:
    virtual int PositionCount() const = 0;
    virtual POINT PlaceOf(int position) const = 0;
    virtual int PositionForClick(POINT point) const = 0;
    // The step is -1 for up or left, and 1 for down or right.
    virtual int PositionForArrow(int step) const = 0;
    virtual std::wstring CaptionOf(int /*position*/) const { return {}; }
    virtual void OnUserChanged() = 0;

    int Position() const { return m_position; }
    // Until the first Select it shows no position at all, so that a value that was never read is not taken for one.
    bool HasPosition() const { return m_known; }
    void Select(int position);
    // Shows no position again, as before the first Select.
    void Deselect();
    // Draws the slot, rounded at its ends, and the thumb in it.
    void PaintSlot(CCanvas& canvas, const RECT& slot) const;

    void OnCreated(bool placeholderWasEnabled) override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;
    win::Result OnMessage(const win::Message& message) override;

private:
    bool TakesInput() const { return m_inputEnabled && IsEnabled(); }
    void OnKey(WPARAM key);
    void SelectForUser(int position);

    int m_position = 0;
    bool m_known = false;
    bool m_inputEnabled = true;
};

} // namespace widgets
