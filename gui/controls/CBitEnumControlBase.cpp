/*
 * Keeps one 32-bit value in step with a column of check boxes. Update takes the value from XML and
 * Refresh asks for it with an event; both then set the boxes from it. In the other direction a
 * click runs through OnClicked to OnBitChanged, which changes the value and raises a set event
 * unless events are blocked. These paths end in UpdateStatus, which validates the value and shows
 * the icon. Entries must be set before Create, which makes one box per row.
 */
#include "gui/controls/CBitEnumControlBase.h"

#include "common/CConversions.h"
#include "gui/controls/CBlockEvents.h"
#include "gui/framework/IApplicationView.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/events/CBitEnumGetEvent.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "platform/com/Variant.h"

namespace {

constexpr int kBoxWidth = 160;
constexpr int kBoxHeight = 16;
constexpr int kRowGap = 10;
constexpr std::uint32_t kBitsInValue = 32;
constexpr std::uint32_t kFirstNegativeBitNumber = 0x80000000;
constexpr std::uint32_t kUnknownReference = 0xFFFFFFFF;

} // namespace

CBitEnumControlBase::CBitEnumControlBase(int controlId, const ControlContext& context, bool entriesAreBitNumbers)
    : CFdtControlBase(controlId, context), m_entriesAreBitNumbers(entriesAreBitNumbers)
{
    MutableMetrics() = LabelledMetrics(context.labelWidth, kBoxWidth, kBoxHeight);
}

void CBitEnumControlBase::SetEntries(const std::vector<BitEnumEntry>& entries)
{
    // Dropping the rows destroys their check boxes too, so new entries have no windows until
    // Create runs.
    m_rows.clear();
    for (const BitEnumEntry& entry : entries)
        m_rows.push_back({entry, nullptr});
}

HWND CBitEnumControlBase::CheckBox(std::size_t index) const
{
    return index < m_rows.size() && m_rows[index].box ? m_rows[index].box->Handle() : nullptr;
}

std::uint32_t CBitEnumControlBase::MaskOf(const BitEnumEntry& entry) const
{
    // As a bit number, 33 wraps to 1 and gives the mask 2; the modulo also keeps the shift below
    // the width of the type. As a mask, 33 stays 33.
    return m_entriesAreBitNumbers ? std::uint32_t{1} << (entry.value % kBitsInValue) : entry.value;
}

bool CBitEnumControlBase::IsChecked(const BitEnumEntry& entry) const
{
    const std::uint32_t mask = MaskOf(entry);
    // With the value 5, the mask 6 shares only one bit and is not checked. A mask of 0 is checked
    // whatever the value is.
    return m_entriesAreBitNumbers ? (m_value & mask) != 0 : (m_value & mask) == mask;
}

void CBitEnumControlBase::Create()
{
    m_label = CreateLabel();
    m_icon = CreateStatusIcon();
    const int left = MainWindowLeft();
    const ControlMetrics& metrics = Metrics();
    int top = 0;
    for (Row& row : m_rows) {
        // The handler keeps this address, so m_rows must not grow or move its rows while the boxes
        // exist.
        const Row* self = &row;
        row.box = std::make_unique<CControlWindow>([this, self](const win::Message& message) -> win::Result {
            if (message.id == win::Reflected(WM_COMMAND) && message.CommandCode() == BN_CLICKED)
                OnClicked(*self);
            return win::kUnhandled;
        });
        row.box->Create(WC_BUTTONW, Page().GetHwnd(),
                        win::MakeRect(left, top, metrics.controlWidth, metrics.controlHeight),
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | BS_AUTOCHECKBOX);
        row.box->SetText(row.entry.label);
        top += metrics.controlHeight + kRowGap;
    }
}

std::vector<HWND> CBitEnumControlBase::Windows() const
{
    std::vector<HWND> windows{m_label.Handle(), m_icon.Handle()};
    for (const Row& row : m_rows)
        windows.push_back(row.box ? row.box->Handle() : nullptr);
    return windows;
}

void CBitEnumControlBase::UpdateCheckBoxes() const
{
    for (const Row& row : m_rows) {
        if (row.box)
            row.box->SetChecked(IsChecked(row.entry));
    }
}

