// The list of configuration variables follows from the device's variable table and the parameter catalogue. It decides
// what a configuration copied to another positioner writes there, so the rules of that choice are kept here, beside
// the check that the installed file obeys them.

#include "dtm/catalogues/DeviceVariables.h"
#include "dtm/catalogues/ParameterCatalogue.h"
#include "gui/pages/common/CVariableList.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <set>

namespace {

// Variables that command 201 writes but that are no settings of the positioner: they command the valve or the outputs,
// start or steer a test, a calibration or a data capture, page through a table, reset a counter, or are the result of
// a calibration of this very unit. A configuration copied to another positioner must leave them alone.
const std::set<ParameterId> kNoSettings = {
    // commands to the valve and the outputs
    Param::PARAMETER_CmdPctDigital,
    Param::PARAMETER_CmdPctOOS,
    Param::ControlEnable,
    Param::ButtonsInterface,
    Param::UpdatePxDefaults,
    Param::SquawkModeConfig,
    Param::CloneModeKey,
    Param::CloneModeEnable,
    Param::MfcOOS1,
    Param::MfcOOS2,
    Param::MfcDac121,
    Param::MfcDac122,
    // the state of the controller
    Param::Integrator,
    Param::PSPsi,
    Param::CalibrationState,
    Param::CmdConfig,
    // tests, trends and captures, and what pages through their results
    Param::SignatureNumber,
    Param::PARAMETER_StartPosition,
    Param::PARAMETER_StopPosition,
    Param::SignatureConfig,
    Param::PARAMETER_HoldTime,
    Param::SignatureReadIndex,
    Param::PARAMETER_RampTime,
    Param::IntPwrSignatureConfig,
    Param::PstScheduleConfig,
    Param::PSTScheduleMinHr,
    Param::PSTScheduleDay,
    Param::PSTScheduleYrMon,
    Param::CstConfig,
    Param::TrendConfig,
    Param::TrendReadIndex,
    Param::TrendWriteIndex,
    Param::PstHistDataReadIndex,
    Param::PstHistDataWriteIndex,
    Param::DataLogConfig,
    Param::DataLogReadIndex,
    Param::EventCaptureConfig,
    Param::EventCaptureReadNumber,
    Param::EventCaptureFineReadIndex,
    Param::EventCaptureCoarseReadIndex,
    Param::TrainingConfig,
    Param::TrainingHistogramReadNumber,
    Param::TrainingHistogramWriteNumber,
    Param::EventHistoryReadIndex,
    Param::CalibrationHistoryReadIndex,
    Param::ErrorHistoryReadIndex,
    Param::HistogramReadNumber,
    Param::HistogramConfig,
    Param::StatusBitIndex,
    Param::StatusMaskIndex,
    Param::StatusMask,
    // counters and their resets, and what clears a history
    Param::ValveCycles,
    Param::ActuatorCycles,
    Param::VTVCReset,
    Param::PTPCReset,
    Param::EventTimelineConfig,
    // this unit's own calibration and identity
    Param::CmdAdc12N,
    Param::PARAMETER_IL_OffsetF,
    Param::PsnAdc12Cnt0Pct,
    Param::PsnAdc12Cnt100Pct,
    Param::StrokeTime,
    Param::PsAdc16Cnt0Psi,
    Param::PsAdc16CntRefPsi,
    Param::HallAdc12CntMin,
    Param::HallAdc12CntMax,
    Param::PsnAdc16Cnt0Pct,
    Param::PsnAdc16Cnt100Pct,
    Param::HallAdc12RecordedMin,
    Param::HallAdc12RecordedMax,
    Param::PaAdc16Cnt0Psi,
    Param::PaAdc16CntRefPsi,
    Param::PbAdc16Cnt0Psi,
    Param::PbAdc16CntRefPsi,
    Param::CmdAdc12Cnt4mA,
    Param::TmpSnsrOffset,
    Param::SupplyPressureRefUser,
    Param::SupplyPressureRefPsi,
    Param::PARAMETER_Open_LimitF,
    Param::PARAMETER_Close_LimitF,
    Param::CalStrokeOperatorInitials,
    Param::CalPressureOperatorInitials,
    Param::CalFrictionOperatorInitials,
    Param::CalTripleOperatorInitials,
    Param::CalAOOperatorInitials,
    Param::CalCmdInputOperatorInitials,
    Param::ESN,
    Param::HartPrivateLabelCode,
    Param::HumiditySlope,
    Param::HumidityOffset,
    Param::PARAMETER_SpringRateLbf,
    Param::PARAMETER_SpringPreloadLbf,
    Param::MfcAoDac12Cnt4mA1,
    Param::MfcAoDac12Cnt4mA2,
    Param::MfcAoDac12Cnt20mA1,
    Param::MfcAoDac12Cnt20mA2,
    Param::MfcAoDac12Cnt0Pct1,
    Param::MfcAoDac12Cnt0Pct2,
    Param::MfcAoDac12Cnt100Pct1,
    Param::MfcAoDac12Cnt100Pct2,
};

// A secret: the list is saved to configuration files, so it does not name these at all.
const std::set<ParameterId> kUnlisted = {Param::LocalInterfacePinCode};

// What the positioner reports of its measurements, where that is narrower than what the parameter can hold: the
// technician is shown the range of the reading, not of its encoding.
constexpr double kHighestLoopCurrent = 25; // mA, above the 20 mA of the loop and its saturation
constexpr double kLowestLoopPercent = (0 - 4) / 16.0 * 100;
constexpr double kHighestLoopPercent = (kHighestLoopCurrent - 4) / 16.0 * 100;
constexpr double kLowestPosition = -25; // percent of the calibrated stroke, beyond the stops
constexpr double kHighestPosition = 125;
constexpr double kLowestTarget = -10; // percent: the soft limits keep the target within these
constexpr double kHighestTarget = 110;
constexpr double kLargestDeviation = kHighestPosition - kLowestTarget;
constexpr double kHighestPressure = 150; // psi, what the pressure sensors read
constexpr double kLowestCelsius = -50;   // what the temperature sensor reads
constexpr double kHighestCelsius = 125;
constexpr double kLowestFahrenheit = kLowestCelsius * 9 / 5 + 32; // a temperature in the user's unit may be either
constexpr double kHighestFahrenheit = kHighestCelsius * 9 / 5 + 32;
constexpr double kHighestLoopVoltage = 30; // V: nothing in a loop-powered device measures more

const std::map<ParameterId, std::pair<double, double>> kMeasuredRanges = {
    {Param::PARAMETER_Loop_Current, {0, kHighestLoopCurrent}},
    {Param::ShuntmA, {0, kHighestLoopCurrent}},
    {Param::AvgCurrentUsage, {0, kHighestLoopCurrent}},
    {Param::PARAMETER_command_perc, {kLowestLoopPercent, kHighestLoopPercent}},
    {Param::PARAMETER_CmdPct, {kLowestLoopPercent, kHighestLoopPercent}},
    {Param::PARAMETER_CmdPctTarget, {kLowestTarget, kHighestTarget}},
    {Param::position_percent_range, {kLowestPosition, kHighestPosition}},
    {Param::AbsDevPct, {0, kLargestDeviation}},
    {Param::PARAMETER_DevPct, {-kLargestDeviation, kLargestDeviation}},
    {Param::PARAMETER_IL_OffsetF, {0, 100}},
    {Param::PilotNullPct, {0, 100}},
    {Param::PilotCmdPct, {0, 100}},
    {Param::PilotPsnPct, {0, 100}},
    {Param::SignaturePctComplete, {0, 100}},
    {Param::PARAMETER_TrainingPctComplete, {0, 100}},
    {Param::PARAMETER_HumidityPct, {0, 100}},
    {Param::StrokeShiftPct0, {-100, 100}},
    {Param::StrokeShiftPct100, {-100, 100}},
    {Param::StrokeSpanChangePct, {-100, 100}},
    {Param::PSPsi, {0, kHighestPressure}},
    {Param::PAPsi, {0, kHighestPressure}},
    {Param::PBPsi, {0, kHighestPressure}},
    {Param::PressureControlTarget, {0, kHighestPressure}},
    {Param::PDPsi, {-kHighestPressure, kHighestPressure}},
    {Param::TemperatureC, {kLowestCelsius, kHighestCelsius}},
    {Param::PARAMETER_TemperatureUser, {kLowestFahrenheit, kHighestFahrenheit}},
    {Param::PARAMETER_LifetimeTemperatureMax, {kLowestFahrenheit, kHighestFahrenheit}},
    {Param::PARAMETER_LifetimeTemperatureMin, {kLowestFahrenheit, kHighestFahrenheit}},
    {Param::PARAMETER_ResetTemperatureMax, {kLowestFahrenheit, kHighestFahrenheit}},
    {Param::PARAMETER_ResetTemperatureMin, {kLowestFahrenheit, kHighestFahrenheit}},
    {Param::PARAMETER_PowerTemperatureMax, {kLowestFahrenheit, kHighestFahrenheit}},
    {Param::PARAMETER_PowerTemperatureMin, {kLowestFahrenheit, kHighestFahrenheit}},
    {Param::RefVolts, {0, kHighestLoopVoltage}},
    {Param::SupplyVolts, {0, kHighestLoopVoltage}},
    {Param::ShuntVolts, {0, kHighestLoopVoltage}},
    {Param::PsnPotVolts, {0, kHighestLoopVoltage}},
    {Param::HallSensorVolts, {0, kHighestLoopVoltage}},
    {Param::Supply24Volts, {0, kHighestLoopVoltage}},
};

std::string Number(double value)
{
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), static_cast<float>(value)).ptr};
}

