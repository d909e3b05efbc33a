// A number that the user steps up and down.
#pragma once

#include "platform/widgets/CWidget.h"

#include <cstdint>

namespace widgets {

struct SpinSettings {
    double minimum = 0;
    double maximum = 4294967295.0;
    double step = 1;
    double pageStep = 10;
    int decimals = 0; // of the text; the value is not rounded
};

// Over a narrow placeholder it is just the two arrows, beside an edit box of the page; over one more than twice as
// wide as high it brings its own box. The keys are Up, Down, Page Up and Page Down. The arrows are drawn: a press steps
// once, and holding it steps on.
class CSpinEdit : public CWidget {
public:
    // The user has changed the value; it then lies within the bounds.
    std::function<void(double value)> onChange;

    const SpinSettings& GetSettings() const { return m_settings; }
    void Configure(const SpinSettings& settings);
    void SetRange(double minimum, double maximum);
    void SetMaximum(double maximum) { SetRange(m_settings.minimum, maximum); }

    double GetValue() const { return m_value; }
    // Rounded to the nearest whole number.
    std::int64_t GetIntValue() const;
    // Kept as it is, also beyond the bounds: what was read from a device is never altered unseen.
    void SetValue(double value);
    // Of its own box: takes a number typed there, within the bounds, as Enter and leaving the box do. False while the
    // box holds a text that is no number, which stays as typed and leaves the value as it was.
    bool TakeTyped();
    // The text of its own box, or of the window without one.
    std::wstring ShownText() const { return m_box.Exists() ? m_box.Text() : Text(); }

protected:
    void OnCreated(bool placeholderWasEnabled) override;
    void Paint(CCanvas& canvas) override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;
    win::Result OnMessage(const win::Message& message) override;

private:
    // Leaves the stepping keys to the spin edit.
    class CBox : public win::CWindowBase {
        win::Result OnMessage(const win::Message& message) override;
    };

    enum class Arrow { None, Up, Down };

    RECT ArrowBounds(Arrow arrow) const;
    Arrow ArrowAt(POINT point) const;
    void OnArrowPressed(int steps);
    void OnButtonDown(POINT point);
    void OnRepeat();
    void EndPress();
    void OnKey(WPARAM key);
    void Step(double amount);
    void SetValueForUser(double value);

    SpinSettings m_settings;
    double m_value = 0;
    RECT m_arrows{}; ///< both arrows, in the client area
    Arrow m_pressed = Arrow::None;
    POINT m_pointer{}; ///< last seen, in the client area
    CBox m_box;
};

} // namespace widgets
