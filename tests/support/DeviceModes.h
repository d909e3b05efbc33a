// What puts the simulated positioner out of its normal service, taken at one moment so that two moments compare.
#pragma once

#include "testbed/positioner/CPositioner.h"
#include "testbed/positioner/CSignatureTests.h"
#include "testbed/positioner/CStrokeCalibration.h"

#include <optional>
#include <ostream>

namespace test {

// Holds plain copies of the device's values, so a snapshot taken before an action stays as it was
// while the device changes.
struct DeviceModes {
    int writeProtection = 0;
    int controlEnable = 0; ///< digital command, out of service
    int calibrationState = 0;
    int commandCalibration = 0;
    int signatureConfig = 0;
    int trendConfig = 0;
    int outputCardsOutOfService = 0;
    bool calibrationRunning = false;
    bool testRunning = false;
    // Empty when no override is set, which differs from an override of 0.0; PrintTo then writes
    // "its command".
    std::optional<double> targetOverride;

    static DeviceModes Of(testbed::CPositioner& device)
    {
        // Designated initialisers must follow the order in which the members are declared, and a
        // member left out here would silently keep its default.
        return {.writeProtection = device.GetInt(Param::write_protect),
                .controlEnable = device.GetInt(Param::ControlEnable),
                .calibrationState = device.GetInt(Param::CalibrationState),
                .commandCalibration = device.GetInt(Param::CmdConfig),
                .signatureConfig = device.GetInt(Param::SignatureConfig),
                .trendConfig = device.GetInt(Param::TrendConfig),
                .outputCardsOutOfService = device.GetInt(Param::MfcOOS1) + device.GetInt(Param::MfcOOS2),
                .calibrationRunning = device.Behaviour<testbed::CStrokeCalibration>().IsRunning(),
                .testRunning = device.Behaviour<testbed::CSignatureTests>().IsRunning(),
                .targetOverride = device.TargetOverride()};
    }

    // Compares member by member, so a new field takes part by itself, but it must be added to Of
    // and PrintTo by hand.
    bool operator==(const DeviceModes&) const = default;

    // GoogleTest finds this friend through the argument's type and uses it when a comparison
    // fails; otherwise it would print the raw bytes of the structure.
    friend void PrintTo(const DeviceModes& modes, std::ostream* out)
    {
        *out << "{write protection " << modes.writeProtection << ", control " << modes.controlEnable << ", calibration "
             << modes.calibrationState << (modes.calibrationRunning ? " running" : "") << ", command calibration "
             << modes.commandCalibration << ", signature " << modes.signatureConfig
             << (modes.testRunning ? " running" : "") << ", trend " << modes.trendConfig << ", cards out of service "
             << modes.outputCardsOutOfService << ", target "
             << (modes.targetOverride ? std::to_string(*modes.targetOverride) : "its command") << "}";
    }
};

} // namespace test
