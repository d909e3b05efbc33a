/*
 * Turns the model's values and the reported flags into a flat list of field names and texts for
 * the alarm report. Constant tables tie the report's fields to text keys, status bytes and bits,
 * and AlarmReportTexts walks them in turn: column heads, then a label and two marks for each flag,
 * then group headings, and last the measured values and settings. Nothing is requested from the
 * device here, so the model has to be up to date before the call. A field name that differs from
 * the report template's leaves its text without a place.
 */
#include "gui/pages/alarms/AlarmReportTexts.h"

#include "gui/pages/common/ReportFlag.h"

#include <algorithm>

namespace {

// The inner loop's warnings and alarms have a line each, although the page gives each pair one box.
constexpr ReportFlag kRows[] = {
    {L"ValveCyclesLbl", L"IDC_GB_VALCYC", L"ValveCyclesAct", L"ValveCyclesMsk", Param::CycTravStatus, 0x01},
    {L"ValveTravelLbl", L"IDC_GB_VALTRAV", L"ValveTravelAct", L"ValveTravelMsk", Param::CycTravStatus, 0x02},
    {L"PilotCyclesLimitLbl", L"IDC_GB_PILOTCYC", L"PilotCyclesLimitAct", L"PilotCyclesLimitMsk", Param::CycTravStatus,
     0x40},
    {L"PilotTravelLimitLbl", L"IDC_GB_PILOTTRAV", L"PilotTravelLimitAct", L"PilotTravelLimitMsk", Param::CycTravStatus,
     0x80},
    {L"PositionDeviationLbl", L"EDT_ALM_POS1", L"PositionDeviationAct", L"PositionDeviationMsk", Param::FBackStatus,
     0x01},
    {L"PosSensorFail", L"IDC_CHECKANNPOSSENFAILLBL", L"PosSensorFailAct", L"PosSensorFailMsk", Param::FBackStatus,
     0x02},
    {L"ClosedTooFar", L"IDC_CHECKANNCLSFARLBL", L"ClosedTooFarAct", L"ClosedTooFarMsk", Param::FBackStatus, 0x08},
    {L"OpenTooFar", L"IDC_CHECKANNOPNFARLBL", L"OpenTooFarAct", L"OpenTooFarMsk", Param::FBackStatus, 0x04},
    {L"PSTFailed", L"IDC_CHECKANNPSTFAILLBL", L"PSTFailedAct", L"PSTFailedMsk", Param::FBackStatus, 0x40},
    {L"PilotResponseALM", L"IDC_PILOTRESPALM", L"PilotResponseAct", L"PilotResponseMsk", Param::ILoopStatus, 0x02},
    {L"PilotResponseWRN", L"IDC_PILOTRESPWRN", L"PilotResponseWrnAct", L"PilotResponseWrnMsk", Param::ILoopStatus,
     0x01},
    {L"PiezoVoltsHighALM", L"IDC_PZOHIALM", L"PiezoVoltsHighAct", L"PiezoVoltsHighMsk", Param::ILoopStatus, 0x08},
    {L"PiezoVoltsHighWrn", L"IDC_PZOHIWRN", L"PiezoVoltsHighWrnAct", L"PiezoVoltsHighWrnMsk", Param::ILoopStatus, 0x04},
    {L"PiezoVoltsLowALM", L"IDC_PZOLOALM", L"PiezoVoltsLowAct", L"PiezoVoltsLowMsk", Param::ILoopStatus, 0x20},
    {L"PiezoVoltsLowWRN", L"IDC_PZOLOWRN", L"PiezoVoltsLowWrnAct", L"PiezoVoltsLowWrnMsk", Param::ILoopStatus, 0x10},
    {L"DriverModule", L"IDC_CHECKANNDRVRMOD", L"DriverModuleAct", L"DriverModuleMsk", Param::ILoopStatus, 0x40},
    {L"FactoryResetState", L"IDC_CHECKANNFACRESET", L"FactoryResetStateAct", L"FactoryResetStateMsk",
     Param::ModeStatus3, 0x01},
    {L"CalibrationInProg", L"IDC_CHECKANNCALPROGLBL", L"CalibrationInProgAct", L"CalibrationInProgMsk",
     Param::ModeStatus3, 0x02},
    {L"SignatureOrPST", L"IDC_CHECKANNPST", L"SignatureOrPSTAct", L"SignatureOrPSTMsk", Param::ModeStatus3, 0x04},
    {L"JogCmdMode", L"IDC_CHECKJOG", L"JogCmdModeAct", L"JogCmdModeMsk", Param::ModeStatus3, 0x08},
    {L"SoftStopHighAlert", L"IDC_CHECKANNSOFTHILBL", L"SoftStopHighAlertAct", L"SoftStopHighAlertMsk",
     Param::ModeStatus1, 0x08},
    {L"SoftStopLowAlert", L"IDC_CHECKANNSOFTLOLBL", L"SoftStopLowAlertAct", L"SoftStopLowAlertMsk", Param::ModeStatus1,
     0x10},
    {L"PsnHighLimitAlert", L"IDC_CHECKANNPOSNHI", L"PsnHighLimitAlertAct", L"PsnHighLimitAlertMsk", Param::PosnStatus,
     0x01},
    {L"PsnLowLimitAlert", L"IDC_CHECKANNPOSNLO", L"PsnLowLimitAlertAct", L"PsnLowLimitAlertMsk", Param::PosnStatus,
     0x02},
    {L"FBackLinkLbl", L"IDC_CHECKFBACKLINK", L"FBackLinkActive", L"FBackLinkMask", Param::PosnStatus, 0x04},
    {L"SupplyPressLowAlm", L"IDC_SUPPLOALM", L"SupplyPressLowAct", L"SupplyPressLowMsk", Param::ActuationStatus, 0x04},
    {L"MainBoardFail", L"IDC_CHECKANNMAINFAIL", L"MainBoardFailAct", L"MainBoardFailMsk", Param::MBoardStatus, 0x01},
    {L"SoftwareError", L"IDC_CHECKANNSOFTERR", L"SoftwareErrorAct", L"SoftwareErrorMsk", Param::MBoardStatus, 0x02},
    {L"MemoryError", L"IDC_CHECKANNMEMERR", L"MemoryErrorAct", L"MemoryErrorMsk", Param::MBoardStatus, 0x04},
    {L"TemperatureHigh", L"IDC_CHECKANNTEMPHI", L"TemperatureHighAct", L"TemperatureHighMsk", Param::MBoardStatus,
     0x10},
    {L"TemperatureLow", L"IDC_CHECKANNTEMPLO", L"TemperatureLowAct", L"TemperatureLowMsk", Param::MBoardStatus, 0x20},
    {L"ValveCantOpen", L"IDC_CHECKANNCANTOPENLBL", L"ValveCantOpenAct", L"ValveCantOpenMsk", Param::FricStatus, 0x40},
    {L"ValveCantShut", L"IDC_CHECKANNCANTSHUTLBL", L"ValveCantShutAct", L"ValveCantShutMsk", Param::FricStatus, 0x80},
};

// Ties a heading field of the report to the text key of its caption. The two are kept apart
// because they are not the same for every group.
struct Heading {
    const wchar_t* field;
    const wchar_t* captionKey; ///< of the page's group
};

// Five of the eight groups use one name for both field and key; the inner loop, mode and friction
// groups take their caption from a different key.
constexpr Heading kHeadings[] = {
    {L"IDC_GB_CYCTRAV", L"IDC_GB_CYCTRAV"},       {L"IDC_GB_FBACKSTAT", L"IDC_GB_FBACKSTAT"},
    {L"IDC_GB_ILOOPSTAT", L"BE_FLAG_ENABLE_6"},   {L"IDC_GB_MODESTAT", L"IDG_MODESTAT"},
    {L"IDC_GB_POSNSTAT", L"IDC_GB_POSNSTAT"},     {L"IDC_GB_ACTSTAT", L"IDC_GB_ACTSTAT"},
    {L"IDC_GB_MBOARDSTAT", L"IDC_GB_MBOARDSTAT"}, {L"IDC_GB_FRICSTAT", L"IDC_GB_VALSTABILITYSTAT"},
};

// One text and the two fields that receive it.
struct ColumnHeading {
    const wchar_t* key;
    const wchar_t* fields[2]; ///< the report has the table's head twice
};

// Four texts fill eight fields, as each goes into both copies of the table's head.
constexpr ColumnHeading kColumnHeadings[] = {
    {L"IDC_LBLACTIVE2", {L"ActiveLbl2", L"ActiveLbl7"}},
    {L"IDC_LBLMASKED2", {L"MaskLbl2", L"MaskLbl7"}},
    {L"DESCVALTITLE", {L"ValueLbl2", L"ValueLbl7"}},
    {L"THRESHOLDLBL", {L"SettingsLbl2", L"SettingsLbl7"}},
};

// Below this the positioner does not take the travel low alert seriously, and nor does the report.
constexpr double kLowestTravelAlert = -10;
// Appended to the figure as the model gives it, with no rescaling: a valve travel of 12 prints as
// "12 x 10e2 %".
constexpr const wchar_t* kHundredsOfPercent = L" x 10e2 %";
// Compared with the unit text from the model, so it has to match that text character for
// character; any other text selects the Fahrenheit limit.
constexpr const wchar_t* kCelsius = L"°C";
// One limit in two units: 80 * 9 / 5 + 32 = 176. The order matters, because the unit test in
// AlarmReportTexts yields the index 0 or 1.
constexpr const wchar_t* kHighestTemperature[] = {L"80", L"176"}; // in °C and in °F
// -40 * 9 / 5 + 32 is -40 again, so this limit needs no choice by unit.
constexpr const wchar_t* kLowestTemperature = L"-40";             // the same in both

// Keeps the format of the decimal values in one place, including the travel low alert, which is
// adjusted before it is formatted and so cannot go through the decimal lambda.
std::wstring OneDecimal(double value)
{
    return CGlobalSupport::FormatNumber(value, 1);
}

} // namespace

