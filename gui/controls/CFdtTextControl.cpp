#include "gui/controls/CFdtTextControl.h"

#include "common/CConversions.h"
#include "gui/controls/CBlockEvents.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/events/CTextDataGetEvent.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "platform/com/Variant.h"

namespace {

constexpr int kFieldWidth = 150;
constexpr int kFieldHeight = 24;

// The standard edit commands that a menu or a toolbar may send to the field.
enum EditCommand {
    kClear = 0xE120,
    kClearAll = 0xE121,
    kCopy = 0xE122,
    kCut = 0xE123,
    kPaste = 0xE125,
    kSelectAll = 0xE12A,
    kUndo = 0xE12B,
};

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!::OpenClipboard(owner))
        return text;
    if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(::GlobalLock(data))) {
            text = characters;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

} // namespace

CFdtTextControl::CFdtTextControl(int controlId, const ControlContext& context) : CFdtControlBase(controlId, context)
{
    MutableMetrics() = LabelledMetrics(context.labelWidth, kFieldWidth, kFieldHeight);
}

CFdtTextControl::~CFdtTextControl()
{
    if (m_attached)
        m_field.Release();
}

DWORD CFdtTextControl::FieldStyle() const
{
    return WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | ES_AUTOHSCROLL;
}

void CFdtTextControl::Create()
{
    if (m_attached)
        return;
    m_label = CreateLabel();
    m_icon = CreateStatusIcon();
    const ControlMetrics& metrics = Metrics();
    m_field.Create(WC_EDITW, Page().GetHwnd(),
                   win::MakeRect(MainWindowLeft(), 0, metrics.controlWidth, metrics.controlHeight), FieldStyle(),
                   WS_EX_CLIENTEDGE);
    if (m_stringLength >= 0)
        m_field.Send(EM_LIMITTEXT, m_stringLength);
    m_unit = CreateUnit();
}

void CFdtTextControl::Destroy()
{
    if (m_attached)
        return;
    for (const HWND window : {m_label.Handle(), m_icon.Handle(), m_unit.Handle()})
        DestroyIfWindow(window);
    m_field.Destroy();
}

void CFdtTextControl::AttachWindows(HWND label, HWND icon, HWND field, HWND unit)
{
    m_attached = true;
    const auto existing = [](HWND window) { return win::CWindow(::IsWindow(window) ? window : nullptr); };
    m_label = existing(label);
    m_unit = existing(unit);
    m_icon = existing(icon);
    m_icon.ModifyStyle(0, SS_NOTIFY);
    if (existing(field).Exists()) {
        m_field.Attach(field);
        m_field.ModifyStyle(0, FieldStyle() & (ES_AUTOHSCROLL | ES_UPPERCASE));
    }
    if (m_stringLength >= 0) {
        m_field.Send(EM_LIMITTEXT, m_stringLength);
        TruncateToLimit();
    }
}

std::vector<HWND> CFdtTextControl::Windows() const
{
    return {m_label.Handle(), m_icon.Handle(), m_field.Handle(), m_unit.Handle()};
}

void CFdtTextControl::SetStringLength(int length)
{
    if (length < 0)
        return;
    m_stringLength = length;
    m_field.Send(EM_LIMITTEXT, length);
    TruncateToLimit();
}

bool CFdtTextControl::TruncateToLimit()
{
    const std::wstring text = ReadWindowText(m_field.Handle());
    if (m_stringLength < 0 || text.size() <= static_cast<std::size_t>(m_stringLength))
        return true;
    WriteWindowText(m_field.Handle(), text.substr(0, m_stringLength));
    m_field.Send(EM_SETSEL, m_stringLength, m_stringLength);
    m_field.Send(EM_SCROLLCARET);
    return false;
}

void CFdtTextControl::ShowControl(bool show) const
{
    for (const HWND window : Windows())
        win::CWindow(window).Show(show);
}

void CFdtTextControl::SetFieldText(const std::wstring& text)
{
    WriteWindowText(m_field.Handle(), text);
    m_field.Send(EM_SETMODIFY, FALSE);
}

bool CFdtTextControl::Validate()
{
    if (!m_validator)
        return true;
    const bool valid = m_validator->Validate(com::Variant(ReadWindowText(m_field.Handle())));
    m_validationError = valid ? L"" : m_validator->GetErrorText();
    return valid;
}

bool CFdtTextControl::IsModified() const
{
    return IsMarkedModified() || (m_referenceKnown && m_referenceValue != ReadWindowText(m_field.Handle()));
}

void CFdtTextControl::UpdateStatus()
{
    StatusFacts facts{.readOnly = m_readOnly};
    if (!Validate())
        facts.checkError = m_validationError;
    facts.modified = IsModified();
    ShowStatus(m_icon.Handle(), facts);
}

