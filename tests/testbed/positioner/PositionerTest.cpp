/*
 * Checks the simulated positioner as a whole: the bytes it exchanges, which requests it refuses,
 * the faults it can be told to produce, and how its valve, units, clock and counters behave. Tests
 * reach it by two ways: Execute sends a request as bytes, while Set, Write and Get work on
 * parameters directly. Valve movement needs simulated time, so a test changes a command or
 * property, advances the device and then reads the position. Expected figures start from the
 * device at rest, with 12 mA, 50 % and a supply of 60 psi.
 */
#include "testbed/positioner/CPositioner.h"

#include "dtm/catalogues/ParameterCatalogue.h"
#include "testbed/positioner/CControlLoop.h"
#include "testbed/positioner/Units.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testbed;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Relies on the ids of the clock's parts lying together, with the seconds first and the year last.
bool IsClock(ParameterId id)
{
    return id >= Param::CurrentDateTimeSec && id <= Param::CurrentDateTimeYr;
}

class PositionerTest : public testing::Test {
protected:
    // Switches to the digital command and gives the valve 20 s to come to rest before its position
    // is read. The device keeps its state between calls, so the result can depend on the position
    // that the previous call left behind.
    double SettleAt(double command)
    {
        device.Write(Param::ControlEnable, CControlLoop::kDigitalCommand);
        device.Write(Param::PARAMETER_CmdPctDigital, command);
        device.Advance(20s);
        return device.Get(Param::position_percent_range);
    }

    CPositioner device;
};

TEST_F(PositionerTest, AnswersWithTheBytesOfTheProtocol)
{
    device.SetText(Param::tag, L"AB 1");
    device.Set(Param::CurveCstY_0, -1.5);

    EXPECT_EQ(device.Execute(0).response, (Bytes{0xFE, 214, 61, 5, 6, 1, 12, 8, 0, 0x0A, 0x1B, 0x2C}));
    // 12 mA and 50 %.
    EXPECT_EQ(device.Execute(2).response, (Bytes{0x41, 0x40, 0, 0, 0x42, 0x48, 0, 0}));
    // Two ids of two bytes each are asked for, and each comes back in front of its value: four
    // bytes for id 1, two for id 0x57.
    EXPECT_EQ(device.Execute(200, {0, 1, 0, 0x57}).response, (Bytes{0, 1, 0x41, 0x40, 0, 0, 0, 0x57, 0x0A, 0x00}));
    // Characters are packed into six bits each and the text is filled up with spaces. A, B, space
    // and 1 are 000001, 000010, 100000 and 110001, which join to 0x04 0x28 0x31; four spaces give
    // 0x82 0x08 0x20.
    EXPECT_EQ(device.GetBytes(Param::tag), (Bytes{0x04, 0x28, 0x31, 0x82, 0x08, 0x20}));
    EXPECT_EQ(device.GetText(Param::tag), L"AB 1");
    // Held as a signed 16-bit count of hundredths, high byte first: -1.5 is -150, or 0xFF6A.
    EXPECT_EQ(device.GetBytes(Param::CurveCstY_0), (Bytes{0xFF, 0x6A}));
    EXPECT_EQ(device.Get(Param::CurveCstY_0), -1.5);
}

TEST_F(PositionerTest, ListAndFixedCommandsShareTheirVariablesAndWritesAreRecordedInOrder)
{
    // Id 8 takes the single byte 1, and id 3 takes the float 0x41A00000, which is 20.
    const Bytes request{0, 8, 0x01, 0, 3, 0x41, 0xA0, 0, 0};
    EXPECT_EQ(device.Execute(201, request).response, request);
    device.Execute(19, {1, 2, 3});

    EXPECT_THAT(device.Writes(),
                ElementsAre(VariableWrite{Param::ControlEnable, 1}, VariableWrite{Param::PARAMETER_CmdPctDigital, 20},
                            VariableWrite{Param::final_assembly_number, 0x010203}));
    const Bytes control = device.Execute(132).response;
    // The fixed command shows what the list command has just stored: the 1, then 50 and the new 20
    // as floats. Only the first nine bytes are compared.
    EXPECT_EQ(Bytes(control.begin(), control.begin() + 9), (Bytes{0x01, 0x42, 0x48, 0, 0, 0x41, 0xA0, 0, 0}));
}

