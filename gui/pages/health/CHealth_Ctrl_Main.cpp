/*
 * Polls the deviation, the position and the partial stroke result, shows them, and then has the
 * base class read the status flags. The base class gets the flag table in the constructor, so this
 * page adds just the three readings and the links. ShowValues takes its values from the support
 * object, so it has to run after the read that fetches them.
 */
#include "gui/pages/health/CHealth_Ctrl_Main.h"

#include "gui/pages/health/CHealth_Ctrl_MainIds.h"
#include "platform/widgets/CLabel.h"

namespace {

// Rows share a status and differ by bit: a PosnStatus of 0x02 concerns the low alert alone, 0x03
// both alerts.
constexpr Flag kFlags[] = {
    {IDC_DEVIATION_FLAG, Param::FBackStatus, 0x01, Colour::kRed, AlarmCode::PositionDeviation},
    {IDC_POSITION_LOW_FLAG, Param::PosnStatus, 0x02, Colour::kYellow, AlarmCode::PositionLowAlert},
    {IDC_POSITION_HIGH_FLAG, Param::PosnStatus, 0x01, Colour::kYellow, AlarmCode::PositionHighAlert},
    {IDC_PST_FLAG, Param::FBackStatus, 0x40, Colour::kYellow, AlarmCode::PartialStrokeFailed},
};

struct Link {
    int id;
    const wchar_t* tipKey;
    ViewId view;
};
constexpr Link kLinks[] = {
    {IDC_DEVIATION_LINK, L"IDC_ILABELXCONFIGDEVIATION", ViewId::PositionDeviation},
    {IDC_POSITION_LINK, L"IDC_ILABELXCONFIGPA", ViewId::TravelAlerts},
    {IDC_PST_LINK, L"IDC_ILABELXCONFIGPARTSTRK", ViewId::PartialStrokeTest},
};

} // namespace

CHealth_Ctrl_Main::CHealth_Ctrl_Main(CGlobalSupport& support)
    : CFlagPage(support, IDD_HEALTH_CONTROL, L"CTRLHEALTH", kFlags)
{
}

void CHealth_Ctrl_Main::OnInitDialog()
{
    CFlagPage::OnInitDialog();
    for (const Link& link : kLinks)
        CGlobalSupport::CreateLinkLabel(*this, link.id, L"IDC_BTN_CFG_SETTINGS", link.tipKey, link.view, true);
}

void CHealth_Ctrl_Main::Poll()
{
    Send(ReadList({Param::position_percent_range, Param::PARAMETER_DevPct, Param::PST_RESULT}), [this] {
        ShowValues();
        // Chained from the reply, so that the two reads follow one another.
        Next([this] { ReadFlags(); });
    });
}

void CHealth_Ctrl_Main::ShowValues()
{
    ShowNumber(IDC_DEVIATION, Support().GetDoubleValue(Param::PARAMETER_DevPct), 1);
    ShowNumber(IDC_POSITION, Support().GetDoubleValue(Param::position_percent_range), 1);
    Item(IDC_PST_RESULT).SetText(Support().GetEnumText(Param::PST_RESULT));
}