// What a value of the parameter may be, in the units that the pages show.
std::pair<double, double> Limits(const ParameterRow& row)
{
    if (row.type >= EValueType::EBitEnum8 && row.type <= EValueType::EBitEnum32) {
        unsigned bits = 0;
        for (const EnumEntry& entry : row.values)
            bits |= entry.value;
        return {0, static_cast<double>(bits)};
    }
    if (!row.values.empty()) {
        double low = row.values.front().value;
        double high = low;
        for (const EnumEntry& entry : row.values) {
            low = std::min<double>(low, entry.value);
            high = std::max<double>(high, entry.value);
        }
        return {low, high};
    }
    if (!row.range)
        return {0, 0};
    const double a = row.range->low * row.factor;
    const double b = row.range->high * row.factor;
    return {std::min(a, b), std::max(a, b)};
}

std::string ExpectedFile()
{
    std::string file = "// The positioner's device variables: number, DTM parameter, low and high limit, access.\n"
                       "// RW marks the settings that a configuration may carry to another positioner.\n";
    for (const DeviceVariables::Row& variable : DeviceVariables::kRows) {
        if (kUnlisted.contains(variable.parameter))
            continue;
        const ParameterRow* row = ParameterCatalogue::Find(variable.parameter);
        const bool setting = variable.writable && !kNoSettings.contains(variable.parameter);
        const auto measured = kMeasuredRanges.find(variable.parameter);
        const auto [low, high] = !setting && measured != kMeasuredRanges.end() ? measured->second
                                 : row                                         ? Limits(*row)
                                                                               : std::pair{0.0, 0.0};
        file += std::to_string(variable.index) + ' ' + std::to_string(variable.parameter) + ' ' + Number(low) + ' ' +
                Number(high) + (setting ? " RW" : " R") + '\n';
    }
    return file;
}

