#include "gui/pages/common/CNumberField.h"

#include "gui/framework/TextUtilities.h"
#include "platform/widgets/CSpinEdit.h"

#include <algorithm>
#include <cmath>

void CNumberField::Create(CPage& page, int entryId, int spinId, const NumberFormat& format)
{
    m_page = &page;
    m_entry = page.Item(entryId);
    m_format = format;
    // However the entry is left, also for a click on a button, the page's rule runs before the click is handled: the
    // button then acts on what the page shows.
    page.MapCommand(entryId, EN_KILLFOCUS, [this] { TakeTyped(); });
    page.MapCommand(entryId, win::kEnterPressed, [this] { TakeTyped(); });
    if (spinId == kNoSpin)
        return;
    m_spin = &CGlobalSupport::CreateSpinEdit(page, spinId);
    m_spin->Configure({format.minimum, ArrowsMaximum(), format.step, format.pageStep, format.decimals});
    m_spin->onChange = [this](double value) { OnUserChanged(value, true); };
}

void CNumberField::SetLimits(double minimum, double maximum)
{
    m_format.minimum = minimum;
    m_format.maximum = std::max(minimum, maximum);
    m_format.arrowsMaximum.reset();
    if (m_spin)
        m_spin->SetRange(m_format.minimum, m_format.maximum);
}

void CNumberField::Enable(bool enable) const
{
    m_entry.Enable(enable);
    if (m_spin)
        m_spin->Enable(enable);
}

void CNumberField::Display(double value, double whole)
{
    m_value = value;
    m_whole = whole;
    m_text = CGlobalSupport::FormatNumber(value, m_format.decimals);
    m_showsNothing = false;
    m_entry.SetText(m_text);
    if (m_spin)
        m_spin->SetValue(whole);
}

void CNumberField::Show(double value)
{
    Display(value, value);
    m_touched = false;
    StopFollowing(m_page);
}

void CNumberField::ShowNothing()
{
    m_text.clear();
    m_showsNothing = true;
    m_entry.SetText(m_text);
    m_touched = false;
    StopFollowing(m_page);
}

void CNumberField::ShowModel(ParameterId id)
{
    m_parameter = id;
    FollowModel(*m_page, {id});
}

void CNumberField::ShowFromModel()
{
    const double held = m_page->Support().GetDoubleValue(m_parameter);
    const double value = fromModel ? fromModel(held) : held;
    Display(value, value);
    m_touched = false;
}

void CNumberField::Set(double value)
{
    SetWithin(value, m_format.maximum);
}

void CNumberField::SetWithin(double value, double maximum)
{
    // What the user sees is what will be written; the arrows go on from the number itself, not from its rounding.
    const double limited = std::clamp(value, m_format.minimum, maximum);
    const std::wstring shown = CGlobalSupport::FormatNumber(limited, m_format.decimals);
    Display(CGlobalSupport::TextToDouble(shown).value_or(m_format.minimum), limited);
    m_touched = true;
}

void CNumberField::TakeTyped()
{
    if (!HasTypedText())
        return;
    // A text that holds no number stays as typed, for a step to refuse: no number is made of it.
    if (const std::optional<double> typed = readTyped(m_entry.Text()))
        OnUserChanged(*typed);
}

void CNumberField::OnUserChanged(double value, bool spun)
{
    m_spun = spun;
    if (m_format.nearest) {
        // Halves go to the even neighbour, as the system's conversion rounds them.
        const double scale = std::pow(10.0, m_format.decimals);
        value = std::nearbyint(value * scale) / scale;
    }
    SetWithin(value, spun ? ArrowsMaximum() : m_format.maximum);
    if (onChange)
        onChange(m_value);
}

double CNumberField::Take()
{
    // A text typed but not left yet, as under a click that took no focus, is taken as leaving would take it.
    TakeTyped();
    if (const std::optional<std::wstring> why = WhyNoNumber())
        CDevicePage::Refuse(*why);
    return m_value;
}

std::optional<std::wstring> CNumberField::WhyNoNumber(const wchar_t* prefix) const
{
    // An entry that shows nothing holds no number either, whether the user emptied it or it waits for one.
    const std::wstring text = m_entry.Text();
    if (!m_showsNothing && (!HasTypedText() || readTyped(text)))
        return std::nullopt;
    const std::wstring lowest = CGlobalSupport::FormatNumber(m_format.minimum, m_format.decimals);
    std::wstring highest;
    if (m_format.maximum < kNoUpperBound) {
        highest = CGlobalSupport::FormatNumber(m_format.maximum, m_format.decimals);
        if (*m_format.unit)
            highest += std::wstring(L" ") + m_format.unit;
    }
    // Nothing typed over a number that has not been read yet: the user has done nothing wrong.
    if (m_showsNothing && text.empty())
        return highest.empty() ? Filled(m_page->Text(L"ENTRY_NOT_READ_FROM"), L"%s", {lowest})
                               : Filled(m_page->Text(L"ENTRY_NOT_READ"), L"%s", {lowest, highest});
    // What a masked entry holds is shown nowhere, a refusal neither.
    if (!text.empty() && (m_entry.Style() & ES_PASSWORD) != 0)
        return Filled(m_page->Text(highest.empty() ? L"ENTRY_MASKED_FROM" : L"ENTRY_MASKED"), L"%s", {lowest, highest});
    return Refusal(*m_page, text, lowest, highest, prefix);
}

std::wstring CNumberField::Refusal(const CPage& page, const std::wstring& text, const std::wstring& lowest,
                                   const std::wstring& highest, const std::wstring& prefix)
{
    const std::wstring bound = highest.empty() ? L"_FROM" : L"";
    if (text.empty())
        return Filled(page.Text(prefix + L"_EMPTY" + bound), L"%s", {lowest, highest});
    return Filled(page.Text(prefix + L"_REFUSED" + bound), L"%s", {text, lowest, highest});
}

void CNumberField::PutInto(CDevicePage& page, ParameterId id)
{
    if (IsTouched())
        page.Put(id, Take());
}
