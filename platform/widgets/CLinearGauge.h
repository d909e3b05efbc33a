// A scale with a bar for the value and pointers, such as limits, that the user may drag.
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/drawing/CScaleLine.h"

namespace widgets {

struct GaugePointer {
    double position = 0;
    COLORREF colour = palette::kAccent;
    bool movable = false;
    int size = 12; // its height in pixels; pointers that may meet are told apart by it
    // False for a place that holds no value yet, such as a limit before it has been read: such a pointer is not
    // drawn and cannot be moved until SetPosition gives it one.
    bool known = true;
};

// Upright when its placeholder is taller than wide. Pointer 0 is the value, drawn as the bar; it is always there, but
// shows nothing until the first SetValue. The pointers added are limits that the scale is laid out for: while none of
// them holds a value, the scale is a place only and is drawn without its numbers.
// A position beyond the scale is kept and drawn at the end; an index that names no pointer throws CWidgetError.
//
// The user drags a pointer, or picks one (a click or Space) and then holds an arrow, Page, Home or End key. Either way
// the page hears onPress, then onPointerMoved for each move, then onRelease. A click beside the pointers and a key
// before one is picked do nothing, since a move may drive a machine; for the same reason a hold that is
// interrupted, as by a dialog, moves the pointer back before onRelease.
class CLinearGauge : public CWidget {
public:
    static constexpr int kValuePointer = 0;

    std::function<void(int pointer)> onPress;
    std::function<void(int pointer)> onPointerMoved;
    std::function<void(int pointer)> onRelease;
    // True from onPress until just before onRelease.
    bool IsHeld() const { return m_hold != Hold::None; }

    double GetMinimum() const { return m_range.minimum; }
    double GetMaximum() const { return m_range.maximum; }
    void SetRange(double minimum, double maximum);
    void SetMaximum(double maximum) { SetRange(m_range.minimum, maximum); }

    double GetValue() const { return GetPosition(kValuePointer); }
    void SetValue(double value) { SetPosition(kValuePointer, value); }

    // Answers its index: 1 for the first one added.
    int AddPointer(const GaugePointer& pointer);
    double GetPosition(int pointer) const { return m_pointers[Checked(pointer)].position; }
    // Gives the pointer a value, which it shows from then on.
    void SetPosition(int pointer, double position);
    // Takes the value away again, as for a place that has not been read yet: the pointer is not drawn and cannot be
    // moved until SetPosition.
    void ForgetPosition(int pointer);
    bool IsKnown(int pointer) const { return m_pointers[Checked(pointer)].known; }
    // SetPosition, and then onPointerMoved as if the user had moved it.
    void MovePointer(int pointer, double position);
    COLORREF GetColour(int pointer) const { return m_pointers[Checked(pointer)].colour; }
    void SetColour(int pointer, COLORREF colour);
    void SetMovable(int pointer, bool movable);

    // Off keeps the user from moving any pointer.
    void SetInputEnabled(bool enabled);
    // What an arrow key moves; Page Up and Down move ten times that. About a hundredth of the scale unless set.
    void SetKeyStep(double step) { m_keyStep = step; }

    // A stretch of the scale that is drawn as a stripe, and two places that are marked in red.
    void SetBand(double low, double high);
    void SetAlertMarks(double low, double high);
    // Neither the stripe nor the marks, as before they were set.
    void ClearBandAndMarks();

protected:
    void OnCreated(bool) override { PublishValue(); }
    void Paint(CCanvas& canvas) override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;
    win::Result OnMessage(const win::Message& message) override;

private:
    enum class Hold { None, Mouse, Key };
    class CLayout;

    int Checked(int pointer) const;
    int PointerCount() const { return static_cast<int>(m_pointers.size()); }
    bool CanMove(int pointer) const
    {
        return m_inputEnabled && IsEnabled() && m_pointers[pointer].movable && m_pointers[pointer].known;
    }
    void PublishValue();
    bool TakesInput() const;
    bool ShowsNumbers() const;
    void OnInputRightsChanged();

    void PaintPointer(CCanvas& canvas, const CLayout& layout, int index) const;
    std::optional<int> PointerAt(POINT point) const;
    void OnButtonDown(POINT point);
    void OnDrag(POINT point);
    void OnKey(WPARAM key);
    std::optional<double> PositionForKey(WPARAM key) const;
    void PickNextPointer();
    void BeginHold(Hold hold);
    void CancelHold();
    void EndHold();

    Range m_range;
    std::vector<GaugePointer> m_pointers{GaugePointer{.known = false}};
    std::optional<Range> m_band;
    std::optional<Range> m_alerts;
    std::optional<double> m_keyStep;
    bool m_inputEnabled = true;

    std::optional<int> m_picked;
    Hold m_hold = Hold::None;
    double m_positionBeforeHold = 0;
    POINT m_lastMouse{};
    double m_grabOffset = 0;
};

} // namespace widgets
