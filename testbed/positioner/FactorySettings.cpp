/*
 * Fills a variable store with the state of a positioner already in service: identity, calibration,
 * tuning, limits, wear and records. Numbers and texts come from two tables and go through the
 * store's encoders, the installation date is stored as raw bytes, and the custom curve is
 * computed. The tables hold engineering values, not wire values. Many entries depend on one
 * another, on the defaults of ValveProperties or on the constants of the stroke calibration, so
 * changing one of them alone makes the simulated device contradict itself.
 */
#include "testbed/positioner/FactorySettings.h"

#include "common/DeviceIdentity.h"
#include "testbed/positioner/CVariableStore.h"
#include "testbed/positioner/Units.h"

namespace testbed {
namespace {

// Used for both device_id and TagDeviceID, so that the two agree. The number fills three bytes; a
// larger one would be clamped by the store if the variable is no wider than that, and the two
// could then differ from this constant.
constexpr int kDeviceId = 0x0A1B2C;

// clang-format off
constexpr std::pair<ParameterId, double> kNumbers[] = {
    // Identity
    {Param::manufacturer_id, DeviceIdentity::kManufacturerCode}, {Param::device_type, DeviceIdentity::kDeviceTypeCode},
    {Param::PARAMETER_manufacturer_id_7, DeviceIdentity::kManufacturerCode}, {Param::request_preambles, 5},
    {Param::universal_revision, 6}, {Param::transmitter_revision, 1}, {Param::software_revision, 12},
    {Param::hardware_revision, 8}, {Param::device_id, kDeviceId}, {Param::TagDeviceID, kDeviceId},
    {Param::sensor_serial_number, 204711}, {Param::final_assembly_number, 318204}, {Param::EC_Major, 2},
    {Param::EC_Minor, 14}, {Param::TrnModelId, 61}, {Param::HardwareRevAdcCnt, 512}, {Param::HardwareRev, 1},
    {Param::EmbeddedCodeCRC32, 0x5A3C91E7}, {Param::HartVersion, 6}, {Param::HartConfigChangeCnter, 17},
    {Param::private_label_distributor, 250}, {Param::analog_alarm_code, 250},
    // Range and HART variables
    {Param::command_unit, Unit::kMilliampere}, {Param::PARAMETER_Loop_Current, 12}, {Param::position_upper_limit, 20},
    {Param::position_lower_limit, 4}, {Param::position_minimum_span, 4}, {Param::position_upper_value, 20},
    {Param::position_lower_value, 4}, {Param::DevVarSlot00, 5}, {Param::DevVarSlot01, 3}, {Param::DevVarSlot02, 13},
    {Param::DevVarSlot03, 9}, {Param::PriVarSlot0, 5}, {Param::PriVarSlot1, 3}, {Param::PriVarSlot2, 13},
    {Param::PriVarSlot3, 9}, {Param::BurstModeCmdNum, 3}, {Param::Hart7BurstMsgMinUpdatePeriod0, 1},
    {Param::Hart7BurstMsgMinUpdatePeriod1, 1}, {Param::Hart7BurstMsgMinUpdatePeriod2, 1},
    {Param::Hart7BurstMsgMaxUpdatePeriod0, 60}, {Param::Hart7BurstMsgMaxUpdatePeriod1, 60},
    {Param::Hart7BurstMsgMaxUpdatePeriod2, 60}, {Param::Hart7BurstMsgCmd0, 3}, {Param::Hart7BurstMsgCmd1, 9},
    {Param::Hart7BurstMsgCmd2, 48},
    // Hardware: air to open, double acting, closed at 4 mA, linear, auto tune and quick calibration, low friction
    {Param::DipSwInstant, 0x7F}, {Param::DipSwSaved, 0x7F}, {Param::RotarySwSaved, 4}, {Param::LcdOrientation, 1},
    {Param::PilotRelayType, 1}, {Param::Status_PressBoardPresent, 1}, {Param::Status_LcdPresent, 1},
    {Param::MfcType1, 1}, {Param::MfcType2, 2}, {Param::AuxCardId1, 1}, {Param::AuxCardId2, 2},
    {Param::LcdElectronicVolume, 32}, {Param::LocalInterfacePinCode, 1234}, {Param::CmdAdc12N, 4},
    {Param::CloneModeEnable, 1}, {Param::CalDateIndex, 1},
    // Tuning and limits
    {Param::PGainMaxOpn, 1200}, {Param::PGainMaxCls, 1200}, {Param::PGainMultOpn, 50}, {Param::PGainMultCls, 50},
    {Param::IGainOpn, 10}, {Param::IGainCls, 10}, {Param::DGainBasicOpn, 25}, {Param::DGainBasicCls, 25},
    {Param::DTermDepthOpn, 4}, {Param::DTermDepthCls, 4}, {Param::DGain, 25}, {Param::PGain, 12},
    {Param::InnerLoopPGain, 8}, {Param::InnerLoopPGainMin, 4}, {Param::PARAMETER_IL_OffsetF, 48.5},
    {Param::PilotNullPct, 50}, {Param::InnerLoopDeadband, 0.1}, {Param::PARAMETER_CmdPctDigital, 50},
    {Param::PARAMETER_CmdPctOOS, 50}, {Param::PARAMETER_PressureControlWindow, 0.25}, {Param::PressureControlGain, 20},
    {Param::PressureControlMult, 1}, {Param::PARAMETER_TightShutoffUpr, 110}, {Param::PARAMETER_TightShutoffLwr, 0},
    {Param::PARAMETER_TightShutoffHysteresis, 0.5}, {Param::SLC_Limit_HighF, 110}, {Param::SLC_Limit_LowF, -10},
    {Param::POSA_Trvl_High_Alert, 105}, {Param::POSA_Trvl_Low_Alert, -5}, {Param::POSA_Toll_Err_Band, 5},
    {Param::POSA_Dev_Time_Frm, 10}, {Param::StrokeTime, 2.8}, {Param::BackoffWindow, 0.5},
    {Param::PARAMETER_Open_LimitF, 2.6}, {Param::PARAMETER_Close_LimitF, 3.1},
    // Units
    {Param::UNITS_Press, Unit::kPsi}, {Param::HartForceUnits, Unit::kPoundForce},
    {Param::TEMPERATURE_units, Unit::kFahrenheit}, {Param::HartFlowUnits, Unit::kScfm},
    {Param::PARAMETER_TRAVEL_units, Unit::kInch}, {Param::TemperatureUnits, 1},
    // The valve and its actuator
    {Param::VALVE_Body_Mat, 1}, {Param::VALVE_Body_Size, 5}, {Param::VALVE_End_Con, 1}, {Param::VALVE_Leak_Class, 3},
    {Param::VALVE_Press_Class, 2}, {Param::VALVE_Model, 1}, {Param::VT_Trim_Char, 1}, {Param::VT_Trim_Type, 1},
    {Param::VT_Trim_Num, 4}, {Param::ACT_Type_LR, 1}, {Param::ACT_Size, 1}, {Param::ACT_Spring_Type, 1},
    {Param::ActuatorAreaUser, 25}, {Param::ActuatorAreaIn2, 25}, {Param::VALVE_Stem_Diam, 0.75},
    {Param::Valve_Rated_Travel, 2}, {Param::StrokeLength, 2}, {Param::Valve_Inlet_Press, 150},
    {Param::Valve_Outlet_Press, 90},
    // Calibration, true to the sensors and the valve
    {Param::PsAdc16Cnt0Psi, 6500}, {Param::PsAdc16CntRefPsi, 24500}, {Param::PsAdc16CntRange, 18000},
    {Param::PaAdc16Cnt0Psi, 6500}, {Param::PaAdc16CntRefPsi, 24500}, {Param::PaAdc16CntRange, 18000},
    {Param::PbAdc16Cnt0Psi, 6500}, {Param::PbAdc16CntRefPsi, 24500}, {Param::PbAdc16CntRange, 18000},
    {Param::HallAdc12CntMin, 1200}, {Param::HallAdc12CntMax, 2800}, {Param::HallAdc12CntRange, 1600},
    {Param::HallAdc12CntDivisor, 16}, {Param::HallAdc12RecordedMin, 1200}, {Param::HallAdc12RecordedMax, 2800},
    {Param::PsnAdc12Cnt0Pct, 900}, {Param::PsnAdc12Cnt100Pct, 3100}, {Param::PsnAdc16Cnt0Pct, 14400},
    {Param::PsnAdc16Cnt100Pct, 49600}, {Param::PsnAdc16CntBo5, 32000}, {Param::CmdAdc12Cnt4mA, 640},
    {Param::CmdAdc12Cnt0Pct, 640}, {Param::CmdAdc12Cnt100Pct, 3200}, {Param::CmdAdc12CntRange, 2560},
    {Param::CalibrationTries, 1}, {Param::SupplyPressureRefUser, 60}, {Param::SupplyPressureRefPsi, 60},
    {Param::PSNominalPsi, 60}, {Param::PARAMETER_FrictionNominalLbf, 45}, {Param::PARAMETER_SpringRateLbf, 400},
    {Param::PARAMETER_SpringPreloadLbf, 150}, {Param::PARAMETER_ForceUp15Lbf, 255},
    {Param::PARAMETER_ForceDn15Lbf, 165}, {Param::PARAMETER_ForceUp85Lbf, 535}, {Param::PARAMETER_ForceDn85Lbf, 445},
    {Param::PARAMETER_ForceUpLbf, 395}, {Param::PARAMETER_ForceDnLbf, 305}, {Param::PARAMETER_AvgRampForce1, 210},
    {Param::PARAMETER_AvgRampForce2, 490},
    // Health: each value with the limits at which it turns yellow and red
    {Param::PSHighStartLimit, 100}, {Param::PSLowStartLimit, 40}, {Param::PSLowEndLimit, 30},
    {Param::PneumaticLeakScfm, 0.12}, {Param::LKHighStartLimit, 1}, {Param::LKHighEndLimit, 2},
    {Param::FRHighStartLimit, 90}, {Param::FRHighEndLimit, 135}, {Param::FRLowStartLimit, 15},
    {Param::FRLowEndLimit, 5}, {Param::PARAMETER_ActuationRatio, 42}, {Param::PARAMETER_ARHighStartLimit, 80},
    {Param::PARAMETER_ARHighEndLimit, 95}, {Param::PARAMETER_PilotResponseTime86, 85},
    {Param::PARAMETER_PRHighStartLimit, 250}, {Param::PARAMETER_PRHighEndLimit, 500},
    {Param::PARAMETER_BacklashPct, 0.1}, {Param::PARAMETER_BLHighStartLimit, 1}, {Param::PARAMETER_BLHighEndLimit, 3},
    {Param::PARAMETER_CmdFrequency, 2}, {Param::PARAMETER_CFHighStartLimit, 30}, {Param::PARAMETER_CFHighEndLimit, 60},
    {Param::PARAMETER_CmdAmplitude, 0.4}, {Param::PARAMETER_CAHighStartLimit, 5}, {Param::PARAMETER_CAHighEndLimit, 10},
    {Param::PARAMETER_PsnFrequency, 2}, {Param::PARAMETER_PFHighStartLimit, 30}, {Param::PARAMETER_PFHighEndLimit, 60},
    {Param::PARAMETER_PsnAmplitude, 0.3}, {Param::PARAMETER_PAHighStartLimit, 5}, {Param::PARAMETER_PAHighEndLimit, 10},
    {Param::PARAMETER_ValveHealthPct, 100}, {Param::PARAMETER_ActuatorHealthPct, 100},
    {Param::PARAMETER_PositionerHealthPct, 100}, {Param::PARAMETER_ControlHealthPct, 100},
    // Wear
    // Between two reversals the valve moves a third of its stroke on average and the pilot relay a fifth of its own,
    // so travel in full strokes stays well below the cycles; the rates are per hour of the 4380 hours in service.
    {Param::PARAMETER_ValveTravel, 1743}, {Param::VTHighStartLimit, 150000}, {Param::VTHighEndLimit, 300000},
    {Param::ValveCycles, 5230}, {Param::VCHighStartLimit, 500000}, {Param::VCHighEndLimit, 1000000},
    {Param::PARAMETER_TravelDeadband, 0.5}, {Param::PARAMETER_CycleDeadband, 1},
    {Param::PARAMETER_ActuatorTravel, 1743}, {Param::ATHighStartLimit, 150000}, {Param::ATHighEndLimit, 300000},
    {Param::ActuatorCycles, 5230}, {Param::ACHighStartLimit, 500000}, {Param::ACHighEndLimit, 1000000},
    {Param::PARAMETER_BellowsTravel, 1743}, {Param::BTHighStartLimit, 150000}, {Param::BTHighEndLimit, 300000},
    {Param::BellowsCycles, 5230}, {Param::BCHighStartLimit, 500000}, {Param::BCHighEndLimit, 1000000},
    {Param::PARAMETER_PilotTravel, 9620}, {Param::PTHighStartLimit, 1000000}, {Param::PTHighEndLimit, 2000000},
    {Param::PilotCycles, 48100}, {Param::PCHighStartLimit, 5000000}, {Param::PCHighEndLimit, 10000000},
    {Param::PARAMETER_VTCnterRateMonitor, 0.4}, {Param::PARAMETER_VCCnterRateMonitor, 1.2},
    {Param::PARAMETER_PTCnterRateMonitor, 2.2}, {Param::PARAMETER_PCCnterRateMonitor, 11},
    // Surroundings and electronics
    {Param::TemperatureC, 25}, {Param::PARAMETER_LifetimeTemperatureMax, 131},
    {Param::PARAMETER_LifetimeTemperatureMin, 14}, {Param::PARAMETER_ResetTemperatureMax, 113},
    {Param::PARAMETER_ResetTemperatureMin, 32}, {Param::PARAMETER_PowerTemperatureMax, 95},
    {Param::PARAMETER_PowerTemperatureMin, 59}, {Param::PARAMETER_LifetimeHours, 4380},
    {Param::PARAMETER_FactoryResetHours, 4310}, {Param::PARAMETER_PowerHours, 726}, {Param::PARAMETER_HumidityPct, 31},
    {Param::HumidityHz, 7120}, {Param::HumiditySlope, 1}, {Param::PARAMETER_PzCmd1Avg, 50},
    {Param::PARAMETER_PzCmd2Avg, 50}, {Param::PARAMETER_PzVolts1Avg, 12}, {Param::PARAMETER_PzVolts2Avg, 12},
    {Param::PARAMETER_PzVolts, 12}, {Param::PzCmdVolts, 12}, {Param::PilotDac112, 2048}, {Param::PilotDac212, 2048},
    {Param::PsnPotVolts, 1.22}, {Param::HallSensorVolts, 1.22}, {Param::RefVolts, 2.5}, {Param::SupplyVolts, 3.3},
    {Param::ShuntVolts, 9.6}, {Param::ShuntmA, 8.4}, {Param::Supply24Volts, 24}, {Param::AvgCurrentUsage, 3.6},
    // Cards
    {Param::MfcDac121, 2048}, {Param::MfcAoDac12Cnt4mA1, 683}, {Param::MfcAoDac12Cnt20mA1, 3413},
    {Param::MfcAoDac12Cnt0Pct1, 683}, {Param::MfcAoDac12Cnt100Pct1, 3413}, {Param::PARAMETER_MfcWritemA1, 12},
    {Param::PARAMETER_MfcReadmA1, 12}, {Param::MfcAdc101, 491}, {Param::MfcAoDac12Cnt4mA2, 683},
    {Param::MfcAoDac12Cnt20mA2, 3413}, {Param::MfcAoDac12Cnt0Pct2, 683}, {Param::MfcAoDac12Cnt100Pct2, 3413},
    {Param::PARAMETER_MfcDiCmdPct1, 50}, {Param::PARAMETER_MfcDiCmdPct2, 50},
    // Tests and records
    {Param::PARAMETER_StartPosition, 0}, {Param::PARAMETER_StopPosition, 100}, {Param::PARAMETER_HoldTime, 2},
    {Param::PARAMETER_RampTime, 20}, {Param::PARAMETER_PST_TimeLimit, 10}, {Param::PstInterval, 6},
    {Param::PstSchedHr, 8}, {Param::PstSchedDay, 1}, {Param::PstSchedMon, 1}, {Param::PstSchedYr, 27},
    {Param::PARAMETER_CstRampRate, 0.05}, {Param::PARAMETER_CstMaxAmplitude, 1}, {Param::PARAMETER_CstInterval, 60},
    {Param::PARAMETER_TrainingPeriod, 168}, {Param::PARAMETER_EventCaptureSamplePeriod, 0.1},
    {Param::PARAMETER_EventCapturePreTriggerPct, 20}, {Param::PARAMETER_DataLogSamplePeriod, 1},
    {Param::EventTimelineConfig, 1}, {Param::CurrentDateTimeHr, 9}, {Param::CurrentDateTimeDay, 15},
    {Param::CurrentDateTimeMon, 6}, {Param::CurrentDateTimeYr, 26},
};
// clang-format on

constexpr std::pair<ParameterId, std::wstring_view> kTexts[] = {
    {Param::tag, L"FV-101"},
    {Param::descriptor, L"FEED WATER"},
    {Param::message, L"SIMULATED POSITIONER"},
    {Param::HartLongTag, L"Boiler 1 feed water FV-101"},
    {Param::ESN, L"T6100417"},
    {Param::ESR, L"2.14.0"},
    {Param::VALVE_Sn, L"V2048-0417"},
    {Param::CalOperatorInitials, L"ABC"},
    {Param::CalStrokeOperatorInitials, L"ABC"},
    {Param::CalPressureOperatorInitials, L"ABC"},
    {Param::CalFrictionOperatorInitials, L"ABC"},
    {Param::CalTripleOperatorInitials, L"ABC"},
    {Param::CalAOOperatorInitials, L"ABC"},
    {Param::CalCmdInputOperatorInitials, L"ABC"},
};

// Day, month, and years since 1900.
constexpr std::uint8_t kInstallationDate[] = {15, 12, 125};

} // namespace

// Call this before the behaviours that read the store in their constructors are built. CUserUnits
// converts the six recorded temperatures to Celsius only once, using the unit set here: 131 °F
// becomes 55 °C and 14 °F becomes -10 °C. Loaded later, the table would not reach those kept
// values. For the same reason the temperatures in the table must be in the unit that it gives for
// TEMPERATURE_units. Variables named nowhere here keep what they had, which in a new store is
// zero; AreaUnits is one of them, and its 0 means square inches, so both area entries are 25.
void LoadFactorySettings(CVariableStore& variables)
{
    // Set only stores bytes and tells no behaviour, so nothing is derived on the way and each
    // dependent value needs its own entry. The forces follow from preload 150, spring rate 400 per
    // stroke and friction 45: at 15 % the spring gives 150 + 0.15 * 400 = 210, hence 255 up and
    // 165 down; at 85 % it gives 490, hence 535 and 445. Each range count is the difference of its
    // two end counts, such as 24500 - 6500 = 18000. The order of the entries does not matter, as
    // long as no identifier occurs twice; then the last would win.
    for (const auto& [id, value] : kNumbers)
        variables.Set(id, value);
    // Unlike a number, which is clamped to its type, a text longer than its variable throws, so an
    // entry that does not fit stops the loading here, after the numbers are in. Shorter texts are
    // padded by the store, and GetText takes the padding off again. In a packed variable a text
    // comes back in capitals, so a test that compares it must expect those; in an ASCII variable
    // it keeps its case.
    for (const auto& [id, text] : kTexts)
        variables.SetText(id, text);
    // Set and SetText both refuse a date, so its bytes are given directly, in the order in which
    // they travel. SetBytes throws unless their number matches the variable's width exactly, so
    // the array must keep its three elements.
    variables.SetBytes(Param::date, kInstallationDate);

    // The custom curve starts as a straight line.
    for (int point = 0; point <= Param::CurveCstY_20 - Param::CurveCstY_0; ++point) {
        // Reaches each point by adding its index to the first identifier, so the X identifiers
        // must follow one another without a gap, and so must the Y identifiers. The loop takes its
        // length from the Y identifiers alone and includes the last one; where they span 20, it
        // writes 21 points from 0 to 100 in steps of 5. A step other than 5 would no longer end
        // the curve at full stroke.
        variables.Set(Param::CurveCstX_00 + point, 5 * point);
        // The same value as for X makes the curve pass each command on unchanged: point 7 is (35,
        // 35). Both are in %, and the store applies the variable's own factor.
        variables.Set(Param::CurveCstY_0 + point, 5 * point);
    }
}

} // namespace testbed