TEST(VariableListFile, IsDerivedFromTheDeviceVariablesAndTheCatalogue)
{
    std::ifstream installed(test::InstallFolder() / CVariableList::kFileName);
    ASSERT_TRUE(installed);
    const std::string actual{std::istreambuf_iterator<char>(installed), {}};
    const std::string expected = ExpectedFile();
    if (actual != expected) {
        const auto derived = test::PictureFolder() / CVariableList::kFileName;
        std::ofstream(derived) << expected;
        FAIL() << "data/varnum.txt is not what follows from the tables; the derived file is " << derived.string();
    }
}

TEST(VariableListFile, ReadsAsOneVariableForEachLineThatWritesNoCommandTestOrCalibration)
{
    const auto list = CVariableList::Load(test::InstallFolder() / CVariableList::kFileName);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Variables().size(), std::size(DeviceVariables::kRows) - kUnlisted.size());
    for (const CVariableList::Variable& variable : list->Variables()) {
        const auto* row = DeviceVariables::FindByIndex(variable.number);
        ASSERT_TRUE(row) << variable.number;
        EXPECT_EQ(row->parameter, variable.parameter);
        if (variable.writable) {
            EXPECT_TRUE(row->writable && !kNoSettings.contains(row->parameter)) << variable.number;
        }
    }
    const auto* upperCutoff = list->Find(59);
    ASSERT_TRUE(upperCutoff);
    EXPECT_EQ(*upperCutoff,
              (CVariableList::Variable{59, Param::PARAMETER_TightShutoffUpr, -327.68f, 327.67f, true, "RW"}));
}

} // namespace
