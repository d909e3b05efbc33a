/*
 * Supplies the alarm page with its flag table, its report template and the list of parameters that
 * the report needs; the base class CMaskedFlagPage is built from the first two. Printing runs in
 * two steps: PreparePrint requests the parameters, and the report is printed once they have come.
 * FillReportDetail then copies the texts from AlarmReportTexts into it. Three table entries cover
 * a warning and its alarm together, where the report has separate rows: the pilot response bits
 * 0x03 here are 0x01 and 0x02 there.
 */
#include "gui/pages/alarms/CAlarmAnnunciate.h"

#include "gui/pages/alarms/AlarmReportTexts.h"
#include "gui/pages/alarms/CAlarmAnnunciateIds.h"

namespace {

using namespace Colour;

// In the order of the groups: cycles and travel, actuation, feedback loop, mode, main board, position, friction and
// inner loop. Apply puts the mask bytes in the order in which they first appear here.
constexpr Flag kFlags[] = {
    {IDC_VALVE_CYCLES, Param::CycTravStatus, 0x01, kYellow},
    {IDC_VALVE_TRAVEL, Param::CycTravStatus, 0x02, kYellow},
    {IDC_PILOT_CYCLES, Param::CycTravStatus, 0x40, kYellow},
    {IDC_PILOT_TRAVEL, Param::CycTravStatus, 0x80, kYellow},
    {IDC_SUPPLY_LOW, Param::ActuationStatus, 0x04, kRed},
    {IDC_DEVIATION, Param::FBackStatus, 0x01, kRed},
    {IDC_SENSOR_FAILURE, Param::FBackStatus, 0x02, kRed},
    {IDC_CLOSED_TOO_FAR, Param::FBackStatus, 0x08, kYellow},
    {IDC_OPENED_TOO_FAR, Param::FBackStatus, 0x04, kYellow},
    {IDC_PST_FAILED, Param::FBackStatus, 0x40, kYellow},
    {IDC_FACTORY_RESET, Param::ModeStatus3, 0x01, kRed},
    {IDC_CALIBRATING, Param::ModeStatus3, 0x02, kGreen},
    {IDC_SIGNATURE, Param::ModeStatus3, 0x04, kGreen},
    {IDC_JOG, Param::ModeStatus3, 0x08, kGreen},
    {IDC_MAIN_BOARD, Param::MBoardStatus, 0x01, kRed},
    {IDC_SOFTWARE_ERROR, Param::MBoardStatus, 0x02, kYellow},
    {IDC_MEMORY_ERROR, Param::MBoardStatus, 0x04, kYellow},
    {IDC_TEMPERATURE_HIGH, Param::MBoardStatus, 0x10, kYellow},
    {IDC_TEMPERATURE_LOW, Param::MBoardStatus, 0x20, kYellow},
    {IDC_SOFT_STOP_HIGH, Param::ModeStatus1, 0x08, kGreen},
    {IDC_SOFT_STOP_LOW, Param::ModeStatus1, 0x10, kGreen},
    {IDC_POSITION_HIGH, Param::PosnStatus, 0x01, kYellow},
    {IDC_POSITION_LOW, Param::PosnStatus, 0x02, kYellow},
    {IDC_FEEDBACK_LINKAGE, Param::PosnStatus, 0x04, kRed},
    {IDC_CANNOT_OPEN, Param::FricStatus, 0x40, kRed},
    {IDC_CANNOT_SHUT, Param::FricStatus, 0x80, kRed},
    // A warning, and the alarm that follows it, share a box.
    {.id = IDC_PILOT_RESPONSE, .status = Param::ILoopStatus, .bits = 0x03, .colour = kRed, .warningBits = 0x01},
    {.id = IDC_PIEZO_HIGH, .status = Param::ILoopStatus, .bits = 0x0C, .colour = kRed, .warningBits = 0x04},
    {.id = IDC_PIEZO_LOW, .status = Param::ILoopStatus, .bits = 0x30, .colour = kRed, .warningBits = 0x10},
    {IDC_DRIVER_MODULE, Param::ILoopStatus, 0x40, kRed},
};

// What the report reads, ending with the parameter whose arrival says that all are there.
const std::vector<ParameterId> kReportValues = {
    Param::ValveCycles,
    Param::VCHighStartLimit,
    Param::PARAMETER_ValveTravel,
    Param::VTHighStartLimit,
    Param::PilotCycles,
    Param::PARAMETER_PilotTravel,
    Param::PCHighStartLimit,
    Param::PTHighStartLimit,
    Param::PARAMETER_DevPct,
    Param::POSA_Toll_Err_Band,
    Param::PARAMETER_PilotResponseTime86,
    Param::PARAMETER_PRHighStartLimit,
    Param::PARAMETER_PRHighEndLimit,
    Param::PARAMETER_PzVolts,
    Param::POSA_Trvl_Low_Alert,
    Param::POSA_Trvl_High_Alert,
    Param::SLC_Limit_LowF,
    Param::SLC_Limit_HighF,
    Param::HartFlowUnits,
    Param::PARAMETER_TemperatureUser,
    Param::TEMPERATURE_units,
    Param::HartForceUnits,
};

// Gives the template file, the report's name and the key of its title, in that order.
constexpr ReportTemplate kReport = {L"AlarmReport2.xml", L"AlarmReport", L"ALARMALERTTITLE"};

} // namespace

// The flag table and the template have static storage, so they remain valid for as long as any
// page exists.
CAlarmAnnunciate::CAlarmAnnunciate(CGlobalSupport& support)
    : CMaskedFlagPage(support, IDD_ALARM_ANNUNCIATE, L"IDC_BUTTON_ALMANNUCIATE", kFlags, kReport)
{
}

// Reads before printing because the report takes its values from the model, which may hold older
// ones until the reply has come.
void CAlarmAnnunciate::PreparePrint()
{
    // kReportValues has to cover each parameter that AlarmReportTexts reads. A new one belongs
    // before the last entry, whose arrival marks the list as complete.
    Send(ReadList(kReportValues), [this] { PrintReport(); });
}

// Adds to the report and leaves the page unchanged. The marks come from Reported(), so a box that
// the user has altered but not applied does not show in print.
void CAlarmAnnunciate::FillReportDetail(widgets::CReport& report) const
{
    // The returned vector lives until the loop ends, so the bound references to field and text
    // stay valid throughout.
    for (const auto& [field, text] : AlarmReportTexts(Support(), Reported()))
        report.SetText(field, text);
}