TEST_F(PositionerTest, ARefusedRequestStoresNothing)
{
    // The first item, id 8, could be stored by itself. The refusal of the second must keep it out
    // too, which the check of ControlEnable at the end confirms.
    EXPECT_EQ(device.Execute(201, {0, 8, 0x01, 0, 1, 0, 0, 0, 0}).responseCode, ResponseCode::kInvalidSelection);
    // Id 3 needs the four bytes of a float and gets one.
    EXPECT_EQ(device.Execute(201, {0, 8, 0x01, 0, 3, 0x41}).responseCode, ResponseCode::kTooFewBytes);
    EXPECT_EQ(device.Execute(133, {0x01}).responseCode, ResponseCode::kTooFewBytes);
    EXPECT_EQ(device.Execute(129).responseCode, ResponseCode::kNotImplemented);
    // Set does not count as a write, so the list of writes can still be expected to be empty
    // below.
    device.Set(Param::write_protect, 1);
    EXPECT_EQ(device.Execute(201, {0, 8, 0x01}).responseCode, ResponseCode::kWriteProtected);

    EXPECT_THAT(device.Writes(), IsEmpty());
    EXPECT_EQ(device.Get(Param::ControlEnable), 0);
}

TEST_F(PositionerTest, AReadOfSlotsAnswersForThoseAskedAndLeavesTheSettingsAlone)
{
    // Asks for variables 0 and 13 in the first two slots. A slot takes six bytes of the answer:
    // the variable, its unit and a float, so twelve bytes cover both.
    const Bytes response = device.Execute(33, {0, 13, 0, 0}).response;

    // 12 mA, then 60 psi.
    EXPECT_EQ(Bytes(response.begin(), response.begin() + 12),
              (Bytes{0, 39, 0x41, 0x40, 0, 0, 13, 6, 0x42, 0x70, 0, 0}));
    // Asking for variable 0 in the first slot must not replace the 5 configured for it.
    EXPECT_EQ(device.Get(Param::DevVarSlot00), 5);
}

TEST_F(PositionerTest, EverySettingStartsAtAValueThatTheProductAccepts)
{
    for (const auto table : {ParameterCatalogue::StandardRows(), ParameterCatalogue::DeviceSpecificRows()}) {
        for (const ParameterRow& row : table) {
            // The clock holds the time of day, not a setting: its own test follows it.
            if (row.access != EAccessMode::ReadWrite || IsClock(row.id))
                continue;
            SCOPED_TRACE(row.id);
            // An enumerated setting must start at one of its listed values, another one within its
            // range if it has one. The range is in unscaled numbers, so the value is divided by
            // the row's factor before the comparison.
            if (IsEnumType(row.type)) {
                EXPECT_NE(std::ranges::find(row.values, device.GetInt(row.id), &EnumEntry::value), row.values.end());
            } else if (row.range) {
                EXPECT_GE(device.Get(row.id) / row.factor, row.range->low);
                EXPECT_LE(device.Get(row.id) / row.factor, row.range->high);
            }
        }
    }
}

TEST_F(PositionerTest, FaultsHitTheExchangesTheyAreMeantFor)
{
    // Command 0 is passed over and does not use up the skip. The first command 1 is skipped, the
    // second command 1 and command 2 get the busy code 32, and with the count of two used up the
    // last command 1 is answered normally.
    device.Inject({.kind = FaultKind::ResponseCode, .value = ResponseCode::kBusy, .skip = 1, .count = 2});
    std::vector<int> codes;
    for (const unsigned command : {0, 1, 0, 1, 2, 1})
        codes.push_back(device.Execute(command).responseCode);
    EXPECT_THAT(codes, ElementsAre(0, 0, 0, 32, 32, 0));

    device.Inject({.kind = FaultKind::Silence, .command = 19});
    EXPECT_EQ(device.Execute(19, {1, 2, 3}).fault, FaultKind::Silence);
    // The silenced request is not carried out either.
    EXPECT_THAT(device.Writes(), IsEmpty());
}

