// The parameters that the positioner has beyond the standard ones, one row each.
#include "dtm/catalogues/ParameterCatalogue.h"

#include "dtm/catalogues/ParameterRowSyntax.h"
#include "dtm/catalogues/ValueSets.h"

namespace {

using namespace ParameterRowSyntax;
using namespace ValueSets;

// Each value takes the next bytes of a memory's buffer, and a data set stores that buffer whole:
// the order of the rows and their types are the stored format.
// clang-format off
constexpr ParameterRow kRows[] = {
    // Control loop values
    ReadOnly(PARAM(AbsDevPct), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"AbsDevPctTip"),
    ReadOnly(PARAM(PGain), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PGainTip"),
    ReadOnly(PARAM(PressureControlSum), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PressureControlSumTip"),
    Writable(PARAM(Integrator), EFloat).Range(-21474836, 21474836).Initial(1).Format(L"%.2f").Tooltip(L"IntegratorTip"),
    ReadOnly(PARAM(DGain), EInt16).Range(1, 32767).Tooltip(L"DGainTip"),
    Writable(PARAM(PSPsi), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PSPsiTip"),
    ReadOnly(PARAM(PDPsi), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PDPsiTip"),
    ReadOnly(PARAM(PAPsi), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PAPsiTip"),
    ReadOnly(PARAM(PBPsi), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PBPsiTip"),
    Writable(PARAM(PilotCmdPct), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PilotCmdPctTip"),
    ReadOnly(PARAM(PilotPsnPct), EFloat).Range(-327.68f, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"PilotPsnPctTip"),

    // Reset source, DIP switches and stroke time
    ReadOnly(PARAM(ResetSrc), EUInt16).Range(kAnyUInt16).Tooltip(L"ResetSrcTip"),
    ReadOnly(PARAM(DipSwInstant), EBitEnum8).Values(kDipSwitchBits).Tooltip(L"DipSwInstantTip"),
    Writable(PARAM(DipSwSaved), EBitEnum8).Values(kDipSwitchBits).Tooltip(L"DipSwSavedTip"),
    Writable(PARAM(StrokeTime), EFloat).Range(0, 655.35f).Initial(1).Format(L"%.2f").Tooltip(L"StrokeTimeTip"),

    // Converter counts and calibration points
    Writable(PARAM(PsAdc16Cnt0Psi), EUInt16).Range(kAnyUInt16).Tooltip(L"PsAdc16Cnt0PsiTip"),
    Writable(PARAM(PsAdc16CntRefPsi), EUInt16).Range(kAnyUInt16).Tooltip(L"PsAdc16CntRefPsiTip"),
    ReadOnly(PARAM(PsAdc16CntRange), EUInt16).Range(kAnyUInt16).Tooltip(L"PsAdc16CntRangeTip"),
    ReadOnly(PARAM(PsAdc16), EUInt16).Range(kAnyUInt16).Tooltip(L"PsAdc16Tip"),
    Writable(PARAM(HallAdc12CntMin), EUInt16).Range(0, 4095).Tooltip(L"HallAdc12CntMinTip"),
    Writable(PARAM(HallAdc12CntMax), EUInt16).Range(0, 4095).Tooltip(L"HallAdc12CntMaxTip"),
    ReadOnly(PARAM(HallAdc12CntRange), EUInt16).Range(0, 4095).Tooltip(L"HallAdc12CntRangeTip"),
    ReadOnly(PARAM(HallAdc12), EUInt16).Range(0, 4095).Tooltip(L"HallAdc12Tip"),
    ReadOnly(PARAM(HallAdc12CntDivisor), EInt32).Range(-2147483648, 2147483647).Tooltip(L"HallAdc12CntDivisorTip"),
    Writable(PARAM(PsnAdc16Cnt0Pct), EUInt16).Range(kAnyUInt16).Tooltip(L"PsnAdc16Cnt0PctTip"),
    Writable(PARAM(PsnAdc16Cnt100Pct), EUInt16).Range(kAnyUInt16).Tooltip(L"PsnAdc16Cnt100PctTip"),
    ReadOnly(PARAM(PsnAdc16CntBo5), EUInt16).Range(kAnyUInt16).Tooltip(L"PsnAdc16CntBo10Tip"),
    Writable(PARAM(CalDateTimeOpStr), EAscii).Length(24),
    ReadOnly(PARAM(CmdAdc12Cnt0Pct), EUInt16).Range(0, 4095).Tooltip(L"CmdAdc12Cnt0PctTip"),
    ReadOnly(PARAM(CmdAdc12Cnt100Pct), EUInt16).Range(0, 4095).Tooltip(L"CmdAdc12Cnt100PctTip"),
    ReadOnly(PARAM(CmdAdc12CntRange), EUInt16).Range(0, 4095).Tooltip(L"CmdAdc12CntRangeTip"),
    ReadOnly(PARAM(CmdAdc12), EUInt16).Range(0, 4095).Tooltip(L"CmdAdc12Tip"),
    Writable(PARAM(PsnAdc12Cnt0Pct), EUInt16).Range(0, 4095).Tooltip(L"PsnAdc12Cnt0PctTip"),
    Writable(PARAM(PsnAdc12Cnt100Pct), EUInt16).Range(0, 4095).Tooltip(L"PsnAdc12Cnt100PctTip"),
    ReadOnly(PARAM(PsnAdc12), EUInt16).Range(0, 4095).Tooltip(L"PsnAdc12Tip"),
    Writable(PARAM(HallAdc12RecordedMin), EUInt16).Range(0, 4095).Tooltip(L"HallAdc12RecordedMinTip"),
    Writable(PARAM(HallAdc12RecordedMax), EUInt16).Range(0, 4095).Tooltip(L"HallAdc12RecordedMaxTip"),
    Writable(PARAM(PaAdc16Cnt0Psi), EUInt16).Range(kAnyUInt16).Tooltip(L"PaAdc16Cnt0PsiTip"),
    Writable(PARAM(PaAdc16CntRefPsi), EUInt16).Range(kAnyUInt16).Tooltip(L"PaAdc16CntRefPsiTip"),
    ReadOnly(PARAM(PaAdc16CntRange), EUInt16).Range(kAnyUInt16).Tooltip(L"PaAdc16CntRangeTip"),
    ReadOnly(PARAM(PaAdc16), EUInt16).Range(kAnyUInt16).Tooltip(L"PaAdc16Tip"),
    Writable(PARAM(PbAdc16Cnt0Psi), EUInt16).Range(kAnyUInt16).Tooltip(L"PbAdc16Cnt0PsiTip"),
    Writable(PARAM(PbAdc16CntRefPsi), EUInt16).Range(kAnyUInt16).Tooltip(L"PbAdc16CntRefPsiTip"),
    ReadOnly(PARAM(PbAdc16CntRange), EUInt16).Range(kAnyUInt16).Tooltip(L"PbAdc16CntRangeTip"),
    ReadOnly(PARAM(PbAdc16), EUInt16).Range(kAnyUInt16).Tooltip(L"PbAdc16Tip"),

    // Display, pilot outputs, schedule and sensors
    Writable(PARAM(DisplayLanguage), EEnum8).Values(kDisplayLanguage).StartAtFirst().Tooltip(L"DisplayLanguageTip"),
    ReadOnly(PARAM(PilotDac112), EUInt16).Range(0, 4095).Tooltip(L"PilotDac112Tip"),
    ReadOnly(PARAM(PilotDac212), EUInt16).Range(0, 4095).Tooltip(L"PilotDac212Tip"),
    Writable(PARAM(PSTScheduleMinHr), EUInt16).Range(kAnyUInt16).Tooltip(L"PSTScheduleMinHrTip"),
    Writable(PARAM(PSTScheduleDay), EUInt16).Range(kAnyUInt16).Tooltip(L"PSTScheduleDayTip"),
    Writable(PARAM(PSTScheduleYrMon), EUInt16).Range(kAnyUInt16).Tooltip(L"PSTScheduleYrMonTip"),
    Writable(PARAM(CmdAdc12Cnt4mA), EUInt16).Range(0, 4095).Tooltip(L"CmdAdc12Cnt4mATip"),
    ReadOnly(PARAM(PsnPotVolts), EFloat).Range(-327.68f, 327.67f).Format(L"%.2f").Tooltip(L"PsnPotVoltsTip"),
    ReadOnly(PARAM(HallSensorVolts), EFloat).Range(-327.68f, 327.67f).Format(L"%.2f").Tooltip(L"HallSensorVoltsTip"),
    ReadOnly(PARAM(TemperatureC), EFloat).Range(-327.68f, 327.67f).Format(L"%.2f").Tooltip(L"TemperatureCTip"),
    Writable(PARAM(TmpSnsrOffset), EFloat).Range(-327.68f, 327.67f).Format(L"%.2f").Tooltip(L"TmpSnsrOffsetTip"),
    Writable(PARAM(SquawkModeConfig), EEnum8).Values(kSwitchedOffOn).Tooltip(L"SquawkModeConfigTip"),
    Writable(PARAM(ActuatorAreaIn2), EFloat).Range(0, 1256).Format(L"%.2f").Tooltip(L"ActuatorAreaIn2Tip"),
    ReadOnly(PARAM(PneumaticLeakScfm), EFloat).Range(0, 32.767f).Format(L"%.3f").Tooltip(L"PneumaticLeakScfmTip"),
    Writable(PARAM(SupplyPressureRefPsi), EFloat).Range(0, 165).Format(L"%.2f").Tooltip(L"SupplyPressureRefPsiTip"),
    ReadOnly(PARAM(FrictionLbf), EFloat).Range(0, 21474836).Tooltip(L"FrictionLbfTip"),
    ReadOnly(PARAM(PSNominalPsi), EFloat).Range(0, 327.68f).Format(L"%.2f").Tooltip(L"PSNominalPsiTip"),

    // Units and formats of the local display
    Writable(PARAM(TravelUnits), EEnum8).Values(kTravelUnits).Tooltip(L"TravelUnitsTip"),
    Writable(PARAM(PressureUnits), EEnum8).Values(kPressureUnits).Tooltip(L"PressureUnitsTip"),
    Writable(PARAM(ForceUnits), EEnum8).Values(kForceUnits).Tooltip(L"ForceUnitsTip"),
    Writable(PARAM(TemperatureUnits), EEnum8).Values(kTemperatureUnits).Tooltip(L"TemperatureUnitsTip"),
    Writable(PARAM(FlowUnits), EEnum8).Values(kFlowUnits).Tooltip(L"FlowUnitsTip"),
    Writable(PARAM(DateFormat), EEnum8).Values(kDateFormat).Tooltip(L"DateFormatTip"),
    Writable(PARAM(NumberFormat), EEnum8).Values(kNumberFormat).Tooltip(L"NumberFormatTip"),

    // Internal measurements
    ReadOnly(PARAM(PARAMETER_AvgRampForce1), EFloat).Range(-21474836, 21474836).Tooltip(L"AvgRampForce1Tip"),
    ReadOnly(PARAM(PARAMETER_AvgRampForce2), EFloat).Range(-21474836, 21474836).Tooltip(L"AvgRampForce2Tip"),
    Writable(PARAM(CmdAdc12N), EUInt8).Range(1, 10).Initial(1).Tooltip(L"CmdAdc12NTip"),
    Writable(PARAM(InnerLoopDeadband), EFloat).Range(-327.68f, 327.67f).Tooltip(L"InnerLoopDeadbandTip"),
    ReadOnly(PARAM(PressureControlTarget), EFloat).Range(-327.68f, 327.67f).Tooltip(L"PressureControlTargetTip"),
    ReadOnly(PARAM(PsnLock), EUInt16).Range(kAnyUInt16).Tooltip(L"PsnLockTip"),
    ReadOnly(PARAM(RefVolts), EFloat).Range(-327.68f, 327.67f).Tooltip(L"RefVoltsTip"),
    ReadOnly(PARAM(SupplyVolts), EFloat).Range(-327.68f, 327.67f).Tooltip(L"SupplyVoltsTip"),
    ReadOnly(PARAM(ShuntVolts), EFloat).Range(-327.68f, 327.67f).Tooltip(L"ShuntVoltsTip"),
    ReadOnly(PARAM(ShuntmA), EFloat).Range(-327.68f, 327.67f).Tooltip(L"ShuntmATip"),
    ReadOnly(PARAM(Uart3RxErrorCnt), EUInt16).Range(kAnyUInt16).Tooltip(L"Uart3RxErrorCntTip"),
    ReadOnly(PARAM(Uart3CheckSumErrorCnt), EUInt16).Range(kAnyUInt16).Tooltip(L"Uart3CheckSumErrorCntTip"),
    ReadOnly(PARAM(Uart3PurgeCnt), EUInt16).Range(kAnyUInt16).Tooltip(L"Uart3PurgeCntTip"),
    ReadOnly(PARAM(Supply24Volts), EFloat).Range(-327.68f, 327.67f).Tooltip(L"Supply24VoltsTip"),
    ReadOnly(PARAM(SignaturePctComplete), EFloat).Range(-327.68f, 327.67f).Tooltip(L"SignaturePctCompleteTip"),
    Writable(PARAM(LcdElectronicVolume), EUInt8).Range(0, 63).Initial(1).Tooltip(L"LcdElectronicVolumeTip"),
    ReadOnly(PARAM(StrokeShiftPct0), EFloat).Range(-327.68f, 327.67f).Tooltip(L"StrokeShiftPct0Tip"),
    ReadOnly(PARAM(StrokeShiftPct100), EFloat).Range(-327.68f, 327.67f).Tooltip(L"StrokeShiftPct100Tip"),
    ReadOnly(PARAM(StrokeSpanChangePct), EFloat).Range(-327.68f, 327.67f).Tooltip(L"StrokeSpanChangePctTip"),

    // Operator initials
    Writable(PARAM(CalStrokeOperatorInitials), EAscii).Length(4).Tooltip(L"CalStrokeOperatorInitialsTip"),
    Writable(PARAM(CalPressureOperatorInitials), EAscii).Length(4).Tooltip(L"CalPressureOperatorInitialsTip"),
    Writable(PARAM(CalFrictionOperatorInitials), EAscii).Length(4).Tooltip(L"CalFrictionOperatorInitialsTip"),
    Writable(PARAM(CalTripleOperatorInitials), EAscii).Length(4).Tooltip(L"CalTripleOperatorInitialsTip"),
    Writable(PARAM(CalAOOperatorInitials), EAscii).Length(4).Tooltip(L"CalAOOperatorInitialsTip"),
    Writable(PARAM(CalCmdInputOperatorInitials), EAscii).Length(4).Tooltip(L"CalCmdInputOperatorInitials"),

    // Cloning, test fixtures and training
    Writable(PARAM(CloneModeKey), EUInt16).Range(kAnyUInt16),
    Writable(PARAM(CloneModeEnable), EUInt8).Range(1, 255).Initial(1),
    Writable(PARAM(TrendWriteIndex), EUInt8).Range(0, 92).Initial(1),
    Writable(PARAM(PstHistDataWriteIndex), EUInt8).Range(kAnyUInt8).Initial(1),
    ReadOnly(PARAM(HumidityHz), EUInt16).Range(kAnyUInt16).Tooltip(L"HumidityHzTip"),
    ReadOnly(PARAM(TestFixture1), EUInt16).Range(1, 65535).Tooltip(L"TestFixture1Tip"),
    ReadOnly(PARAM(TestFixture2), EUInt16).Range(1, 65535).Tooltip(L"TestFixture2Tip"),
    Writable(PARAM(TrainingHistogramWriteNumber), EUInt8).Range(0, 16).Initial(1),
    ReadOnly(PARAM(ResetByExtWdt), EUInt8).Range(0, 1).Initial(1).Tooltip(L"ResetByExtWdtTip"),
    ReadOnly(PARAM(ValveCyclesTrainStart), EUInt32).Range(kAnyUInt32).Tooltip(L"ValveCyclesTrainStartTip"),
    ReadOnly(PARAM(ValveTravelTrainStart), EUInt32).Range(kAnyUInt32).Tooltip(L"ValveTravelTrainStartTip"),
    ReadOnly(PARAM(PilotCyclesTrainStart), EUInt32).Range(kAnyUInt32).Tooltip(L"PilotCyclesTrainStartTip"),
    ReadOnly(PARAM(PilotTravelTrainStart), EUInt32).Range(kAnyUInt32).Tooltip(L"PilotTravelTrainStartTip"),
    ReadOnly(PARAM(ValveCyclesTrainStop), EUInt32).Range(kAnyUInt32).Tooltip(L"ValveCyclesTrainStopTip"),
    ReadOnly(PARAM(ValveTravelTrainStop), EUInt32).Range(kAnyUInt32).Tooltip(L"ValveTravelTrainStopTip"),
    ReadOnly(PARAM(PilotCyclesTrainStop), EUInt32).Range(kAnyUInt32).Tooltip(L"PilotCyclesTrainStopTip"),
    ReadOnly(PARAM(PilotTravelTrainStop), EUInt32).Range(kAnyUInt32).Tooltip(L"PilotTravelTrainStopTip"),

    // Inner loop and service values
    ReadOnly(PARAM(RotarySwSaved), EEnum8).Values(kRotarySwSaved).Tooltip(L"RotarySwSavedTip"),
    ReadOnly(PARAM(PilotNullPct), EFloat).Range(-327.68f, 327.67f).Tooltip(L"PilotNullPctTip"),
    Writable(PARAM(InnerLoopPGain), EInt16).Range(1, 32).Tooltip(L"InnerLoopPGainTip"),
    Writable(PARAM(InnerLoopPGainMin), EInt16).Range(1, 32).Tooltip(L"InnerLoopPGainMinTip"),
    ReadOnly(PARAM(BalancePressureState), EUInt8).Range(0, 1).Tooltip(L"BalancePressureStateTip"),
    Writable(PARAM(UpdatePxDefaults), EUInt8).Range(0, 1).Tooltip(L"UpdatePxDefaultsTip"),
    ReadOnly(PARAM(BackoffState), EEnum8).Values(kBackoffState).StartAtFirst().Tooltip(L"BackoffStateTip"),
    ReadOnly(PARAM(BackoffWindow), EFloat).Range(-327.68f, 327.67f).Format(L"%.2f").Tooltip(L"BackoffWindowTip"),
    Writable(PARAM(CmdConfig), EBitEnum8).Values(kCmdConfig).Tooltip(L"CmdConfigTip"),
    Writable(PARAM(StatusBitIndex), EUInt8).Range(0, 31).Initial(1).Tooltip(L"StatusBitIndexTip"),
    ReadOnly(PARAM(StatusBits), EUInt8).Range(kAnyUInt8).Initial(1).Tooltip(L"StatusBitsTip"),
    Writable(PARAM(StatusMaskIndex), EUInt8).Range(0, 31).Initial(1).Tooltip(L"StatusMaskIndexTip"),
    Writable(PARAM(StatusMask), EUInt8).Range(kAnyUInt8).Initial(1).Tooltip(L"StatusMaskTip"),
    ReadOnly(PARAM(PilotRelayType), EEnum8).Values(kPilotRelayType).Tooltip(L"PilotRelayTypeTip"),
    Writable(PARAM(CalDateIndex), EUInt8).Range(1, 255).Initial(1),
    Writable(PARAM(BonnetType), EEnum8).Values(kBonnetType).Default(kOther).Tooltip(L"BonnetTypeTip"),
    Writable(PARAM(PressureBalance), EEnum8).Values(kPressureBalance).Default(kOther).Tooltip(L"PressureBalanceTip"),
    ReadOnly(PARAM(PotRotation), EUInt8).Range(0, 1).Tooltip(L"PotRotationTip"),
    Writable(PARAM(ButtonsInterface), EUInt8).Range(0, 15).Tooltip(L"ButtonsInterfaceTip"),
    ReadOnly(PARAM(CalibrationTries), EUInt8).Range(1, 255).Tooltip(L"CalibrationTriesTip"),
    ReadOnly(PARAM(SignatureConfigSaved), EUInt8).Range(1, 255).Tooltip(L"SignatureConfigSavedTip"),
    ReadOnly(PARAM(BackoffCnt), EFloat).Range(0, 42949672).Format(L"%.2f").Tooltip(L"BackoffCntTip"),
    Writable(PARAM(BackupControlModeConfig), EUInt8).Range(0, 1).Tooltip(L"BackupControlModeConfigTip"),

    // Identification and hardware
    ReadOnly(PARAM(HartConfigChangeFlags), EUInt8).Tooltip(L"Configuration change flags."),
    Writable(PARAM(HartPrivateLabelCode), EUInt16).Range(kAnyUInt16).Initial(1).Tooltip(L"HartPrivateLabelCodeTip"),
    ReadOnly(PARAM(ButtonsInstant), EUInt8).Range(1, 255).Initial(1).Tooltip(L"ButtonsInstantTip"),
    ReadOnly(PARAM(TrnModelId), EUInt8).Range(kAnyUInt8).Initial(1).Tooltip(L"TrnModelIdTip"),
    ReadOnly(PARAM(HardwareRevAdcCnt), EUInt16).Range(kAnyUInt16).Initial(1).Tooltip(L"HardwareRevAdcCntTip"),
    ReadOnly(PARAM(HardwareRev), EUInt8).Range(kAnyUInt8).Initial(1).Tooltip(L"HardwareRevTip"),
    ReadOnly(PARAM(EmbeddedCodeCRC32), EUInt32).Range(kAnyUInt32).Initial(1).Tooltip(L"EmbeddedCodeCRC32Tip"),
    ReadOnly(PARAM(HartVersion), EUInt8).Range(kAnyUInt8).Initial(1).Tooltip(L"HartVersionTip"),
    ReadOnly(PARAM(PzCmdVolts), EFloat).Range(-327.68f, 327.67f).Format(L"%.2f").Tooltip(L"PzCmdVoltsTip"),
    Writable(PARAM(HumiditySlope), EFloat).Range(-21474836, 21474836).Initial(1).Format(L"%.2f").Tooltip(L"HumiditySlopeTip"),
    Writable(PARAM(HumidityOffset), EFloat).Range(-21474836, 21474836).Initial(1).Format(L"%.2f").Tooltip(L"HumidityOffsetTip"),

    // Backlash and forces
    ReadOnly(PARAM(PARAMETER_BacklashPct), EFloat).Range(0, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"BacklashPctTip"),
    Writable(PARAM(PARAMETER_BLHighStartLimit), EFloat).Range(0, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"BLHighStartLimitTip"),
    Writable(PARAM(PARAMETER_BLHighEndLimit), EFloat).Range(0, 327.67f).Initial(1).Format(L"%.2f").Tooltip(L"BLHighEndLimitTip"),
    ReadOnly(PARAM(PARAMETER_BLHighPctYellow), EFloat).Range(0, 100).Initial(1).Format(L"%.2f").Tooltip(L"BLHighPctYellowTip"),
    ReadOnly(PARAM(PARAMETER_ForcePressure), EFloat).Range(-21474836, 21474836).Initial(1).Format(L"%.2f").Tooltip(L"ForcePressureTip"),
    ReadOnly(PARAM(PARAMETER_ForceSpring), EFloat).Range(-21474836, 21474836).Initial(1).Format(L"%.2f").Tooltip(L"ForceSpringTip"),
    ReadOnly(PARAM(PARAMETER_ForceActuator), EFloat).Range(-21474836, 21474836).Initial(1).Format(L"%.2f").Tooltip(L"ForceActuatorTip"),

    // Device variable slots of the burst messages
    Writable(PARAM(DevVarSlot04), EEnum8).Values(kSlotVariables).Tooltip(L"ParameterSlot4Tip"),
    Writable(PARAM(DevVarSlot05), EEnum8).Values(kSlotVariables).Tooltip(L"ParameterSlot5Tip"),
    Writable(PARAM(DevVarSlot06), EEnum8).Values(kSlotVariables).Tooltip(L"ParameterSlot6Tip"),
    Writable(PARAM(DevVarSlot07), EEnum8).Values(kSlotVariables).Tooltip(L"ParameterSlot7Tip"),
    Writable(PARAM(DevVarSlot10), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot10Tip"),
    Writable(PARAM(DevVarSlot11), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot11Tip"),
    Writable(PARAM(DevVarSlot12), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot12Tip"),
    Writable(PARAM(DevVarSlot13), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot13Tip"),
    Writable(PARAM(DevVarSlot14), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot14Tip"),
    Writable(PARAM(DevVarSlot15), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot15Tip"),
    Writable(PARAM(DevVarSlot16), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot16Tip"),
    Writable(PARAM(DevVarSlot17), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot17Tip"),
    Writable(PARAM(DevVarSlot20), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot20Tip"),
    Writable(PARAM(DevVarSlot21), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot21Tip"),
    Writable(PARAM(DevVarSlot22), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot22Tip"),
    Writable(PARAM(DevVarSlot23), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot23Tip"),
    Writable(PARAM(DevVarSlot24), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot24Tip"),
    Writable(PARAM(DevVarSlot25), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot25Tip"),
    Writable(PARAM(DevVarSlot26), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot26Tip"),
    Writable(PARAM(DevVarSlot27), EEnum8).Values(kSlotVariables).Tooltip(L"DevVarSlot27Tip"),

    // HART 7 burst messages
    Writable(PARAM(Hart7BurstMsgMinUpdatePeriod0), EFloat).Range(0.5, 3600).Format(L"%.2f").Tooltip(L"Hart7BurstMsgMinUpdatePeriod0Tip"),
    Writable(PARAM(Hart7BurstMsgMinUpdatePeriod1), EFloat).Range(0.5, 3600).Format(L"%.2f").Tooltip(L"Hart7BurstMsgMinUpdatePeriod1Tip"),
    Writable(PARAM(Hart7BurstMsgMinUpdatePeriod2), EFloat).Range(0.5, 3600).Format(L"%.2f").Tooltip(L"Hart7BurstMsgMinUpdatePeriod2Tip"),
    Writable(PARAM(Hart7BurstMsgMaxUpdatePeriod0), EFloat).Range(0.5, 3600).Format(L"%.2f").Tooltip(L"Hart7BurstMsgMaxUpdatePeriod0Tip"),
    Writable(PARAM(Hart7BurstMsgMaxUpdatePeriod1), EFloat).Range(0.5, 3600).Format(L"%.2f").Tooltip(L"Hart7BurstMsgMaxUpdatePeriod1Tip"),
    Writable(PARAM(Hart7BurstMsgMaxUpdatePeriod2), EFloat).Range(0.5, 3600).Format(L"%.2f").Tooltip(L"Hart7BurstMsgMaxUpdatePeriod2Tip"),
    Writable(PARAM(Hart7BurstMsgTriggerConfig0), EEnum8).Values(kBurstTriggers).Tooltip(L"Hart7BurstMsgTriggerConfig0Tip"),
    Writable(PARAM(Hart7BurstMsgTriggerConfig1), EEnum8).Values(kBurstTriggers).Tooltip(L"Hart7BurstMsgTriggerConfig1Tip"),
    Writable(PARAM(Hart7BurstMsgTriggerConfig2), EEnum8).Values(kBurstTriggers).Tooltip(L"Hart7BurstMsgTriggerConfig2Tip"),
    Writable(PARAM(Hart7BurstMsgCmd0), EEnum8).Values(kBurstCommands).Tooltip(L"Hart7BurstMsgCmd0Tip"),
    Writable(PARAM(Hart7BurstMsgCmd1), EEnum8).Values(kBurstCommands).Tooltip(L"Hart7BurstMsgCmd1Tip"),
    Writable(PARAM(Hart7BurstMsgCmd2), EEnum8).Values(kBurstCommands).Tooltip(L"Hart7BurstMsgCmd2Tip"),
    Writable(PARAM(Hart7BurstMsgTriggerLevel0), EFloat).Range(-4294967.5, 4294967.5).Tooltip(L"Hart7BurstMsgTriggerLevel0Tip"),
    Writable(PARAM(Hart7BurstMsgTriggerLevel1), EFloat).Range(-4294967.5, 4294967.5).Tooltip(L"Hart7BurstMsgTriggerLevel1Tip"),
    Writable(PARAM(Hart7BurstMsgTriggerLevel2), EFloat).Range(-4294967.5, 4294967.5).Tooltip(L"Hart7BurstMsgTriggerLevel2Tip"),
    Writable(PARAM(Hart7BurstMsgConfig0), EEnum8).Values(kSwitchedOffOn).Tooltip(L"Hart7BurstMsgConfig0Tip"),
    Writable(PARAM(Hart7BurstMsgConfig1), EEnum8).Values(kSwitchedOffOn).Tooltip(L"Hart7BurstMsgConfig1Tip"),
    Writable(PARAM(Hart7BurstMsgConfig2), EEnum8).Values(kSwitchedOffOn).Tooltip(L"Hart7BurstMsgConfig2Tip"),

    // Later additions
    Writable(PARAM(VALVE_Stem_Diam), EFloat).Range(-4294967.5, 4294967.5).Initial(1).Unit(L"in").Tooltip(L"PARAMETER_VALVE_Stem_DiamTip"),
    ReadOnly(PARAM(AvgCurrentUsage), EFloat).Range(-327.68f, 327.67f).Initial(1).Unit(L"Loop_Current_ConstantUnit").Tooltip(L"AvgCurrentUsageTip"),
};
// clang-format on

} // namespace

std::span<const ParameterRow> ParameterCatalogue::DeviceSpecificRows()
{
    return kRows;
}
