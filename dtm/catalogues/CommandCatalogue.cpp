/*
 * Describes the device's HART commands as constant tables. Each row joins a number and a direction
 * with the key parameters by which the command is chosen, the layouts of request and response, and
 * the response codes. Layouts are lists of fields, where a field is one parameter, a run of
 * parameters or a fixed byte. Rows hands the table to the initializer, and Find gets a single row
 * by its number. Items are known by their position alone, so a change in a layout moves everything
 * behind it.
 */
#include "dtm/catalogues/CommandCatalogue.h"

#include "dtm/catalogues/ResponseCodeSets.h"

#include <algorithm>

namespace {

using namespace ResponseCodes;
using Codes = std::span<const ResponseCodeRow>;

/// Every parameter from the first to the last, in the order of their identifiers.
constexpr CommandField Run(ParameterId first, ParameterId last)
{
    // Both ends are included. An identifier later declared between them would join the layout and
    // shift what follows, so the order of the identifiers is part of the wire format.
    return {first, last};
}

// The empty braces are the request: a plain read sends no items. A single parameter passed as keys
// converts to a field of one.
constexpr CommandRow Read(unsigned number, CommandField keys, CommandLayout response, Codes codes)
{
    return {number, CommandDirection::Read, keys, {}, response, codes};
}

/// A read whose request says what is wanted.
constexpr CommandRow Query(unsigned number, CommandField keys, CommandLayout request, CommandLayout response,
                           Codes codes)
{
    // The direction stays Read although the request carries items, so the command is registered
    // for reading its keys.
    return {number, CommandDirection::Read, keys, request, response, codes};
}

// The general form, for a write whose answer differs from what was sent. Command 133 sends the
// five items of kControlSettings and gets back the fifteen of kControl.
constexpr CommandRow Write(unsigned number, CommandField keys, CommandLayout request, CommandLayout response,
                           Codes codes)
{
    return {number, CommandDirection::Write, keys, request, response, codes};
}

/// A write that is answered with its own items.
constexpr CommandRow Write(unsigned number, CommandField keys, CommandLayout echoed, Codes codes)
{
    // Four arguments choose this form, five the one above. One layout serves both ways, so request
    // and answer cannot drift apart.
    return Write(number, keys, echoed, echoed, codes);
}

// A layout of one parameter, made on demand for each identifier, so that commands with a single
// item need no table of their own.
template <ParameterId id>
constexpr CommandField kOnly[] = {id};

// 254 in decimal. It opens the answers to commands 0 and 11 as a fixed byte, so no parameter
// receives it.
constexpr CommandField kExpansionCode = CommandField::Byte(0xFE);
// Holds a place on the wire: without it, ESN in kModelAndSerial would be read one byte too early.
constexpr CommandField kUnusedByte = CommandField::Byte(0);

// The layouts, in wire order. Every item is as wide as its parameter's value, and there are no gaps.
// clang-format off

// Universal commands
constexpr CommandField kIdentity[] = {kExpansionCode, Run(Param::manufacturer_id, Param::device_id)};
// The unit comes before the value. command_unit also stands in the answers to 14 and 15, so three
// commands share the same parameter.
constexpr CommandField kPrimaryVariable[] = {Param::command_unit, Param::position_percent_range};
// The first item also opens the answer to 3, but as a key it belongs to command 2.
constexpr CommandField kLoopCurrent[] = {Param::PARAMETER_Loop_Current, Param::PARAMETER_command_perc};
// After the current comes a run, so the units and values of the dynamic variables must be declared
// in wire order.
constexpr CommandField kDynamicVariables[] = {Param::PARAMETER_Loop_Current, Run(Param::pv_unit, Param::qv_value)};
// These four parameters are shared: they are the request of 9 and 33, the items that 107 writes,
// and part of the burst settings that 105 reads. A selection made for one purpose therefore holds
// for the others.
constexpr CommandField kSlotCodes[] = {
    Param::DevVarSlot00, Param::DevVarSlot01, Param::DevVarSlot02, Param::DevVarSlot03,
};
// One status item, then five items for each of four slots, 21 in all: code, class, unit, value and
// status. The answer repeats the slot codes that the request sent.
constexpr CommandField kSlotsWithStatus[] = {
    Param::ExtendedStatus, Param::DevVarSlot00, Param::Slot0Class, Param::Slot0Unit, Param::Slot0Value,
    Param::Slot0Status, Param::DevVarSlot01, Param::Slot1Class, Param::Slot1Unit, Param::Slot1Value, Param::Slot1Status,
    Param::DevVarSlot02, Param::Slot2Class, Param::Slot2Unit, Param::Slot2Value, Param::Slot2Status,
    Param::DevVarSlot03, Param::Slot3Class, Param::Slot3Unit, Param::Slot3Value, Param::Slot3Status,
};
// Begins like kIdentity, but its last item is TagDeviceID. The identifier found through a tag is
// thus kept apart from device_id, which command 0 reads.
constexpr CommandField kIdentityByTag[] = {
    kExpansionCode, Run(Param::manufacturer_id, Param::device_flags), Param::TagDeviceID,
};
// Command 18 writes all three under the key tag, so a changed tag takes the descriptor and the
// date along. Both must hold current values by then, or old ones are written with it.
constexpr CommandField kTagDescriptorDate[] = {Param::tag, Param::descriptor, Param::date};
// One unit stands ahead of the three values. Command 14 reads this layout, and no command writes
// it.
constexpr CommandField kTransducer[] = {
    Param::sensor_serial_number, Param::command_unit, Param::position_upper_limit, Param::position_lower_limit,
    Param::position_minimum_span,
};
// Read as a block through analog_alarm_code; no command writes this layout.
constexpr CommandField kOutputRange[] = {
    Param::analog_alarm_code, Param::position_transfer_function, Param::command_unit, Param::position_upper_value,
    Param::position_lower_value, Param::position_damping_value, Param::write_protect, Param::private_label_distributor,
};

// Common-practice commands
constexpr CommandField kSlots[] = {
    Param::DevVarSlot00, Param::Slot0Unit, Param::Slot0Value, Param::DevVarSlot01, Param::Slot1Unit, Param::Slot1Value,
    Param::DevVarSlot02, Param::Slot2Unit, Param::Slot2Value, Param::DevVarSlot03, Param::Slot3Unit,
    Param::Cmd33Slot3Value,
};
// Status 0 through 13 come together in the answer to 48, whose key is the first of them.
constexpr CommandField kAdditionalStatus[] = {Run(Param::xmtr_specific_status_0, Param::xmtr_specific_status_13)};
// Serves both 50 and 51. A write therefore sends all four assignments, even when just one has
// changed.
constexpr CommandField kVariableAssignments[] = {
    Param::PriVarSlot0, Param::PriVarSlot1, Param::PriVarSlot2, Param::PriVarSlot3,
};
// Read in one piece by 105 but written in three: 109 sends the control code, 108 the command
// number and 107 the slot codes.
constexpr CommandField kBurstMode[] = {
    Param::burst_mode_control_code, Param::BurstModeCmdNum, Param::DevVarSlot00, Param::DevVarSlot01,
    Param::DevVarSlot02, Param::DevVarSlot03,
};

// Identity, control and the valve
constexpr CommandField kFirmware[] = {
    Param::manufacturer_id, Param::device_type, Param::EC_Major, Param::EC_Minor, Param::ESR,
};
// Sixteen items, which answer the read 130 as well as the write 131.
constexpr CommandField kTuning[] = {
    Param::PGainMaxOpn, Param::PGainMaxCls, Param::PGainMultOpn, Param::PGainMultCls, Param::IGainOpn, Param::IGainCls,
    Param::DGainBasicOpn, Param::DGainBasicCls, Param::DTermDepthOpn, Param::DTermDepthCls, Param::MinOpenTime,
    Param::MinCloseTime, Param::PARAMETER_IL_OffsetF, Param::PARAMETER_Open_LimitF, Param::PARAMETER_Close_LimitF,
    Param::RotarySwSaved,
};
// Ends at PARAMETER_Close_LimitF, the last item but one of kTuning; RotarySwSaved behind it is
// there only in the answer. The run follows the identifiers and not the list above, so both need
// attention when a tuning item is added.
constexpr CommandField kTuningSettings[] = {Run(Param::PGainMaxOpn, Param::PARAMETER_Close_LimitF)};
// Mixes settings with live values such as position_percent_range. As it also answers 133, a write
// brings those values up to date too.
constexpr CommandField kControl[] = {
    Param::ControlEnable, Param::PARAMETER_command_perc, Param::PARAMETER_CmdPctDigital, Param::PARAMETER_CmdPctOOS,
    Param::PARAMETER_CmdPct, Param::PARAMETER_CmdPctTarget, Param::position_percent_range, Param::PARAMETER_DevPct,
    Param::PARAMETER_PressureControlWindow, Param::PressureControlGain, Param::PressureControlMult,
    Param::ControlLocked, Param::IsTightShutoff, Param::CharacterizationCurveSelect, Param::PriorityBit,
};
// The five items of kControl that 133 sends. The items that stand between them in the answer are
// left out without a gap.
constexpr CommandField kControlSettings[] = {
    Param::ControlEnable, Param::PARAMETER_CmdPctDigital, Param::PARAMETER_PressureControlWindow,
    Param::PressureControlGain, Param::CharacterizationCurveSelect,
};
// Points 0 to 20 are transferred as a whole, so CurveCstY_0 serves as the key for the entire curve
// in both directions.
constexpr CommandField kCurveY[] = {Run(Param::CurveCstY_0, Param::CurveCstY_20)};
// The key of 136 is ESN, the last item, and not the model at the front.
constexpr CommandField kModelAndSerial[] = {Param::TrnModelId, kUnusedByte, Param::ESN};
// The full answer, which only 138 gives. PilotRelayType stands between LcdOrientation and the card
// identifiers.
constexpr CommandField kHardware[] = {
    Run(Param::DipSwSaved_AirAction, Param::DipSwSaved_Spare), Param::LcdOrientation, Param::PilotRelayType,
    Param::AuxCardId1, Param::AuxCardId2, Param::MfcType1, Param::MfcType2, Param::Status_PressBoardPresent,
    Param::Status_LcdPresent,
};
// Sent by 139. The relay type, the card identifiers and the two presence items of kHardware are
// reported but not sent.
constexpr CommandField kHardwareSettings[] = {
    Run(Param::DipSwSaved_AirAction, Param::DipSwSaved_Spare), Param::LcdOrientation, Param::MfcType1, Param::MfcType2,
};
// The answer to 139 lacks PilotRelayType. With kHardware in its place, everything behind
// LcdOrientation would be read from the wrong position, and PilotRelayType would take a value that
// is not its own.
constexpr CommandField kHardwareWithoutRelay[] = {
    Run(Param::DipSwSaved_AirAction, Param::DipSwSaved_Spare), Param::LcdOrientation, Param::AuxCardId1,
    Param::AuxCardId2, Param::MfcType1, Param::MfcType2, Param::Status_PressBoardPresent, Param::Status_LcdPresent,
};
// Longer than the write layout by its last two items, BonnetType and PressureBalance, which only
// 140 brings.
constexpr CommandField kValve[] = {
    Param::ValveFailDirection, Param::ValveFlowDirection, Param::VALVE_Body_Mat, Param::VALVE_Body_Size,
    Param::VALVE_End_Con, Param::ValveType, Run(Param::VALVE_Leak_Class, Param::VALVE_Stem_Diam), Param::StrokeLength,
    Param::Valve_Rated_Travel, Param::Valve_Inlet_Press, Param::Valve_Outlet_Press, Param::BonnetType,
    Param::PressureBalance,
};
// Sent by 141 and echoed in the same form. StrokeLength is also among the items of 157, so two
// commands write it.
constexpr CommandField kValveSettings[] = {
    Param::ValveFailDirection, Param::ValveFlowDirection, Param::VALVE_Body_Mat, Param::VALVE_Body_Size,
    Param::VALVE_End_Con, Param::ValveType, Run(Param::VALVE_Leak_Class, Param::VALVE_Stem_Diam), Param::StrokeLength,
    Param::Valve_Rated_Travel, Param::Valve_Inlet_Press, Param::Valve_Outlet_Press,
};
// Read by 142 and written by 143 as one block, so changing one unit sends all six.
// TEMPERATURE_units comes in with 168 as well.
constexpr CommandField kUnits[] = {
    Param::PARAMETER_TRAVEL_units, Param::UNITS_Press, Param::HartForceUnits, Param::TEMPERATURE_units,
    Param::HartFlowUnits, Param::AreaUnits,
};

// Health
constexpr CommandField kPressures[] = {
    Param::PS_Supply, Param::PDUser, Run(Param::PS_PortA, Param::PARAMETER_PSLowPctYellow), Param::HumidityHz,
    Param::PARAMETER_HumidityPct,
};
// The key of 145 is PSHighStartLimit, the second item. The answer is kPressures, so the measured
// pressures are refreshed along with the limits.
constexpr CommandField kPressureLimits[] = {
    Param::SupplyPressureRefUser, Param::PSHighStartLimit, Param::PSLowStartLimit, Param::PSLowEndLimit,
};
// A value, its two limits and a percentage, in answer to both 146 and 147. The ratio and pilot
// response blocks are arranged the same way.
constexpr CommandField kLeak[] = {
    Param::PneumaticLeakUser, Param::LKHighStartLimit, Param::LKHighEndLimit, Param::PARAMETER_LKHighPctYellow,
};
// The two middle items of kLeak. The value and the percentage are not sent back to the device.
constexpr CommandField kLeakLimits[] = {Param::LKHighStartLimit, Param::LKHighEndLimit};
// Two runs, since a single one from FrictionUser to PARAMETER_ForceDnLbf would also take in any
// identifiers that lie between them.
constexpr CommandField kFriction[] = {
    Run(Param::FrictionUser, Param::PARAMETER_FRLowPctYellow),
    Run(Param::PARAMETER_ForceUp15Lbf, Param::PARAMETER_ForceDnLbf),
};
// The four limits and the two spring items go out together in 149, whose key is FRHighStartLimit.
constexpr CommandField kFrictionSettings[] = {
    Param::FRHighStartLimit, Param::FRHighEndLimit, Param::FRLowStartLimit, Param::FRLowEndLimit,
    Param::PARAMETER_SpringRateLbf, Param::PARAMETER_SpringPreloadLbf,
};
// Command 152 is found through the ratio, 153 through PARAMETER_ARHighStartLimit: reading and
// writing this block have different keys.
constexpr CommandField kActuationRatio[] = {
    Param::PARAMETER_ActuationRatio, Param::PARAMETER_ARHighStartLimit, Param::PARAMETER_ARHighEndLimit,
    Param::PARAMETER_ARHighPctYellow,
};
// Only these two are sent; the answer to 153 brings the whole of kActuationRatio.
constexpr CommandField kActuationRatioLimits[] = {Param::PARAMETER_ARHighStartLimit, Param::PARAMETER_ARHighEndLimit};
constexpr CommandField kPilotResponse[] = {
    Param::PARAMETER_PilotResponseTime86, Param::PARAMETER_PRHighStartLimit, Param::PARAMETER_PRHighEndLimit,
    Param::PARAMETER_PRHighPctYellow,
};
// Sent by 155, which has the first of the two as its key and is answered with kPilotResponse.
constexpr CommandField kPilotResponseLimits[] = {Param::PARAMETER_PRHighStartLimit, Param::PARAMETER_PRHighEndLimit};
// Fourteen items: five on travel, five on cycles, then the stroke length, the two deadbands and
// VTVCReset.
constexpr CommandField kValveWear[] = {
    Param::PARAMETER_ValveTravel, Param::VTHighStartLimit, Param::VTHighEndLimit, Param::PARAMETER_VTHighPctYellow,
    Param::PARAMETER_VTCnterRateMonitor, Param::ValveCycles, Param::VCHighStartLimit, Param::VCHighEndLimit,
    Param::PARAMETER_VCHighPctYellow, Param::PARAMETER_VCCnterRateMonitor, Param::StrokeLength,
    Param::PARAMETER_TravelDeadband, Param::PARAMETER_CycleDeadband, Param::VTVCReset,
};
// Eight of the fourteen items. Travel and cycles themselves are not sent, but whatever VTVCReset
// holds goes out with each change of a limit.
constexpr CommandField kValveWearSettings[] = {
    Param::VTHighStartLimit, Param::VTHighEndLimit, Param::VCHighStartLimit, Param::VCHighEndLimit, Param::StrokeLength,
    Param::PARAMETER_TravelDeadband, Param::PARAMETER_CycleDeadband, Param::VTVCReset,
};
// One run here, where kValveWear lists its items singly, so this block depends on the order of the
// identifiers.
constexpr CommandField kActuatorWear[] = {Run(Param::PARAMETER_ActuatorTravel, Param::ATACReset)};
// Four limits and ATACReset, which 159 sends along with them each time.
constexpr CommandField kActuatorWearSettings[] = {
    Param::ATHighStartLimit, Param::ATHighEndLimit, Param::ACHighStartLimit, Param::ACHighEndLimit, Param::ATACReset,
};
// Command 160 uses this same run as its keys, so each parameter of the block leads to it. The
// reads of the other wear blocks have a single key.
constexpr CommandField kBellowsWear[] = {Run(Param::PARAMETER_BellowsTravel, Param::BTBCReset)};
// Four limits, then BTBCReset; the write 161 is found only through the first of them.
constexpr CommandField kBellowsWearSettings[] = {
    Param::BTHighStartLimit, Param::BTHighEndLimit, Param::BCHighStartLimit, Param::BCHighEndLimit, Param::BTBCReset,
};
// Arranged like kValveWear without the stroke length and the deadbands: five items on travel, five
// on cycles, then PTPCReset.
constexpr CommandField kPilotWear[] = {
    Param::PARAMETER_PilotTravel, Param::PTHighStartLimit, Param::PTHighEndLimit, Param::PARAMETER_PTHighPctYellow,
    Param::PARAMETER_PTCnterRateMonitor, Param::PilotCycles, Param::PCHighStartLimit, Param::PCHighEndLimit,
    Param::PARAMETER_PCHighPctYellow, Param::PARAMETER_PCCnterRateMonitor, Param::PTPCReset,
};
// Takes the limits of both groups and PTPCReset from kPilotWear; the answer to 163 is the full
// block.
constexpr CommandField kPilotWearSettings[] = {
    Param::PTHighStartLimit, Param::PTHighEndLimit, Param::PCHighStartLimit, Param::PCHighEndLimit, Param::PTPCReset,
};
constexpr CommandField kOscillation[] = {Run(Param::PARAMETER_CmdFrequency, Param::PARAMETER_PAHighPctYellow)};
// Four pairs of limits, each with the start before the end. Writing one pair sends the other three
// too.
constexpr CommandField kOscillationLimits[] = {
    Param::PARAMETER_CFHighStartLimit, Param::PARAMETER_CFHighEndLimit, Param::PARAMETER_CAHighStartLimit,
    Param::PARAMETER_CAHighEndLimit, Param::PARAMETER_PFHighStartLimit, Param::PARAMETER_PFHighEndLimit,
    Param::PARAMETER_PAHighStartLimit, Param::PARAMETER_PAHighEndLimit,
};
// The unit is placed before the run that starts with the temperature, and is the same parameter
// that 143 writes.
constexpr CommandField kTemperatureAndHours[] = {
    Param::TEMPERATURE_units, Run(Param::PARAMETER_TemperatureUser, Param::PARAMETER_PowerHours),
};
// Four percentages that 170 reads; no command writes this layout.
constexpr CommandField kHealth[] = {
    Param::PARAMETER_ValveHealthPct, Param::PARAMETER_ActuatorHealthPct, Param::PARAMETER_PositionerHealthPct,
    Param::PARAMETER_ControlHealthPct,
};
// Nine items, read by 172 and echoed by 173. POSA_Trvl_High_Alert is the key in both directions.
constexpr CommandField kPositionLimits[] = {
    Param::POSA_Trvl_High_Alert, Param::POSA_Trvl_Low_Alert, Param::POSA_Toll_Err_Band, Param::POSA_Dev_Time_Frm,
    Param::SLC_Limit_HighF, Param::SLC_Limit_LowF, Param::PARAMETER_TightShutoffUpr, Param::PARAMETER_TightShutoffLwr,
    Param::PARAMETER_TightShutoffHysteresis,
};

// Status, settings and calibration
constexpr CommandField kStatus[] = {Run(Param::StartUpStatus, Param::RawStatus31)};
// The same four items also stand in kSignature, so 175 and 212 fill the same parameters. The key
// of 175 is the last one, PST_RESULT.
constexpr CommandField kPartialStrokeResult[] = {
    Param::PARAMETER_TimeToBreakaway, Param::PARAMETER_ForceAtBreakawayLbf, Param::PARAMETER_TimeToTarget,
    Param::PST_RESULT,
};
// The masks travel together. To change one of them, the others must already hold the device's
// values, or 177 overwrites them.
constexpr CommandField kStatusMasks[] = {Run(Param::StartUpMask, Param::StatusMask31)};
// Command 179 sends both items, so a change of the panel setting takes the pin code along.
constexpr CommandField kLocalInterface[] = {Param::LocalPanel, Param::LocalInterfacePinCode};
// Read under PARAMETER_CstRampRate but written under CstConfig, so the upload and the download
// list name different parameters for this block.
constexpr CommandField kContinuousStroke[] = {
    Param::PARAMETER_CstRampRate, Param::PARAMETER_CstMaxAmplitude, Param::PARAMETER_CstInterval, Param::CstFailureCnt,
    Param::CstConfig,
};
// CstFailureCnt is left out here: it comes back in the answers to 180 and 181 but is not sent.
constexpr CommandField kContinuousStrokeSettings[] = {
    Param::PARAMETER_CstRampRate, Param::PARAMETER_CstMaxAmplitude, Param::PARAMETER_CstInterval, Param::CstConfig,
};
// Seconds first, year last. Command 183 writes all six at once, so the clock cannot end up with
// parts of two different times.
constexpr CommandField kClock[] = {
    Param::CurrentDateTimeSec, Param::CurrentDateTimeMin, Param::CurrentDateTimeHr, Param::CurrentDateTimeDay,
    Param::CurrentDateTimeMon, Param::CurrentDateTimeYr,
};
// Command 184 sends the index and gets it back in front of the text, so the answer tells which
// record it belongs to. Command 187 writes the same pair.
constexpr CommandField kCalibrationRecord[] = {Param::CalDateIndex, Param::CalDateTimeOpStr};
// Uses the same index as kCalibrationRecord, so CalDateIndex must be set to the wanted record
// before 185 writes the initials.
constexpr CommandField kCalibrationOperator[] = {Param::CalDateIndex, Param::CalOperatorInitials};
constexpr CommandField kPiezo[] = {Run(Param::PARAMETER_PzCmd1Avg, Param::PARAMETER_PVLowPctYellow)};
// Points 00 to 99 go in one command in either direction, with the first point as the key.
constexpr CommandField kCurveX[] = {Run(Param::CurveCstX_00, Param::CurveCstX_99)};
constexpr CommandField kTrainingCounters[] = {Run(Param::ValveCyclesTrainStart, Param::PilotTravelTrainStop)};
// Of these six items 193 writes only CmdConfig and is answered with just that one, so the other
// five are refreshed by 192 alone.
constexpr CommandField kAnalogInput[] = {
    Param::CmdConfig, Param::CmdAdc12Cnt4mA, Param::CmdAdc12Cnt0Pct, Param::CmdAdc12Cnt100Pct, Param::CmdAdc12CntRange,
    Param::CmdAdc12,
};
// The whole run, which answers 194 as well as 195.
constexpr CommandField kCard1[] = {Run(Param::MfcOOS1, Param::PARAMETER_MfcDiCmdPct1)};
// Takes two single items and the tail of the run in kCard1. Identifiers declared in between come
// back in the answer but are not sent.
constexpr CommandField kCard1Settings[] = {
    Param::MfcOOS1, Param::MfcDac121, Run(Param::MfcAoDac12Cnt4mA1, Param::PARAMETER_MfcDiCmdPct1),
};
constexpr CommandField kCard2[] = {Run(Param::MfcOOS2, Param::PARAMETER_MfcDiCmdPct2)};
// The same selection as in kCard1Settings, from the parameters that end in 2; sent by 197 and
// answered with kCard2.
constexpr CommandField kCard2Settings[] = {
    Param::MfcOOS2, Param::MfcDac122, Run(Param::MfcAoDac12Cnt4mA2, Param::PARAMETER_MfcDiCmdPct2),
};

// Training and histograms
constexpr CommandField kTraining[] = {Run(Param::PARAMETER_TrainingPeriod, Param::TrainingStopYr)};
// Just these two are sent by 203, and the answer brings the full run. The keys of 203 are a run as
// well, so each parameter from the first item to the second leads to it.
constexpr CommandField kTrainingSettings[] = {Param::PARAMETER_TrainingPeriod, Param::TrainingConfig};
// Entries 0 to 15. TrainingHistogramReadNumber is not part of the answer and travels separately,
// in 205.
constexpr CommandField kTrainingHistogram[] = {Run(Param::TrainingHistogramTable0, Param::TrainingHistogramTable15)};
// Command 207 sends only HistogramConfig but gets HistogramCnt back in front of it.
constexpr CommandField kHistogramState[] = {Param::HistogramCnt, Param::HistogramConfig};
// Here too the read number is not among the items; 209 writes it.
constexpr CommandField kHistogram[] = {Run(Param::HistogramTable0, Param::HistogramTable15)};

// Signatures and partial stroke tests
constexpr CommandField kSignature[] = {
    Run(Param::SignatureNumber, Param::SigDateTimeStampYr), Param::PARAMETER_TimeToBreakaway,
    Param::PARAMETER_ForceAtBreakawayLbf, Param::PARAMETER_TimeToTarget, Param::PST_RESULT,
    Param::PARAMETER_PST_TimeLimit, Param::SignatureConfig,
};
// Six items, closed by SignatureConfig, which is the key for both 212 and 213.
constexpr CommandField kSignatureSettings[] = {
    Param::PARAMETER_StartPosition, Param::PARAMETER_StopPosition, Param::PARAMETER_HoldTime, Param::PARAMETER_RampTime,
    Param::PARAMETER_PST_TimeLimit, Param::SignatureConfig,
};
// The read index closes the block: 215 writes it, and each answer to 214 repeats it with the data.
constexpr CommandField kSignatureData[] = {Run(Param::SIGCMD, Param::SignatureReadIndex)};
// Ends with a data item and not with a read index: 218 brings the whole run in one answer.
constexpr CommandField kPowerSignatureData[] = {
    Run(Param::IntPwrSignaturePilotPsnPct_0, Param::IntPwrSignaturePzVolts_12),
};
// PstHistDataReadIndex comes last and returns with the results that 220 reads; 221 writes it.
constexpr CommandField kPartialStrokeHistory[] = {Run(Param::PstHistResult_0, Param::PstHistDataReadIndex)};
// One layout for 222 and 223, so each write replaces the complete schedule.
constexpr CommandField kPartialStrokeSchedule[] = {Run(Param::PstSchedHr, Param::PstScheduleConfig)};

// Captures, logs and histories
constexpr CommandField kEventCapture[] = {Run(Param::EventCaptureNumber, Param::CurrentEventCaptureStampYr)};
// Sent by 225, whose key EventCaptureConfig is the last item. The answer is not an echo but
// kEventCapture, the same layout that 224 reads.
constexpr CommandField kEventCaptureSettings[] = {Run(Param::Condition1VarNum1, Param::EventCaptureConfig)};
// The buffer is followed by its own read index, which 229 writes.
constexpr CommandField kFineCapture[] = {Run(Param::EventCaptureFineBuffer_0, Param::EventCaptureFineReadIndex)};
// The coarse buffer has a separate index, written by 231, so the positions in the two buffers are
// kept apart.
constexpr CommandField kCoarseCapture[] = {Run(Param::EventCaptureCoarseBuffer_0, Param::EventCaptureCoarseReadIndex)};
// Read by 232 and written by 233; the key is DataLogConfig, the second item.
constexpr CommandField kDataLogSettings[] = {Param::PARAMETER_DataLogSamplePeriod, Param::DataLogConfig};
constexpr CommandField kDataLog[] = {Run(Param::DataLogData_0, Param::DataLogReadIndex)};
// Eight entries per answer, 0 to 3 and 4 to 7. Two runs keep the layout right even where other
// identifiers are declared between the two groups.
constexpr CommandField kEventHistory[] = {
    Run(Param::EvtHistStatus_0, Param::EvtHistTimeStampYr_3), Run(Param::EvtHistStatus_4, Param::EvtHistTimeStampYr_7),
    Param::EventHistoryReadIndex,
};
constexpr CommandField kCalibrationHistory[] = {
    Run(Param::CalHistStatus_0, Param::CalHistTimeStampYr_3), Run(Param::CalHistStatus_4, Param::CalHistTimeStampYr_7),
    Param::CalibrationHistoryReadIndex,
};
constexpr CommandField kErrorHistory[] = {
    Run(Param::ErrHistStatus_0, Param::ErrHistTimeStampYr_3), Run(Param::ErrHistStatus_4, Param::ErrHistTimeStampYr_7),
    Param::ErrorHistoryReadIndex,
};
// Values 0 to 31 in two runs of sixteen, then the index that 247 writes.
constexpr CommandField kTrend[] = {
    Run(Param::TrendData_0, Param::TrendData_15), Run(Param::TrendData_16, Param::TrendData_31), Param::TrendReadIndex,
};

// One row per command, in ascending order, which the assertion behind the table checks at compile
// time. A key may serve one read and one write, since the direction is registered with it:
// ControlEnable leads to 132 for reading and to 133 for writing. An item that several layouts
// contain need not be a key of each: command_unit is in the answers to 1, 14 and 15 and is a key
// of none of them. When a key changes here, the upload and download lists that name it must
// follow.
constexpr CommandRow kCommands[] = {
    // Universal commands
    Read(0, Param::manufacturer_id, kIdentity, kFixedRead),
    Read(1, Param::position_percent_range, kPrimaryVariable, kLiveRead),
    Read(2, Param::PARAMETER_Loop_Current, kLoopCurrent, kLiveRead),
    Read(3, Param::pv_value, kDynamicVariables, kLiveRead),
    Write(6, Param::polling_address, kOnly<Param::polling_address>, kAddressWrite),
    Query(9, Param::DevVarSlot00, kSlotCodes, kSlotsWithStatus, kSlotRead),
    Query(11, Param::TagDeviceID, kOnly<Param::tag>, kIdentityByTag, kReadByTag),
    Read(12, Param::message, kOnly<Param::message>, kFixedRead),
    Read(13, Param::tag, kTagDescriptorDate, kFixedRead),
    Read(14, Param::sensor_serial_number, kTransducer, kFixedRead),
    Read(15, Param::analog_alarm_code, kOutputRange, kFixedRead),
    Read(16, Param::final_assembly_number, kOnly<Param::final_assembly_number>, kFixedRead),
    Write(17, Param::message, kOnly<Param::message>, kLabelWrite),
    Write(18, Param::tag, kTagDescriptorDate, kLabelWrite),
    Write(19, Param::final_assembly_number, kOnly<Param::final_assembly_number>, kLabelWrite),
    Read(20, Param::HartLongTag, kOnly<Param::HartLongTag>, kFixedRead),
    Write(22, Param::HartLongTag, kOnly<Param::HartLongTag>, kLabelWrite),
    // Common-practice commands
    Query(33, Param::Cmd33Slot3Value, kSlotCodes, kSlots, kSlotRead),
    Read(48, Param::xmtr_specific_status_0, kAdditionalStatus, kStatusRead),
    Read(50, Param::PriVarSlot0, kVariableAssignments, kStatusRead),
    Write(51, Param::PriVarSlot0, kVariableAssignments, kSelectionWrite),
    Write(59, Param::request_preambles, kOnly<Param::request_preambles>, kSelectionWrite),
    Read(105, Param::burst_mode_control_code, kBurstMode, kBurstRead),
    Write(107, Param::DevVarSlot00, kSlotCodes, kSelectionWrite),
    Write(108, Param::BurstModeCmdNum, kOnly<Param::BurstModeCmdNum>, kSelectionWrite),
    Write(109, Param::burst_mode_control_code, kOnly<Param::burst_mode_control_code>, kSelectionWrite),
    // Identity, control and the valve
    Read(128, Param::EC_Major, kFirmware, kFixedRead),
    Read(130, Param::PGainMaxOpn, kTuning, kTuningRead),
    Write(131, Param::PGainMaxOpn, kTuningSettings, kTuning, kValueWrite),
    Read(132, Param::ControlEnable, kControl, kLiveRead),
    Write(133, Param::ControlEnable, kControlSettings, kControl, kValueWrite),
    Read(134, Param::CurveCstY_0, kCurveY, kLiveRead),
    Write(135, Param::CurveCstY_0, kCurveY, kValueWrite),
    Read(136, Param::ESN, kModelAndSerial, kLiveRead),
    Read(138, Param::DipSwSaved_AirAction, kHardware, kLiveRead),
    Write(139, Param::DipSwSaved_AirAction, kHardwareSettings, kHardwareWithoutRelay, kValueWrite),
    Read(140, Param::VALVE_Body_Mat, kValve, kLiveRead),
    Write(141, Param::VALVE_Body_Mat, kValveSettings, kValueWrite),
    Read(142, Param::PARAMETER_TRAVEL_units, kUnits, kLiveRead),
    Write(143, Param::PARAMETER_TRAVEL_units, kUnits, kValueWrite),
    // Health
    Read(144, Param::PS_Supply, kPressures, kPressureRead),
    Write(145, Param::PSHighStartLimit, kPressureLimits, kPressures, kValueWrite),
    Read(146, Param::PneumaticLeakUser, kLeak, kLiveRead),
    Write(147, Param::LKHighStartLimit, kLeakLimits, kLeak, kValueWrite),
    Read(148, Param::FrictionUser, kFriction, kLiveRead),
    Write(149, Param::FRHighStartLimit, kFrictionSettings, kFriction, kValueWrite),
    Read(152, Param::PARAMETER_ActuationRatio, kActuationRatio, kLiveRead),
    Write(153, Param::PARAMETER_ARHighStartLimit, kActuationRatioLimits, kActuationRatio, kValueWrite),
    Read(154, Param::PARAMETER_PilotResponseTime86, kPilotResponse, kLiveRead),
    Write(155, Param::PARAMETER_PRHighStartLimit, kPilotResponseLimits, kPilotResponse, kValueWrite),
    Read(156, Param::PARAMETER_ValveTravel, kValveWear, kLiveRead),
    Write(157, Param::VTHighStartLimit, kValveWearSettings, kValveWear, kValueWrite),
    Read(158, Param::PARAMETER_ActuatorTravel, kActuatorWear, kLiveRead),
    Write(159, Param::ATHighStartLimit, kActuatorWearSettings, kActuatorWear, kValueWrite),
    Read(160, Run(Param::PARAMETER_BellowsTravel, Param::BTBCReset), kBellowsWear, kLiveRead),
    Write(161, Param::BTHighStartLimit, kBellowsWearSettings, kBellowsWear, kValueWrite),
    Read(162, Param::PARAMETER_PilotTravel, kPilotWear, kLiveRead),
    Write(163, Param::PTHighStartLimit, kPilotWearSettings, kPilotWear, kValueWrite),
    Read(166, Param::PARAMETER_CmdFrequency, kOscillation, kLiveRead),
    Write(167, Param::PARAMETER_CFHighStartLimit, kOscillationLimits, kOscillation, kValueWrite),
    Read(168, Param::PARAMETER_TemperatureUser, kTemperatureAndHours, kLiveRead),
    Read(170, Param::PARAMETER_ValveHealthPct, kHealth, kLiveRead),
    Read(172, Param::POSA_Trvl_High_Alert, kPositionLimits, kLiveRead),
    Write(173, Param::POSA_Trvl_High_Alert, kPositionLimits, kValueWrite),
    // Status, settings and calibration
    Read(174, Param::StartUpStatus, kStatus, kLiveRead),
    Read(175, Param::PST_RESULT, kPartialStrokeResult, kLiveRead),
    Read(176, Param::StartUpMask, kStatusMasks, kLiveRead),
    Write(177, Param::StartUpMask, kStatusMasks, kValueWrite),
    Read(178, Param::LocalPanel, kLocalInterface, kLiveRead),
    Write(179, Param::LocalPanel, kLocalInterface, kValueWrite),
    Read(180, Param::PARAMETER_CstRampRate, kContinuousStroke, kLiveRead),
    Write(181, Param::CstConfig, kContinuousStrokeSettings, kContinuousStroke, kValueWrite),
    Read(182, Param::CurrentDateTimeSec, kClock, kLiveRead),
    Write(183, Param::CurrentDateTimeSec, kClock, kValueWrite),
    Query(184, Param::CalDateTimeOpStr, kOnly<Param::CalDateIndex>, kCalibrationRecord, kValueWrite),
    Write(185, Param::CalOperatorInitials, kCalibrationOperator, kValueWrite),
    Read(186, Param::PARAMETER_PzCmd1Avg, kPiezo, kLiveRead),
    Write(187, Param::CalDateTimeOpStr, kCalibrationRecord, kValueWrite),
    Read(188, Param::CurveCstX_00, kCurveX, kLiveRead),
    Write(189, Param::CurveCstX_00, kCurveX, kValueWrite),
    Read(190, Param::ValveCyclesTrainStart, kTrainingCounters, kLiveRead),
    Write(191, Param::CalibrationState, kOnly<Param::CalibrationState>, kValueWrite),
    Read(192, Param::CmdConfig, kAnalogInput, kLiveRead),
    Write(193, Param::CmdConfig, kOnly<Param::CmdConfig>, kValueWrite),
    Read(194, Param::MfcOOS1, kCard1, kLiveRead),
    Write(195, Param::MfcOOS1, kCard1Settings, kCard1, kValueWrite),
    Read(196, Param::MfcOOS2, kCard2, kLiveRead),
    Write(197, Param::MfcOOS2, kCard2Settings, kCard2, kValueWrite),
    // Training and histograms
    Read(202, Param::PARAMETER_TrainingPeriod, kTraining, kLiveRead),
    Write(203, Run(Param::PARAMETER_TrainingPeriod, Param::TrainingConfig), kTrainingSettings, kTraining, kValueWrite),
    Read(204, Param::TrainingHistogramTable0, kTrainingHistogram, kLiveRead),
    Write(205, Param::TrainingHistogramReadNumber, kOnly<Param::TrainingHistogramReadNumber>, kValueWrite),
    Read(206, Param::HistogramCnt, kHistogramState, kLiveRead),
    Write(207, Param::HistogramConfig, kOnly<Param::HistogramConfig>, kHistogramState, kValueWrite),
    Read(208, Param::HistogramTable0, kHistogram, kLiveRead),
    Write(209, Param::HistogramReadNumber, kOnly<Param::HistogramReadNumber>, kValueWrite),
    // Signatures and partial stroke tests
    Read(210, Param::SignatureNumber, kOnly<Param::SignatureNumber>, kLiveRead),
    Write(211, Param::SignatureNumber, kOnly<Param::SignatureNumber>, kValueWrite),
    Read(212, Param::SignatureConfig, kSignature, kLiveRead),
    Write(213, Param::SignatureConfig, kSignatureSettings, kSignature, kValueWrite),
    Read(214, Param::SIGCMD, kSignatureData, kRecordRead),
    Write(215, Param::SignatureReadIndex, kOnly<Param::SignatureReadIndex>, kValueWrite),
    Read(216, Param::IntPwrSignatureConfig, kOnly<Param::IntPwrSignatureConfig>, kRecordRead),
    Write(217, Param::IntPwrSignatureConfig, kOnly<Param::IntPwrSignatureConfig>, kValueWrite),
    Read(218, Param::IntPwrSignaturePilotPsnPct_0, kPowerSignatureData, kRecordRead),
    Read(220, Param::PstHistResult_0, kPartialStrokeHistory, kRecordRead),
    Write(221, Param::PstHistDataReadIndex, kOnly<Param::PstHistDataReadIndex>, kValueWrite),
    Read(222, Param::PstSchedHr, kPartialStrokeSchedule, kRecordRead),
    Write(223, Param::PstSchedHr, kPartialStrokeSchedule, kValueWrite),
    // Captures, logs and histories
    Read(224, Param::EventCaptureNumber, kEventCapture, kRecordRead),
    Write(225, Param::EventCaptureConfig, kEventCaptureSettings, kEventCapture, kValueWrite),
    Read(226, Param::EventCaptureReadNumber, kOnly<Param::EventCaptureReadNumber>, kRecordRead),
    Write(227, Param::EventCaptureReadNumber, kOnly<Param::EventCaptureReadNumber>, kValueWrite),
    Read(228, Param::EventCaptureFineBuffer_0, kFineCapture, kRecordRead),
    Write(229, Param::EventCaptureFineReadIndex, kOnly<Param::EventCaptureFineReadIndex>, kValueWrite),
    Read(230, Param::EventCaptureCoarseBuffer_0, kCoarseCapture, kRecordRead),
    Write(231, Param::EventCaptureCoarseReadIndex, kOnly<Param::EventCaptureCoarseReadIndex>, kValueWrite),
    Read(232, Param::DataLogConfig, kDataLogSettings, kRecordRead),
    Write(233, Param::DataLogConfig, kDataLogSettings, kValueWrite),
    Read(234, Param::DataLogData_0, kDataLog, kRecordRead),
    Write(235, Param::DataLogReadIndex, kOnly<Param::DataLogReadIndex>, kValueWrite),
    Read(236, Param::EventTimelineConfig, kOnly<Param::EventTimelineConfig>, kRecordRead),
    Write(237, Param::EventTimelineConfig, kOnly<Param::EventTimelineConfig>, kValueWrite),
    Read(238, Param::EvtHistStatus_0, kEventHistory, kRecordRead),
    Write(239, Param::EventHistoryReadIndex, kOnly<Param::EventHistoryReadIndex>, kValueWrite),
    Read(240, Param::CalHistStatus_0, kCalibrationHistory, kRecordRead),
    Write(241, Param::CalibrationHistoryReadIndex, kOnly<Param::CalibrationHistoryReadIndex>, kValueWrite),
    Read(242, Param::ErrHistStatus_0, kErrorHistory, kRecordRead),
    Write(243, Param::ErrorHistoryReadIndex, kOnly<Param::ErrorHistoryReadIndex>, kValueWrite),
    Read(244, Param::TrendConfig, kOnly<Param::TrendConfig>, kRecordRead),
    Write(245, Param::TrendConfig, kOnly<Param::TrendConfig>, kValueWrite),
    Read(246, Param::TrendData_0, kTrend, kRecordRead),
    Write(247, Param::TrendReadIndex, kOnly<Param::TrendReadIndex>, kValueWrite),
};
// clang-format on

static_assert(std::ranges::is_sorted(kCommands, {}, &CommandRow::number));

} // namespace

// The view refers to a constant table that lives as long as the program, so callers may keep it
// without copying the rows.
std::span<const CommandRow> CommandCatalogue::Rows()
{
    return kCommands;
}

// Null for a number that the table lacks, which callers must check: 133 gives the row that writes
// kControlSettings, while 4 gives null. The row belongs to the table and must not be deleted.
const CommandRow* CommandCatalogue::Find(unsigned number)
{
    const auto found = std::ranges::find(kCommands, number, &CommandRow::number);
    return found == std::end(kCommands) ? nullptr : found;
}
