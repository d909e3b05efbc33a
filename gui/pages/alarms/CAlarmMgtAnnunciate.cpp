#include "gui/pages/alarms/CAlarmMgtAnnunciate.h"

#include "gui/pages/alarms/CAlarmMgtAnnunciateIds.h"
#include "platform/widgets/CArrowLed.h"

namespace {

using namespace Colour;
constexpr LampShape kArrow = LampShape::Arrow;

// The tamper lock has no flag of its own in the status block: the local panel's setting stands for it.
constexpr std::uint8_t kAnyValue = 0xFF;

constexpr Flag kFlags[] = {
    {IDC_INITIALIZING, Param::StartUpStatus, 0x02, kGreen},
    {IDC_STROKE_CAL_REQUIRED, Param::StartUpStatus, 0x04, kRed},
    {.id = IDC_DIGITAL_COMMAND, .status = Param::ModeStatus1, .bits = 0x01, .colour = kGreen, .shape = kArrow},
    {.id = IDC_TIGHT_SHUTOFF, .status = Param::ModeStatus1, .bits = 0x02, .colour = kGreen, .shape = kArrow},
    {.id = IDC_STABILITY_LOCK, .status = Param::ModeStatus1, .bits = 0x04, .colour = kGreen, .shape = kArrow},
    {.id = IDC_SQUAWK, .status = Param::ModeStatus2, .bits = 0x20, .colour = kGreen, .shape = kArrow},
    {.id = IDC_TAMPER_LOCK,
     .status = Param::LocalPanel,
     .bits = kAnyValue,
     .colour = kGreen,
     .tipKey = L"20",
     .shape = kArrow},
    {.id = IDC_LCD_PRESENT, .status = Param::ElectronicConfigStatus, .bits = 0x08, .colour = kGreen, .shape = kArrow},
};

struct ReportRow {
    const wchar_t* captionField;
    const wchar_t* captionKey;
    const wchar_t* activeField;
    const wchar_t* maskField; ///< none for a flag that cannot be masked
    ParameterId status;
    std::uint8_t bits;
};

// The template's field names are what they are, also where they name another flag.
constexpr ReportRow kReportRows[] = {
    {L"Initializing", L"IDC_CHECKMGTINIT", L"IDC_ILED_STARTINIT", L"IDC_CHECKMGTINIT", Param::StartUpStatus, 0x02},
    {L"StrokeCalReqired", L"IDC_CHECKMGTSTRKREQ", L"ValveTravelAct", L"IDC_CHECKMGTSTRKREQ", Param::StartUpStatus,
     0x04},
    {L"PositionDeviation", L"IDC_CHECKMGTDIGCMD", L"IDC_ILED_MODEDIGMCD", L"IDC_CHECKMGTDIGCMD", Param::ModeStatus1,
     0x01},
    {L"TightShutOffMode", L"IDC_CHECKMGTTIGHTSHUT", L"IDC_ILED_MODETIGHTSO", L"IDC_CHECKMGTTIGHTSHUT",
     Param::ModeStatus1, 0x02},
    {L"PressureCtrlLock", L"IDC_LBLVALSTABILITYLOCK", L"IDC_ILED_MODEPRESSCTRL", L"IDC_CHECKMGTPRESSCTRL",
     Param::ModeStatus1, 0x04},
    {L"LocalInterfaceEnabled", L"IDC_STATIC_TAMPER_LOCK_GRP", L"IDC_ILED_MODELOCOFF", nullptr, Param::LocalPanel,
     kAnyValue},
    {L"SquawkMode", L"IDC_CHECKMGTSQWK", L"IDC_ILED_MODESQWK", L"IDC_CHECKMGTSQWK", Param::ModeStatus2, 0x20},
    {L"LCDPresent", L"IDC_CHECKMGTLCD", L"IDC_ILED_ELELCD", L"IDC_CHECKMGTLCD", Param::ElectronicConfigStatus, 0x08},
};

constexpr std::pair<const wchar_t*, const wchar_t*> kReportHeadings[] = {
    {L"IDC_STATICHEALTHY", L"IDC_LBLACTIVE2"}, {L"MaskLbl2", L"IDC_LBLMASKED2"},    {L"IDG_STARTSTAT", L"IDG_STARTUP"},
    {L"IDC_GB_FBACKSTAT", L"IDG_MODESTAT"},    {L"IDC_GB_POSNSTAT", L"IDG_ECSTAT"},
};

constexpr ReportTemplate kReport = {L"AlarmMGMTReport2.xml", L"AlarmMgtRept", L"ALARMALERTTITLE"};

} // namespace

CAlarmMgtAnnunciate::CAlarmMgtAnnunciate(CGlobalSupport& support)
    : CMaskedFlagPage(support, IDD_ALARM_MANAGEMENT, L"IDD_ALARM_MGMT_ANNUNCIATE", kFlags, kReport)
{
}

void CAlarmMgtAnnunciate::OnInitDialog()
{
    CMaskedFlagPage::OnInitDialog();
    CGlobalSupport::CreateLedArrow(*this, IDC_LEGEND_ACTIVE).SetColour(kGreen);
}

void CAlarmMgtAnnunciate::PostBesideStatus()
{
    Post(ReadList({Param::LocalPanel}));
}

// What the positioner last reported, not what the lamps' colours or the boxes suggest: a state flag that is set is
// active whatever its colour, and a box that was never applied masks nothing.
void CAlarmMgtAnnunciate::FillReportDetail(widgets::CReport& report) const
{
    for (const ReportRow& row : kReportRows) {
        if (row.maskField)
            report.SetText(row.maskField, Reported().MaskedMark(row.status, row.bits));
    }
    for (const auto& [field, key] : kReportHeadings)
        report.SetText(field, Text(key));
    for (const ReportRow& row : kReportRows)
        report.SetText(row.captionField, Text(row.captionKey));
    for (const ReportRow& row : kReportRows)
        report.SetText(row.activeField, Reported().SetMark(row.status, row.bits));
}