std::wstring HeadingText(std::wstring caption)
{
    // Removes the first ampersand and no more: "A && B" becomes "A & B", a caption without one
    // stays as it is, and a second doubled pair would remain doubled.
    if (const auto ampersand = caption.find(L'&'); ampersand != caption.npos)
        caption.erase(ampersand, 1);
    return caption;
}

std::vector<ReportField> AlarmReportTexts(const CGlobalSupport& support, const CReportedFlags& flags)
{
    // The two lambdas differ in how they read the model, as a double or as an unsigned 32-bit
    // integer, so the choice between them has to suit the parameter and not just the look of the
    // number.
    const auto decimal = [&](ParameterId id) { return OneDecimal(support.GetDoubleValue(id)); };
    const auto whole = [&](ParameterId id) { return std::to_wstring(support.GetUInt32Value(id)); };
    // This reading and the next three are fetched once because several fields share them; the high
    // and low rows then show the same figure.
    const std::wstring temperature = decimal(Param::PARAMETER_TemperatureUser);
    // Serves twice: printed beside the temperature, and compared with kCelsius to choose the upper
    // limit's text.
    const std::wstring unit = support.GetEnumText(Param::TEMPERATURE_units);
    const std::wstring piezo = decimal(Param::PARAMETER_PzVolts);
    const std::wstring response = decimal(Param::PARAMETER_PilotResponseTime86);

    std::vector<ReportField> fields;
    for (const auto& [key, columnFields] : kColumnHeadings) {
        for (const wchar_t* field : columnFields)
            fields.emplace_back(field, support.Text(key));
    }
    // Each row gives three fields. The temperature high row, for example, fills its label and then
    // asks for the masked and set marks of bit 0x10 in MBoardStatus.
    for (const ReportFlag& row : kRows) {
        fields.emplace_back(row.labelField, support.Text(row.labelKey));
        fields.emplace_back(row.maskField, flags.MaskedMark(row.status, row.bit));
        fields.emplace_back(row.activeField, flags.SetMark(row.status, row.bit));
    }
    // Group captions go through HeadingText because they are written for a dialog; the labels and
    // column heads above are used unchanged.
    for (const auto& [field, captionKey] : kHeadings)
        fields.emplace_back(field, HeadingText(support.Text(captionKey)));

    // Flags without a measured value or a setting have no entry here. The travel low alert is
    // raised to kLowestTravelAlert if it lies below: a stored -25 is printed as -10, while -5
    // stays -5. Each parameter read here must also be in the list that the page requests before
    // printing, or the report may show an old value.
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L"ValveCyclesValue", whole(Param::ValveCycles)},
        {L"ValveTravelValue", whole(Param::PARAMETER_ValveTravel) + kHundredsOfPercent},
        {L"PilotCyclesLimitValue", whole(Param::PilotCycles)},
        {L"PilotTravelLimitValue", decimal(Param::PARAMETER_PilotTravel) + kHundredsOfPercent},
        {L"PositionDeviationValue", decimal(Param::PARAMETER_DevPct)},
        {L"PilotResponseValue", response},
        {L"PilotResponseWrnValue", response},
        {L"PiezoVoltsHighValue", piezo},
        {L"PiezoVoltsHighWrnValue", piezo},
        {L"PiezoVoltsLowValue", piezo},
        {L"PiezoVoltsLowWrnValue", piezo},
        {L"TemperatureHighValue", temperature},
        {L"TemperatureLowValue", temperature},
        {L"TemperatureHighUnit", unit},
        {L"TemperatureLowUnit", unit},
        {L"ValveCyclesSet", whole(Param::VCHighStartLimit)},
        {L"ValveTravelSet", whole(Param::VTHighStartLimit)},
        {L"PilotCyclesLimitSet", whole(Param::PCHighStartLimit)},
        {L"PilotTravelLimitSet", decimal(Param::PTHighStartLimit)},
        {L"PositionDeviationSet", decimal(Param::POSA_Toll_Err_Band)},
        {L"PilotResponseSet", decimal(Param::PARAMETER_PRHighEndLimit)},
        {L"PilotResponseWrnSet", decimal(Param::PARAMETER_PRHighStartLimit)},
        {L"SoftStopHighAlertSet", decimal(Param::SLC_Limit_HighF)},
        {L"SoftStopLowAlertSet", decimal(Param::SLC_Limit_LowF)},
        {L"PsnHighLimitAlertSet", decimal(Param::POSA_Trvl_High_Alert)},
        {L"PsnLowLimitAlertSet",
         OneDecimal(std::max(support.GetDoubleValue(Param::POSA_Trvl_Low_Alert), kLowestTravelAlert))},
        {L"TemperatureHighSet", kHighestTemperature[unit == kCelsius ? 0 : 1]},
        {L"TemperatureLowSet", kLowestTemperature},
    };
    for (const auto& [field, text] : values)
        fields.emplace_back(field, text);
    return fields;
}
