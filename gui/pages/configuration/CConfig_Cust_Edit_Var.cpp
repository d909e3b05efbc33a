#include "gui/pages/configuration/CConfig_Cust_Edit_Var.h"

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/configuration/CEditVariableIds.h"
#include "gui/pages/configuration/HartDate.h"
#include "platform/widgets/CLabel.h"
#include "platform/widgets/CPanel.h"
#include "platform/widgets/grid/CGrid.h"

#include <algorithm>
#include <cwctype>
#include <utility>

namespace {

enum Column { kNumberColumn, kDescriptionColumn, kAccessColumn };
constexpr int kNumberWidth = 1000;
constexpr int kDescriptionWidth = 6000;

constexpr COLORREF kValidColour = RGB(0, 0, 0);
constexpr COLORREF kInvalidColour = RGB(255, 10, 10);
constexpr COLORREF kWarningColour = RGB(255, 10, 10);

constexpr int kLimitDecimals = 1;

std::wstring UpperCase(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

} // namespace

CConfig_Cust_Edit_Var::CConfig_Cust_Edit_Var(CGlobalSupport& support)
    : CDevicePage(support, IDD_CONFIG_CUST_EDIT_VAR, L"IDD_CONFIG_CUST_EDIT_VAR")
{
}

void CConfig_Cust_Edit_Var::OnInitDialog()
{
    m_grid = &CGlobalSupport::CreateFlexGrid(*this, IDC_VARIABLES);
    m_grid->onRowChosen = [this](int) { Request(&CConfig_Cust_Edit_Var::LookUp); };

    m_rangeResult = &CGlobalSupport::CreateLabel(*this, IDC_RANGE_RESULT, L"", L"IDC_EDIT_RANGE_ERRORTIP");
    m_lowLimit = &CGlobalSupport::CreateLabel(*this, IDC_LOW_LIMIT, L"", L"IDC_EDIT_RANGE_LOWTIP");
    m_highLimit = &CGlobalSupport::CreateLabel(*this, IDC_HIGH_LIMIT, L"", L"IDC_EDIT_RANGE_HIGHTIP");
    CGlobalSupport::CreatePanel(*this, IDC_WARNING_PANEL, L"IDC_IPANELWARNING").SetColour(kWarningColour);
    auto& warning = CGlobalSupport::CreateLabel(*this, IDC_WARNING_TEXT, L"IDC_ILABELXEDWARN");
    warning.SetTextStyle({.bold = true});

    // However the value is left, for Apply too, its range is checked before a click is handled.
    MapCommand(IDC_VALUE, EN_KILLFOCUS, [this] { CheckRange(); });
    MapCommand(IDC_VALUE, win::kEnterPressed, [this] { CheckRange(); });
    // A write leaves Retrieve usable.
    MapClick(IDC_APPLY, [this] {
        EnableItems({IDC_APPLY}, false);
        Request(&CConfig_Cust_Edit_Var::Apply);
    });
    MapClick(IDC_RETRIEVE, [this] { Request(&CConfig_Cust_Edit_Var::LookUp); });

    // Filled while the page is out of sight: a list view that takes its rows on screen lays out its scroll bar and
    // headings again and paints them at once, which costs several times as much.
    FillList();
}

void CConfig_Cust_Edit_Var::OnActivate()
{
    // The page was made with the file as it is now; a page shown again reads it anew.
    if (std::exchange(m_shownBefore, true))
        FillList();
    EnableEditing(false);
    CDevicePage::OnActivate();
}

void CConfig_Cust_Edit_Var::Open()
{
    EnableEditing(false);
    Send(ReadEndOfBatchParameter(), [this] {
        EnableItems({IDC_RETRIEVE}, true);
        Next(&CConfig_Cust_Edit_Var::LookUp);
    });
}

void CConfig_Cust_Edit_Var::FillList()
{
    m_list = CVariableList::Load();
    std::vector<std::vector<std::wstring>> rows;
    if (m_list) {
        for (const CVariableList::Variable& variable : m_list->Variables())
            rows.push_back({std::to_wstring(variable.number), Support().GetParameterTooltip(variable.parameter),
                            std::wstring(variable.access.begin(), variable.access.end())});
    }
    // Given with its columns the first time, the grid lays itself out once for both.
    if (m_grid->GetColumnCount() == 0)
        m_grid->SetColumns(
            {{Text(L"GRIDHEAD0"), kNumberWidth}, {Text(L"DESCTITLE"), kDescriptionWidth}, {Text(L"GRIDHEAD1")}},
            std::move(rows));
    else
        m_grid->SetRows(std::move(rows));
    m_grid->SetCurrentRow(m_selectedRow);
}

void CConfig_Cust_Edit_Var::LookUp()
{
    const int row = m_grid->GetCurrentRow();
    if (!m_list || row <= 0)
        return;
    const auto number = CGlobalSupport::TextToUInt16(m_grid->GetCell(row, kNumberColumn));
    const CVariableList::Variable* variable = number ? m_list->Find(*number) : nullptr;
    if (!variable || !IsDescribed(variable->parameter))
        return;

    m_selectedRow = row;
    m_variable = *variable;
    m_valueShown = false;
    // Until the value has come, the entry still holds that of the variable shown before.
    EnableEditing(false);
    Item(IDC_VALUE).SetText({});
    m_rangeResult->SetText({});
    m_lowLimit->SetText(CGlobalSupport::FormatNumber(variable->low, kLimitDecimals));
    m_highLimit->SetText(CGlobalSupport::FormatNumber(variable->high, kLimitDecimals));
    Send(ReadList({variable->parameter}), &CConfig_Cust_Edit_Var::ShowValue);
}

// A list edited by hand may name a parameter that the DTM does not have, and that it could not read.
bool CConfig_Cust_Edit_Var::IsDescribed(ParameterId id) const
{
    try {
        Support().GetDescription(id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

CConfig_Cust_Edit_Var::Kind CConfig_Cust_Edit_Var::KindOfVariable() const
{
    const int type = Support().GetValueType(m_variable->parameter);
    if (type == 0 || type == 50 || type == 51)
        return Kind::Text;
    if (type >= 10 && type <= 21)
        return Kind::Number;
    if (type >= 30 && type <= 43)
        return Kind::Code;
    return type == 60 ? Kind::Date : Kind::None;
}

void CConfig_Cust_Edit_Var::ShowValue()
{
    const ParameterId id = m_variable->parameter;
    std::wstring text;
    switch (KindOfVariable()) {
    case Kind::Text:
        // Texts come padded to their length.
        text = Support().GetStringValue(id);
        text.erase(text.find_last_not_of(L' ') + 1);
        break;
    case Kind::Number:
        text = Support().GetNumericText(id);
        if (text.find(L'.') != text.npos)
            text = CGlobalSupport::FormatNumber(Support().GetDoubleValue(id), kLimitDecimals);
        break;
    case Kind::Code: text = std::to_wstring(Support().GetUInt8Value(id)); break;
    case Kind::Date: text = Support().GetDateValue(id); break;
    case Kind::None: break;
    }
    Item(IDC_VALUE).SetText(text);
    m_shownValue = m_accepted = text;
    m_valueShown = true;
    EnableEditing(m_variable->writable);
}

void CConfig_Cust_Edit_Var::EnableEditing(bool enable) const
{
    EnableItems({IDC_VALUE, IDC_APPLY}, enable);
}

bool CConfig_Cust_Edit_Var::IsInRange(const std::wstring& text) const
{
    const Kind kind = KindOfVariable();
    if (kind != Kind::Number && kind != Kind::Code)
        return true;
    const auto value = CGlobalSupport::TextToDouble(text);
    const auto low = CGlobalSupport::TextToDouble(m_lowLimit->Text());
    const auto high = CGlobalSupport::TextToDouble(m_highLimit->Text());
    return value && low && high && *low <= *value && *value <= *high;
}

void CConfig_Cust_Edit_Var::ShowRangeResult(bool inRange)
{
    m_rangeResult->SetText(Text(inRange ? L"STATUSRANGEVALID" : L"STATUSOORANGE"));
    m_rangeResult->SetTextColour(inRange ? kValidColour : kInvalidColour);
}

// A number out of range gives way to the last one accepted. Text that is no number counts as out of range, and stays
// as typed, with Apply left to refuse it: put back, an earlier number would pass for the user's.
void CConfig_Cust_Edit_Var::CheckRange()
{
    if (!m_variable || !m_valueShown)
        return;
    const win::CWindow entry = Item(IDC_VALUE);
    const bool inRange = IsInRange(entry.Text());
    ShowRangeResult(inRange);
    if (inRange) {
        m_accepted = entry.Text();
    } else if (!CGlobalSupport::TextToDouble(entry.Text())) {
        return;
    } else {
        entry.SetText(m_accepted);
        // Back to the entry when the user moved on within the page; focus that went elsewhere stays there.
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(Handle(), focus))
            entry.Focus();
    }
    EnableItems({IDC_APPLY}, inRange && m_variable->writable);
}

void CConfig_Cust_Edit_Var::Apply()
{
    if (!m_variable || !m_valueShown || !m_variable->writable)
        return;
    const win::CWindow entry = Item(IDC_VALUE);
    const std::wstring text = UpperCase(entry.Text());
    entry.SetText(text);
    // What was read and left alone is written as the DTM holds it, not as rounded for the entry.
    if (text != m_shownValue) {
        if (!IsInRange(text)) {
            ShowRangeResult(false);
            Refuse(CNumberField::Refusal(*this, text, m_lowLimit->Text(), m_highLimit->Text()));
        }
        const Kind kind = KindOfVariable();
        if (kind == Kind::Number || kind == Kind::Code) {
            Put(m_variable->parameter, *CGlobalSupport::TextToDouble(text));
        } else if (kind == Kind::Date) {
            const auto date = HartDate::FromText(text);
            if (!date)
                Refuse(Text(L"HARTDATE_REFUSED") + L"\n\n" + text);
            Put(m_variable->parameter, *date);
        } else {
            Put(m_variable->parameter, text);
        }
    }
    Send(WriteList({m_variable->parameter}), [this] {
        m_shownValue = Item(IDC_VALUE).Text();
        EnableItems({IDC_APPLY}, true);
    });
}