void CBitEnumControlBase::EnableCheckBoxes(bool enable) const
{
    for (const Row& row : m_rows) {
        if (row.box)
            row.box->Enable(enable);
    }
}

void CBitEnumControlBase::UpdateEnabled()
{
    EnableCheckBoxes(IsEnabledFlagSet() && IsEditAllowed());
}

void CBitEnumControlBase::OnClicked(const Row& row)
{
    // A bit number that reads negative names no bit of the value.
    if (m_entriesAreBitNumbers && row.entry.value >= kFirstNegativeBitNumber)
        return;
    // An automatic check box has already toggled itself when the click is reported, so its state
    // is the new one.
    OnBitChanged(MaskOf(row.entry), row.box->IsChecked());
}

void CBitEnumControlBase::OnBitChanged(std::uint32_t mask, bool checked)
{
    // Clearing the mask 3 in the value 6 leaves 4: bits outside the mask keep their state.
    const std::uint32_t value = checked ? m_value | mask : m_value & ~mask;
    if (value != m_value) {
        m_value = value;
        if (!m_eventsBlocked) {
            CBitEnumSetEvent event(MakeSource(), m_value, Validate());
            Raise(event);
        }
    }
    UpdateStatus();
}

bool CBitEnumControlBase::Validate()
{
    if (!m_validator)
        return true;
    com::Variant value;
    value.vt = VT_I4;
    // The validator sees the value as signed: 0xFFFFFFFF arrives as -1.
    value.lVal = static_cast<LONG>(m_value);
    const bool valid = m_validator->Validate(value);
    m_validationError = valid ? L"" : m_validator->GetErrorText();
    return valid;
}

void CBitEnumControlBase::UpdateStatus()
{
    StatusFacts facts;
    // An unavailable value is not validated, so it shows no check error.
    if (IsAvailable() && !Validate())
        facts.checkError = m_validationError;
    facts.modified = IsModified();
    ShowStatus(m_icon.Handle(), facts);
}

void CBitEnumControlBase::Refresh()
{
    // While this lives, OnBitChanged still stores a changed value but raises no set event.
    const CBlockEvents block(m_eventsBlocked);
    CBitEnumGetEvent event(MakeSource());
    // Tells the receiver the present state of the first box, which stands for the whole column.
    // The field is read again after the event, so an answer may change it.
    event.available = !m_rows.empty() && m_rows.front().box && m_rows.front().box->IsEnabled();
    if (Raise(event)) {
        m_value = event.bits;
        UpdateCheckBoxes();
        EnableCheckBoxes(event.available && IsEnabledFlagSet() && IsEditAllowed());
        // Only a value marked as given becomes the reference that IsModified compares with; other
        // answers leave the old reference in place.
        if (event.valueGiven) {
            m_reference = event.bits;
            m_referenceKnown = true;
        }
    } else {
        // Without an answer the boxes are cleared and disabled, but m_value keeps its last
        // content.
        for (const Row& row : m_rows) {
            if (row.box) {
                row.box->SetChecked(false);
                row.box->Enable(false);
            }
        }
    }
    UpdateStatus();
}

void CBitEnumControlBase::Update(const xml::Node& data)
{
    const CBlockEvents block(m_eventsBlocked);
    try {
        // From here until a Refresh is given a value, only the mark read by ReadModified can make
        // the control count as modified.
        m_referenceKnown = false;
        m_reference = kUnknownReference;
        // The validator and the availability come first, because the value and the status below
        // depend on them.
        SetValidator(ReadValidator(data));
        ReadAvailable(data);
        if (!IsAvailable()) {
            m_value = 0;
            UpdateCheckBoxes();
        } else if (const std::optional<std::wstring> value = data.FindAttribute(L"value")) {
            // An empty value is none: no bit is shown set.
            m_value = value->empty() ? 0 : CConversions::to_ulong(*value);
            UpdateCheckBoxes();
        }
        if (const std::optional<std::wstring> inconsistent = data.FindAttribute(L"inconsistentFlag"))
            SetSemanticError(*inconsistent);
        else
            ClearSemanticError();
        SetEnabledFlag(ReadEnabled(data));
        UpdateEnabled();
        ReadModified(data);
        UpdateStatus();
    } catch (const std::exception&) {
        // What was applied stays; the page's other controls are updated all the same.
    }
}
