#include "gui/pages/health/CHealth_Valve_Main.h"

#include "gui/pages/health/CHealth_Valve_MainIds.h"
#include "gui/pages/health/CounterReset.h"
#include "gui/pages/health/HealthItems.h"
#include "platform/widgets/CLabel.h"

namespace {

constexpr Flag kFlags[] = {
    {IDC_VALVE_CYCLES_FLAG, Param::CycTravStatus, 0x01, Colour::kYellow, AlarmCode::ValveCycles},
    {IDC_VALVE_TRAVEL_FLAG, Param::CycTravStatus, 0x02, Colour::kYellow, AlarmCode::ValveTravel},
    {IDC_CANNOT_OPEN_FLAG, Param::FricStatus, 0x40, Colour::kRed, AlarmCode::ValveCannotOpen},
    {IDC_CANNOT_SHUT_FLAG, Param::FricStatus, 0x80, Colour::kRed, AlarmCode::ValveCannotShut},
    {IDC_OPENED_TOO_FAR_FLAG, Param::FBackStatus, 0x04, Colour::kYellow, AlarmCode::ValveOpenedTooFar},
    {IDC_CLOSED_TOO_FAR_FLAG, Param::FBackStatus, 0x08, Colour::kYellow, AlarmCode::ValveClosedTooFar},
};

} // namespace

CHealth_Valve_Main::CHealth_Valve_Main(CGlobalSupport& support)
    : CFlagPage(support, IDD_HEALTH_VALVE, L"IDD_HEALTH_VALVE", kFlags)
{
}

void CHealth_Valve_Main::OnInitDialog()
{
    CFlagPage::OnInitDialog();
    m_cyclesLink = &CGlobalSupport::CreateLinkLabel(*this, IDC_CYCLES_LINK, L"IDC_BTN_CFG_SETTINGS",
                                                    L"IDC_ILABELXCONFIGVALCYCTIP", ViewId::ValveCycles, false);
    m_travelLink = &CGlobalSupport::CreateLinkLabel(*this, IDC_TRAVEL_LINK, L"IDC_BTN_CFG_SETTINGS",
                                                    L"IDC_ILABELXCONFIGVALTRAVTIP", ViewId::ValveCycles, false);
    ShowResetPicture(*this, IDC_CYCLES_RESET);
    ShowResetPicture(*this, IDC_TRAVEL_RESET);
    MapRequest(IDC_CYCLES_RESET, [this] { ResetCounter(*this, kValveCyclesReset, [this] { EnableButtons(true); }); });
    MapRequest(IDC_TRAVEL_RESET, [this] { ResetCounter(*this, kValveTravelReset, [this] { EnableButtons(true); }); });
}

void CHealth_Valve_Main::EnableButtons(bool enable)
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_CYCLES_RESET, IDC_TRAVEL_RESET}, enable);
    // The links come on with the page's first answers, and stay on.
    for (widgets::CLabel* link : {m_cyclesLink, m_travelLink}) {
        if (link && enable)
            link->SetLinkActive(true);
    }
}

DeviceRequest CHealth_Valve_Main::FirstRead() const
{
    return ReadList({Param::StrokeLength, Param::PARAMETER_TRAVEL_units, kEndOfBatch});
}

void CHealth_Valve_Main::OnFirstRead()
{
    Item(IDC_TRAVEL_UNIT).SetText(Support().GetEnumText(Param::PARAMETER_TRAVEL_units));
}

void CHealth_Valve_Main::Poll()
{
    ReadFlags([this] {
        Next([this] {
            Send(ReadList({Param::ValveCycles, Param::PARAMETER_ValveTravel}), &CHealth_Valve_Main::ShowCounters);
        });
    });
}

void CHealth_Valve_Main::ShowCounters()
{
    ShowNumber(IDC_CYCLES, Support().GetDoubleValue(Param::ValveCycles), 0);
    ShowNumber(IDC_TRAVEL,
               Support().GetDoubleValue(Param::PARAMETER_ValveTravel) * Support().GetDoubleValue(Param::StrokeLength),
               1);
}