void CFdtTextControl::Refresh()
{
    const CBlockEvents block(m_eventsBlocked);
    CTextDataGetEvent event(MakeSource());
    event.available = m_field.Exists();
    event.unit = ReadWindowText(m_unit.Handle());
    if (Raise(event)) {
        SetFieldText(event.value);
        SetUnit(event.unit);
        m_readOnly = event.readOnly;
        m_field.Send(EM_SETREADONLY, !(event.available && IsEnabledFlagSet() && !m_readOnly && IsEditAllowed()));
        if (event.valueGiven) {
            m_referenceKnown = true;
            m_referenceValue = event.value;
        }
    } else {
        WriteWindowText(m_field.Handle(), L"");
        m_field.Send(EM_SETREADONLY, TRUE);
    }
    UpdateStatus();
}

void CFdtTextControl::Update(const xml::Node& data)
{
    const CBlockEvents block(m_eventsBlocked);
    try {
        m_readOnly = false;
        m_referenceKnown = false;
        m_referenceValue.clear();
        SetValidator(ReadValidator(data));
        ReadAvailable(data);
        if (const std::optional<std::wstring> value = data.FindAttribute(L"value"))
            SetFieldText(*value);
        ReadSemanticError(data);
        ReadUnit(data, m_unit.Handle());
        if (const std::optional<std::wstring> label = data.FindAttribute(L"label"))
            SetLabel(*label);
        ReadTooltip(data, m_field.Handle());
        SetEnabledFlag(ReadEnabled(data));
        UpdateEnabled();
        ReadModified(data);
        if (const std::optional<std::wstring> length = data.FindAttribute(L"stringLength"))
            SetStringLength(CConversions::to_long(*length));
        if (const std::optional<std::wstring> visible = data.FindAttribute(L"visible"))
            ShowControl(CConversions::to_bool(*visible));
        else
            ShowControl(true);
        UpdateStatus();
    } catch (const std::exception&) {
        // What was applied stays; a description that cannot be read must not keep the page's other controls waiting.
    }
}

void CFdtTextControl::UpdateEnabled()
{
    // A field that may not be edited stays enabled, so that its text can still be selected and copied.
    m_field.Send(EM_SETREADONLY, !(IsEnabledFlagSet() && !m_readOnly && IsEditAllowed()));
}

void CFdtTextControl::SendValue()
{
    if (m_eventsBlocked || m_field.Send(EM_GETMODIFY) == 0)
        return;
    const std::wstring text = ReadWindowText(m_field.Handle());
    const bool valid = Validate();
    CTextDataSetEvent event(MakeSource(), text, valid);
    Raise(event);
    if (event.HasError())
        UpdateStatus();
}

void CFdtTextControl::OnEditCommand(int command) const
{
    switch (command) {
    case kClear: m_field.Send(WM_CLEAR); break;
    case kClearAll:
        m_field.Send(EM_SETSEL, 0, -1);
        m_field.Send(WM_CLEAR);
        break;
    case kCopy: m_field.Send(WM_COPY); break;
    case kCut: m_field.Send(WM_CUT); break;
    case kPaste: m_field.Send(WM_PASTE); break;
    case kSelectAll: m_field.Send(EM_SETSEL, 0, -1); break;
    case kUndo: m_field.Send(WM_UNDO); break;
    }
}

void CFdtTextControl::Paste() const
{
    if (const std::optional<std::wstring> text = FilterPaste(ClipboardText(m_field.Handle())))
        m_field.Send(EM_REPLACESEL, TRUE, text->c_str());
}

win::Result CFdtTextControl::OnFieldMessage(const win::Message& message)
{
    constexpr wchar_t kBackspace = 0x08;
    switch (message.id) {
    case WM_KEYUP:
        if (message.wParam == VK_RETURN) {
            SendValue();
            UpdateStatus();
        }
        return 0;
    case WM_KILLFOCUS: SendValue(); return win::kUnhandled;
    case WM_CHAR: {
        const auto character = static_cast<wchar_t>(message.wParam);
        // A limit of zero keeps the field empty, which the system's own limit cannot say.
        if (!AcceptsCharacter(character) || (m_stringLength == 0 && character != kBackspace))
            return 0;
        return win::kUnhandled;
    }
    case WM_DESTROY:
        if (m_attached)
            m_field.Release();
        return win::kUnhandled;
    case WM_PASTE:
        if (!FilterPaste(L"") || (m_field.Style() & ES_READONLY))
            return win::kUnhandled;
        Paste();
        return 0;
    case WM_COMMAND:
        if (message.lParam == 0 && message.CommandId() >= kClear && message.CommandId() <= kUndo) {
            OnEditCommand(message.CommandId());
            return 0;
        }
        return win::kUnhandled;
    case win::Reflected(WM_COMMAND):
        if (message.CommandCode() == EN_CHANGE && !m_eventsBlocked)
            UpdateStatus();
        return 0;
    default: return win::kUnhandled;
    }
}