TEST_F(PositionerTest, TheValveBreaksAwayAndThenFollowsWithItsLag)
{
    device.Valve().properties.lagSeconds = 1;
    device.Valve().properties.frictionLbf = 60; // taken up in 0.1 s
    device.Set(Param::PARAMETER_Loop_Current, 20);

    // The whole first 100 ms go into overcoming friction, so the valve is still at 50 %.
    device.Advance(100ms);
    EXPECT_NEAR(device.Get(Param::position_percent_range), 50, 1e-3);
    device.Advance(1s);
    // One lag of 1 s after breaking away, 1/e of the 50 % step remains: 100 - 18.4 = 81.6 %.
    EXPECT_NEAR(device.Get(Param::position_percent_range), 100 - 50 / std::exp(1.0), 1e-3);
    device.Advance(20s);
    EXPECT_EQ(device.Get(Param::position_percent_range), 100);
    // The friction is part of the load: 610 / 25 = 24.4.
    EXPECT_NEAR(device.Get(Param::PDUser), (150 + 400 + 60) / 25.0, 1e-3);
}

TEST_F(PositionerTest, HysteresisDeadBandAndOffsetShowAsSet)
{
    device.Valve().properties.hysteresis = 2;
    device.Valve().properties.offset = 0.5;
    // Half of the hysteresis holds the valve back on either side, and the offset is added. Coming
    // from below gives 60 - 1 + 0.5 = 59.5, and coming down from 80 gives 60 + 1 + 0.5 = 61.5.
    EXPECT_EQ(SettleAt(60), 59.5);
    SettleAt(80);
    EXPECT_EQ(SettleAt(60), 61.5);

    // Replaces all properties, so hysteresis and offset are back at their defaults. The command of
    // 60.5 is only 0.5 from the previous 60 and leaves the valve there; 61.5 exceeds the band of 1
    // and is followed in full.
    device.Valve().properties = {.deadBand = 1};
    EXPECT_EQ(SettleAt(60.5), 60);
    EXPECT_EQ(SettleAt(61.5), 61.5);
}

TEST_F(PositionerTest, TheTargetObeysCurveShutOffSoftLimitsAndOverride)
{
    device.Write(Param::DipSwSaved_CharacterizationType, 0);
    device.Write(Param::CharacterizationCurveSelect, 6);
    device.Write(Param::CurveCstY_10, 54);
    // Half way between the curve points at 45 and 50 % the target is half way between their
    // values: (45 + 54) / 2 = 49.5.
    EXPECT_EQ(SettleAt(47.5), 49.5);

    device.Write(Param::PARAMETER_TightShutoffLwr, 5);
    EXPECT_EQ(SettleAt(4), 0);
    device.Write(Param::SLC_Limit_HighF, 80);
    EXPECT_EQ(SettleAt(95), 80);

    // The override goes before the command of 95 and the limits set above, which all stay in force
    // for the rest of the test.
    device.OverrideTarget(30);
    EXPECT_EQ(SettleAt(95), 30);
}

TEST_F(PositionerTest, AMeasurementSetByATestStaysUntilTheSimulationChangesIt)
{
    device.Set(Param::PS_Supply, 42);
    device.Advance(1s);
    EXPECT_EQ(device.Get(Param::PS_Supply), 42);

    // A change of units recomputes the reading from the simulated supply: 60 psi is 4.137 bar.
    // Converting the 42 set above would give about 2.9.
    device.Write(Param::UNITS_Press, Unit::kBar);
    EXPECT_NEAR(device.Get(Param::PS_Supply), 4.137, 1e-3);
}

} // namespace

