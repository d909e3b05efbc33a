// A number that the user types or spins within limits, and that knows whether the user has touched it.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CModelField.h"

#include <limits>

struct NumberFormat {
    double minimum;
    /// kNoUpperBound for a number that has none.
    double maximum;
    int decimals = 0;
    double step = 1;
    double pageStep = 10;
    /// A typed fraction goes to the nearest step of the decimals, as the system's number conversion takes it, rather
    /// than down as a value is shown.
    bool nearest = false;
    /// Where the arrows stop, when they may go beyond the greatest number that may be typed.
    std::optional<double> arrowsMaximum;
    /// Follows the greatest number where a message names the range, as in "-10 to 110 %"; none when empty.
    const wchar_t* unit = L"";
};

/// Leaving the entry, whatever takes the focus (a button of the page too), or Enter in it, runs the page's rule for it:
/// a typed number goes to the nearest one within the limits, and onChange lets the page's other fields follow it, so
/// that a button acts on what the page then shows. A text that holds no number stays as typed; a step that takes it
/// refuses it.
class CNumberField : public CModelField {
public:
    static constexpr int kNoSpin = 0;
    /// The greatest number that a float holds: a maximum that no refusal names.
    static constexpr double kNoUpperBound = std::numeric_limits<float>::max();

    /// The user has changed the number, by spinning, by Enter or by leaving the entry; it is then within the limits.
    /// An entry that holds no number changes nothing.
    std::function<void(double value)> onChange;
    /// Whether the last change that reached onChange came from the arrows rather than from the entry.
    bool WasSpun() const { return m_spun; }
    /// How a typed text becomes a number; nothing when it is none. By default a number in the user's locale.
    std::function<std::optional<double>(const std::wstring& text)> readTyped = CGlobalSupport::TextToDouble;
    /// What ShowModel shows of the model's value; by default the value as it is.
    std::function<double(double held)> fromModel;

    /// Binds a NUMBER_ENTRY and, unless it is kNoSpin, the PLACE of its arrows.
    void Create(CPage& page, int entryId, int spinId, const NumberFormat& format);

    const NumberFormat& Format() const { return m_format; }
    void SetLimits(double minimum, double maximum);
    void Enable(bool enable) const;

    /// Shows what the device holds, even beyond the limits; the field is then untouched.
    void Show(double value);
    /// Shows no number until the next Show, as one that has not been read yet; the field is then untouched, and a step
    /// refuses its empty entry, saying so.
    void ShowNothing();
    /// Shows the model's value of the parameter, and shows it again whenever it changes while the field is untouched.
    void ShowModel(ParameterId id);
    /// Changes the number on the user's behalf, within the limits and without calling onChange. The entry, and so
    /// Value() and what a step takes, is the number rounded as shown; the arrows keep it whole.
    void Set(double value);
    /// As it was shown while untouched, not rounded; otherwise as the entry shows it.
    double Value() const { return m_value; }
    /// The number as it was last shown, set or spun, before the entry rounded it: what the arrows hold.
    double Whole() const { return m_whole; }
    bool IsTouched() const override { return m_touched || HasTypedText(); }

    /// For a step: the value. Refuses the step, saying why, while the entry holds no number: a text typed that is none,
    /// or nothing. A number typed but not left yet is taken as leaving would take it.
    double Take();
    /// Why a button that uses the number may not: the entry holds no number. Nothing while it holds one. The texts of
    /// the keys PREFIX_EMPTY and PREFIX_REFUSED say what the button then leaves undone.
    std::optional<std::wstring> WhyNoNumber(const wchar_t* prefix = L"ENTRY") const;
    /// For a step: puts Take() if the field is touched. Otherwise the model keeps what it holds, which the field
    /// shows, and a write sends that.
    void PutInto(CDevicePage& page, ParameterId id);

    /// Why an entry that shows the text gave no number to write: what it holds, or that it is empty, and the numbers,
    /// from `lowest` to `highest` (or from `lowest` on, when that is empty), that it takes.
    static std::wstring Refusal(const CPage& page, const std::wstring& text, const std::wstring& lowest,
                                const std::wstring& highest, const std::wstring& prefix = L"ENTRY");

private:
    void ShowFromModel() override;
    bool HasTypedText() const { return m_entry.Text() != m_text; }
    double ArrowsMaximum() const { return m_format.arrowsMaximum.value_or(m_format.maximum); }
    void SetWithin(double value, double maximum);
    /// What Enter and leaving the entry do: a typed number goes to the nearest one within the limits.
    void TakeTyped();
    void Display(double value, double whole);
    void OnUserChanged(double value, bool spun = false);

    CPage* m_page = nullptr;
    win::CWindow m_entry;
    widgets::CSpinEdit* m_spin = nullptr;
    NumberFormat m_format{};
    ParameterId m_parameter = 0; ///< that the field shows, while it follows the model
    double m_value = 0;
    double m_whole = 0;
    std::wstring m_text;
    bool m_touched = false;
    bool m_spun = false;
    /// ShowNothing has blanked the entry since it last showed a number.
    bool m_showsNothing = false;
};
