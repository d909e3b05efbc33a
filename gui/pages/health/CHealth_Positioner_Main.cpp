/*
 * Polls the status flags first and then five readings, which ShowValues puts on the page. The
 * temperature unit belongs to the first read and is not polled, so its label keeps the unit found
 * then. The base class works from the flag table, and this page supplies its first read through
 * FirstRead and OnFirstRead. The two counter resets are separate requests that end by turning the
 * buttons on again.
 */
#include "gui/pages/health/CHealth_Positioner_Main.h"

#include "gui/pages/health/CHealth_Positioner_MainIds.h"
#include "gui/pages/health/CounterReset.h"
#include "gui/pages/health/HealthItems.h"
#include "platform/widgets/CLabel.h"

namespace {

// Where a flag has a warning and an alarm bit, the warning is the lower one, and wins.
constexpr Flag kFlags[] = {
    {.id = IDC_RESPONSE_FLAG,
     .status = Param::ILoopStatus,
     .bits = 0x03,
     .colour = Colour::kRed,
     .explanation = AlarmCode::PilotResponse,
     .warningBits = 0x01},
    {IDC_PILOT_CYCLES_FLAG, Param::CycTravStatus, 0x40, Colour::kYellow, AlarmCode::PilotCycles},
    {IDC_PILOT_TRAVEL_FLAG, Param::CycTravStatus, 0x80, Colour::kYellow, AlarmCode::PilotTravel},
    {IDC_TEMPERATURE_LOW_FLAG, Param::MBoardStatus, 0x20, Colour::kYellow, AlarmCode::TemperatureLow},
    {IDC_TEMPERATURE_HIGH_FLAG, Param::MBoardStatus, 0x10, Colour::kYellow, AlarmCode::TemperatureHigh},
    {.id = IDC_PIEZO_LOW_FLAG,
     .status = Param::ILoopStatus,
     .bits = 0x30,
     .colour = Colour::kRed,
     .explanation = AlarmCode::PiezoLow,
     .warningBits = 0x10},
    {.id = IDC_PIEZO_HIGH_FLAG,
     .status = Param::ILoopStatus,
     .bits = 0x0C,
     .colour = Colour::kRed,
     .explanation = AlarmCode::PiezoWarning,
     .warningBits = 0x04},
    {IDC_MAIN_BOARD_FLAG, Param::MBoardStatus, 0x01, Colour::kRed, AlarmCode::MainBoardFailure},
    {IDC_SOFTWARE_FLAG, Param::MBoardStatus, 0x02, Colour::kYellow, AlarmCode::SoftwareError},
    {IDC_MEMORY_FLAG, Param::MBoardStatus, 0x04, Colour::kYellow, AlarmCode::MemoryError},
    {IDC_POSITION_SENSOR_FLAG, Param::FBackStatus, 0x02, Colour::kRed, AlarmCode::FeedbackArm},
    {IDC_FEEDBACK_LINKAGE_FLAG, Param::PosnStatus, 0x04, Colour::kRed, AlarmCode::FeedbackLinkage},
    {IDC_DRIVER_MODULE_FLAG, Param::ILoopStatus, 0x40, Colour::kRed, AlarmCode::DriverModule},
    {IDC_ADC_ABOVE_FLAG, Param::CalErrStatus1, 0x04, Colour::kRed, AlarmCode::PositionAboveRange},
    {IDC_ADC_BELOW_FLAG, Param::CalErrStatus1, 0x02, Colour::kRed, AlarmCode::PositionBelowRange},
};

// The item of a link, the key of its tip and the page it opens; the label text is the same for the
// whole table.
struct Link {
    int id;
    const wchar_t* tipKey;
    ViewId view;
};
constexpr Link kLinks[] = {
    {IDC_RESPONSE_LINK, L"IDC_ILABELXCONFIGRESPTIME", ViewId::PilotRelay},
    {IDC_CYCLES_LINK, L"IDC_ILABELXCONFIGRESPTIME", ViewId::PilotRelay},
    {IDC_TRAVEL_LINK, L"IDC_ILABELXCONFIGRESPTIME", ViewId::PilotRelay},
    {IDC_TEMPERATURE_LINK, L"IDC_ILABELXCONFIGTEMP_61X", ViewId::TemperatureHumidity},
    {IDC_PIEZO_LINK, L"IDC_ILABELXCONFIGPIEZO", ViewId::PiezoVoltage},
};

} // namespace