namespace {

TEST(UserUnitsTest, RecordedTemperaturesAndTheAreaFollowTheChosenUnits)
{
    CPositioner device;
    device.Write(Param::TEMPERATURE_units, Unit::kFahrenheit);
    device.Write(Param::PARAMETER_LifetimeTemperatureMax, 131);
    // Computed from the value the device holds, not from the 131 written, so that only the change
    // of units is tested.
    const double celsius = (device.Get(Param::PARAMETER_LifetimeTemperatureMax) - 32) / 1.8;
    device.Write(Param::TEMPERATURE_units, Unit::kCelsius);
    EXPECT_NEAR(device.Get(Param::PARAMETER_LifetimeTemperatureMax), celsius, 0.01);

    device.Write(Param::AreaUnits, 0);
    device.Write(Param::ActuatorAreaUser, 50);
    EXPECT_NEAR(device.Get(Param::ActuatorAreaIn2), 50, 1e-4);
    device.Write(Param::AreaUnits, 1);
    // Changing the unit converts the area already stored, while the write below goes the other way
    // and must be converted back to square inches.
    EXPECT_NEAR(device.Get(Param::ActuatorAreaUser), 50 * 6.452, 1e-3);
    device.Write(Param::ActuatorAreaUser, 153.6);
    EXPECT_NEAR(device.Get(Param::ActuatorAreaIn2), 153.6 / 6.452, 1e-4);
}

TEST_F(PositionerTest, ItsClockStartsAtTheComputersTime)
{
    using namespace std::chrono;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    const auto computer = sys_days(year(now.wYear) / now.wMonth / now.wDay) + hours(now.wHour) + minutes(now.wMinute) +
                          seconds(now.wSecond);
    // The device counts its years from 2000. Comparing whole points in time lets a minute or
    // midnight pass between the two readings without a false failure.
    const auto positioner =
        sys_days(year(2000 + device.GetInt(Param::CurrentDateTimeYr)) / device.GetInt(Param::CurrentDateTimeMon) /
                 device.GetInt(Param::CurrentDateTimeDay)) +
        hours(device.GetInt(Param::CurrentDateTimeHr)) + minutes(device.GetInt(Param::CurrentDateTimeMin)) +
        seconds(device.GetInt(Param::CurrentDateTimeSec));
    // The positioner was made a moment before the computer's clock was read.
    EXPECT_LE(abs(computer - positioner), 5s);
}

// A reversal ends each movement, and no movement is longer than the full stroke: the travel in full strokes cannot
// outrun the cycles, and the rates per hour in service agree with the counts.
TEST_F(PositionerTest, ItsWearCountersAgreeWithEachOther)
{
    struct Counters {
        ParameterId travel, cycles, travelWarning, cycleWarning;
        // Left empty for the actuator and the bellows, whose rates are then not checked.
        std::optional<ParameterId> travelRate, cycleRate;
    };
    const Counters counters[] = {
        {Param::PARAMETER_ValveTravel, Param::ValveCycles, Param::VTHighStartLimit, Param::VCHighStartLimit,
         Param::PARAMETER_VTCnterRateMonitor, Param::PARAMETER_VCCnterRateMonitor},
        {Param::PARAMETER_ActuatorTravel, Param::ActuatorCycles, Param::ATHighStartLimit, Param::ACHighStartLimit},
        {Param::PARAMETER_BellowsTravel, Param::BellowsCycles, Param::BTHighStartLimit, Param::BCHighStartLimit},
        {Param::PARAMETER_PilotTravel, Param::PilotCycles, Param::PTHighStartLimit, Param::PCHighStartLimit,
         Param::PARAMETER_PTCnterRateMonitor, Param::PARAMETER_PCCnterRateMonitor},
    };
    const double hours = device.Get(Param::PARAMETER_LifetimeHours);
    for (const Counters& counter : counters) {
        EXPECT_LE(device.Get(counter.travel), device.Get(counter.cycles)) << counter.travel;
        EXPECT_LE(device.Get(counter.travelWarning), device.Get(counter.cycleWarning)) << counter.travel;
        for (const auto& [count, rate] :
             {std::pair{counter.travel, counter.travelRate}, {counter.cycles, counter.cycleRate}})
            if (rate) {
                // A rate per hour times the hours in service must give back the count to within 1
                // %.
                EXPECT_NEAR(device.Get(*rate) * hours, device.Get(count), device.Get(count) * 0.01) << count;
            }
    }
    // Valve and actuator move together, so their counters must be equal.
    EXPECT_EQ(device.Get(Param::PARAMETER_ActuatorTravel), device.Get(Param::PARAMETER_ValveTravel));
    EXPECT_EQ(device.Get(Param::ActuatorCycles), device.Get(Param::ValveCycles));
}

} // namespace
