#include "gui/controls/CFdtDatePickerControl.h"

#include "gui/controls/CBlockEvents.h"
#include "gui/framework/ITextResource.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "platform/com/Variant.h"

#include <cstdio>

namespace {

constexpr int kLabelWidth = 160;
constexpr int kPickerWidth = 150;
constexpr int kPickerHeight = 28;
constexpr wchar_t kUnreadableKey[] = L"DATE_NOT_READABLE";

} // namespace

CFdtDatePickerControl::CFdtDatePickerControl(int controlId, const ControlContext& context)
    : CFdtControlBase(controlId, context)
{
    MutableMetrics() = LabelledMetrics(kLabelWidth, kPickerWidth, kPickerHeight);
}

void CFdtDatePickerControl::Create()
{
    m_label = CreateLabel();
    m_icon = CreateStatusIcon();
    const ControlMetrics& metrics = Metrics();
    m_picker.Create(DATETIMEPICK_CLASSW, Page().GetHwnd(),
                    win::MakeRect(MainWindowLeft(), 0, metrics.controlWidth, metrics.controlHeight),
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | WS_TABSTOP,
                    WS_EX_CLIENTEDGE);
}

void CFdtDatePickerControl::Destroy()
{
    DestroyIfWindow(m_label.Handle());
    DestroyIfWindow(m_icon.Handle());
    m_picker.Destroy();
}

std::optional<SYSTEMTIME> CFdtDatePickerControl::ParseIsoDate(const std::wstring& text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (std::swscanf(text.c_str(), L"%4d-%2d-%2d", &year, &month, &day) != 3)
        return std::nullopt;
    SYSTEMTIME date{};
    ::GetSystemTime(&date);
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    return date;
}

std::wstring CFdtDatePickerControl::FormatIsoDate(const SYSTEMTIME& date)
{
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"%04d-%02d-%02d", date.wYear, date.wMonth, date.wDay);
    return text;
}

std::wstring CFdtDatePickerControl::GetDateText() const
{
    SYSTEMTIME date{};
    m_picker.Send(DTM_GETSYSTEMTIME, 0, &date);
    return FormatIsoDate(date);
}

bool CFdtDatePickerControl::Validate()
{
    if (!m_unreadableDate.empty()) {
        const std::wstring reason = Texts() ? Texts()->GetText(kUnreadableKey) : L"";
        m_validationError = reason + L" " + m_unreadableDate;
        return false;
    }
    if (!m_validator)
        return true;
    const bool valid = m_validator->Validate(com::Variant(GetDateText()));
    m_validationError = valid ? L"" : m_validator->GetErrorText();
    return valid;
}

void CFdtDatePickerControl::UpdateStatus()
{
    StatusFacts facts;
    if (!Validate())
        facts.checkError = m_validationError;
    facts.modified = IsMarkedModified();
    ShowStatus(m_icon.Handle(), facts);
}

void CFdtDatePickerControl::Update(const xml::Node& data)
{
    const CBlockEvents block(m_eventsBlocked);
    try {
        SetValidator(ReadValidator(data));
        ReadAvailable(data);
        if (const std::optional<std::wstring> value = data.FindAttribute(L"value")) {
            m_typedChange = false;
            // A text that is no date leaves the picker's date, and shows the control as invalid, rather than today's.
            const std::optional<SYSTEMTIME> date = ParseIsoDate(*value);
            if (date && m_picker.Send(DTM_SETSYSTEMTIME, GDT_VALID, &*date)) {
                m_unreadableDate.clear();
            } else {
                m_unreadableDate = value->empty() ? L"\"\"" : *value;
            }
        }
        ReadSemanticError(data);
        SetEnabledFlag(ReadEnabled(data));
        UpdateEnabled();
        ReadTooltip(data, m_picker.Handle());
        ReadModified(data);
        UpdateStatus();
    } catch (const std::exception&) {
        // What was applied stays; the page's other controls are updated all the same.
    }
}

void CFdtDatePickerControl::OnDateChosen()
{
    if (m_eventsBlocked)
        return;
    m_typedChange = false;
    m_unreadableDate.clear();
    UpdateStatus();
    if (Validate())
        RaiseGenericSet();
}

void CFdtDatePickerControl::RaiseGenericSet()
{
    CGenericSetEvent event(MakeSource(), GetDateText(), Validate());
    Raise(event);
    if (event.HasError())
        UpdateStatus();
}

win::Result CFdtDatePickerControl::OnPickerMessage(const win::Message& message)
{
    switch (message.id) {
    case win::Reflected(WM_NOTIFY):
        switch (message.Record<NMHDR>().code) {
        case DTN_DROPDOWN: m_dropped = true; return 0;
        case DTN_CLOSEUP:
            m_dropped = false;
            OnDateChosen();
            return 0;
        case DTN_DATETIMECHANGE:
            // A change in the calendar is reported when it closes; a typed one when the user leaves the field.
            if (!m_eventsBlocked && !m_dropped)
                m_typedChange = true;
            return 0;
        default: return ::DefWindowProcW(m_picker.Handle(), message.id, message.wParam, message.lParam);
        }
    case WM_KILLFOCUS:
        if (m_typedChange)
            OnDateChosen();
        return win::kUnhandled;
    case WM_KEYUP:
        if (message.wParam == VK_RETURN && m_typedChange)
            OnDateChosen();
        return win::kUnhandled;
    default: return win::kUnhandled;
    }
}
