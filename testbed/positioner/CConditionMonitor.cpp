/*
 * Compares the positioner's variables with their limits and turns the results into numbered status
 * flags. OnAdvance only measures how long the position has been off target; Update does the
 * judging, first the modes, then the limits, and last publishes the gravest flag, which must see
 * what the first two have just reported. Changes go through Report, which remembers the last state
 * of each condition.
 */
#include "testbed/positioner/CConditionMonitor.h"

#include "testbed/positioner/CControlLoop.h"
#include "testbed/positioner/CPositioner.h"

namespace testbed {
namespace {

// The values are the flag numbers that SetFlag and SeverityOf take. Those given to ReportLevel
// stand for a pair, with the next number as the alarm: 121 and 122, 144 and 145, 146 and 147, 148
// and 149.
enum Flag {
    kNoFlag = 0,
    kDigitalCommand = 8,
    kTightShutoff = 9,
    kStabilityLock = 10,
    kSoftStopHigh = 11,
    kSoftStopLow = 12,
    kTamperLock = 20,
    kLcdPresent = 51,
    kDeviation = 88,
    kPositionHigh = 96,
    kPositionLow = 97,
    kValveCycles = 104,
    kValveTravel = 105,
    kPilotCycles = 110,
    kPilotTravel = 111,
    kSupplyLow = 121,
    kPilotResponse = 144,
    kPiezoHigh = 146,
    kPiezoLow = 148,
    kTemperatureHigh = 156,
    kTemperatureLow = 157,
};

// High and low limits share this form: for a low limit the limit itself is the greater. With
// SLC_Limit_LowF at 5 and a command of 3, kSoftStopLow is raised; at exactly 5 it is not.
struct Comparison {
    Flag flag; ///< raised while the one is greater than the other
    ParameterId greater;
    ParameterId lesser;
};

constexpr Comparison kComparisons[] = {
    {kSoftStopHigh, Param::PARAMETER_CmdPct, Param::SLC_Limit_HighF},
    {kSoftStopLow, Param::SLC_Limit_LowF, Param::PARAMETER_CmdPct},
    {kPositionHigh, Param::position_percent_range, Param::POSA_Trvl_High_Alert},
    {kPositionLow, Param::POSA_Trvl_Low_Alert, Param::position_percent_range},
    {kValveCycles, Param::ValveCycles, Param::VCHighStartLimit},
    {kValveTravel, Param::PARAMETER_ValveTravel, Param::VTHighStartLimit},
    {kPilotCycles, Param::PilotCycles, Param::PCHighStartLimit},
    {kPilotTravel, Param::PARAMETER_PilotTravel, Param::PTHighStartLimit},
};

// The limits that cannot be configured.
constexpr double kPiezoLowAlarmVolts = -8;
constexpr double kPiezoLowWarningVolts = 2;
constexpr double kPiezoHighWarningVolts = 20;
constexpr double kPiezoHighAlarmVolts = 22.75;
constexpr double kLowestCelsius = -40;
constexpr double kHighestCelsius = 80;

constexpr int kNothingMasked = 0xFF;

} // namespace

CConditionMonitor::CConditionMonitor(CPositioner& device) : CBehaviour(device)
{
    // Steps through the ids themselves, so the masks must be numbered without a gap from the first
    // to the last.
    for (ParameterId mask = Param::StartUpMask; mask <= Param::StatusMask31; ++mask)
        device.Set(mask, kNothingMasked);
}

void CConditionMonitor::OnAdvance(double seconds)
{
    // One step back inside the band starts the count again from 0, so only an unbroken deviation
    // reaches the time limit. It is counted here because Update also runs around requests, when no
    // time has passed.
    const bool offTarget = m_device.Get(Param::AbsDevPct) > m_device.Get(Param::POSA_Toll_Err_Band);
    m_secondsOffTarget = offTarget ? m_secondsOffTarget + seconds : 0;
}

void CConditionMonitor::Update()
{
    WatchModes();
    WatchLimits();
    m_device.Publish(Param::PriorityBit, GravestFlag());
}

void CConditionMonitor::WatchModes()
{
    Report(kDigitalCommand, m_device.HasAnyBit(Param::ControlEnable, CControlLoop::kDigitalCommand));
    Report(kTightShutoff, m_device.GetInt(Param::IsTightShutoff) != 0);
    Report(kStabilityLock, m_device.GetInt(Param::ControlLocked) != 0);
    Report(kTamperLock, m_device.GetInt(Param::LocalPanel) != 0);
    Report(kLcdPresent, m_device.GetInt(Param::Status_LcdPresent) != 0);
}

void CConditionMonitor::WatchLimits()
{
    for (const auto& [flag, greater, lesser] : kComparisons)
        Report(flag, m_device.Get(greater) > m_device.Get(lesser));
    Report(kDeviation, m_secondsOffTarget > m_device.Get(Param::POSA_Dev_Time_Frm));

    const double supply = m_device.Get(Param::PSPsi);
    ReportLevel(kSupplyLow, supply < m_device.Get(Param::PSLowStartLimit), supply < m_device.Get(Param::PSLowEndLimit));

    const double response = m_device.Get(Param::PARAMETER_PilotResponseTime86);
    ReportLevel(kPilotResponse, response > m_device.Get(Param::PARAMETER_PRHighStartLimit),
                response > m_device.Get(Param::PARAMETER_PRHighEndLimit));

    const double volts = m_device.Get(Param::PARAMETER_PzVolts);
    ReportLevel(kPiezoHigh, volts > kPiezoHighWarningVolts, volts > kPiezoHighAlarmVolts);
    ReportLevel(kPiezoLow, volts < kPiezoLowWarningVolts, volts < kPiezoLowAlarmVolts);

    const double celsius = m_device.Get(Param::TemperatureC);
    Report(kTemperatureHigh, celsius > kHighestCelsius);
    Report(kTemperatureLow, celsius < kLowestCelsius);
}

void CConditionMonitor::Report(int flag, bool present)
{
    // The device's flag is touched only when the condition changes. If something else clears the
    // flag meanwhile, it stays cleared until the condition has gone and come back.
    if (m_present[flag] == present)
        return;
    m_present[flag] = present;
    SetFlag(m_device, flag, present);
}

void CConditionMonitor::ReportLevel(int warningFlag, bool warning, bool alarm)
{
    // The alarm replaces its warning, so the two are not raised together. A piezo voltage of 21
    // raises 146; at 23 that one is withdrawn and 147 raised.
    Report(warningFlag, warning && !alarm);
    Report(warningFlag + 1, alarm);
}

// Of equally grave flags the one with the lowest number.
int CConditionMonitor::GravestFlag() const
{
    // Taken from the device rather than from m_present, so flags that others have set there can
    // count too.
    const FlagSet reported = ReportedFlags(m_device);
    if (reported.none())
        return kNoFlag;
    int gravest = kNoFlag;
    for (int flag = kNoFlag + 1; flag < kFlagCount; ++flag) {
        // The first reported flag is taken whatever its severity; after that only a strictly
        // graver one replaces it, which leaves the lowest number among equals.
        if (reported[flag] && (gravest == kNoFlag || SeverityOf(flag) > SeverityOf(gravest)))
            gravest = flag;
    }
    return gravest;
}

} // namespace testbed