// ILoopStatus serves four rows of the table through separate bits, 0x03, 0x30, 0x0C and 0x40. A
// value of 0x11 sets the warning bits of the response and of the low piezo voltage and leaves the
// other two rows clear.
CHealth_Positioner_Main::CHealth_Positioner_Main(CGlobalSupport& support)
    : CFlagPage(support, IDD_HEALTH_POSITIONER, L"IDD_HEALTH_POSITIONER", kFlags)
{
}

void CHealth_Positioner_Main::OnInitDialog()
{
    CFlagPage::OnInitDialog();
    // The links work whatever the page is doing, also after a communication error.
    for (const Link& link : kLinks)
        CGlobalSupport::CreateLinkLabel(*this, link.id, L"IDC_BTN_CFG_SETTINGS", link.tipKey, link.view, true);
    ShowResetPicture(*this, IDC_CYCLES_RESET);
    ShowResetPicture(*this, IDC_TRAVEL_RESET);
    // The last argument is the step for ResetCounter to finish with, which makes the buttons
    // usable again.
    MapRequest(IDC_CYCLES_RESET, [this] { ResetCounter(*this, kPilotCyclesReset, [this] { EnableButtons(true); }); });
    MapRequest(IDC_TRAVEL_RESET, [this] { ResetCounter(*this, kPilotTravelReset, [this] { EnableButtons(true); }); });
}

void CHealth_Positioner_Main::EnableButtons(bool enable)
{
    // This override does not call the base class, so Apply and Retrieve, which get no handler
    // here, have to be listed along with the resets.
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_CYCLES_RESET, IDC_TRAVEL_RESET}, enable);
}

DeviceRequest CHealth_Positioner_Main::FirstRead() const
{
    // One request carries both the unit and the end-of-batch parameter.
    return ReadList({Param::TEMPERATURE_units, kEndOfBatch});
}

// The positioner chooses the unit, so its label stays empty until the unit has been read, as it stays offline.
void CHealth_Positioner_Main::OnFirstRead()
{
    Item(IDC_TEMPERATURE_UNIT).SetText(Support().GetEnumText(Param::TEMPERATURE_units));
}

void CHealth_Positioner_Main::Poll()
{
    // The readings wait for the flags: the lambda given to ReadFlags starts the second read, whose
    // reply goes to ShowValues.
    ReadFlags([this] {
        Next([this] {
            Send(ReadList({Param::PARAMETER_PilotResponseTime86, Param::PilotCycles, Param::PARAMETER_TemperatureUser,
                           Param::PARAMETER_PzVolts, Param::PARAMETER_PilotTravel}),
                 &CHealth_Positioner_Main::ShowValues);
        });
    });
}

// The temperature is shown in the unit that the positioner uses.
void CHealth_Positioner_Main::ShowValues()
{
    ShowNumber(IDC_RESPONSE, Support().GetDoubleValue(Param::PARAMETER_PilotResponseTime86), 1);
    // The count of cycles goes out as the parameter's own text, not through ShowNumber with one
    // decimal as the other readings do.
    Item(IDC_PILOT_CYCLES).SetText(Support().GetNumericText(Param::PilotCycles));
    ShowNumber(IDC_PILOT_TRAVEL, Support().GetDoubleValue(Param::PARAMETER_PilotTravel), 1);
    ShowNumber(IDC_TEMPERATURE, Support().GetDoubleValue(Param::PARAMETER_TemperatureUser), 1);
    ShowNumber(IDC_PIEZO, Support().GetDoubleValue(Param::PARAMETER_PzVolts), 1);
}
