// One request of a page to the positioner, with the parameter whose arrival says that it has been carried out.
#pragma once

#include "common/ParameterId.h"
#include "common/RequestType.h"

#include <span>
#include <string>
#include <vector>

struct DeviceRequest {
    RequestType type;
    std::wstring argument;
    ParameterId awaited;

    /// The same request, ended by another parameter: the last one of the device's answer.
    DeviceRequest Until(ParameterId last) const { return {type, argument, last}; }
};

struct ParameterValue {
    ParameterId id;
    std::wstring value; ///< locale-free; empty writes what the DTM's model holds
};

/// No page shows it, so it marks the end of a list: above all of a page's first one, whose answer tells the page that
/// whatever its predecessor asked for has been dealt with.
inline constexpr ParameterId kEndOfBatch = Param::CmdAdc12CntRange;

// A list ends with its last parameter.
DeviceRequest ReadList(const std::vector<ParameterId>& ids);
/// Writes what the DTM's model holds: the values last read or put.
DeviceRequest WriteList(const std::vector<ParameterId>& ids);
DeviceRequest WriteValues(const std::vector<ParameterValue>& values);

// These run the one HART command that carries the parameter. A write overtakes everything that is still queued.
DeviceRequest ReadOne(ParameterId id);
DeviceRequest WriteOne(ParameterId id);

DeviceRequest ReadEndOfBatchParameter();
/// What the status header shows.
DeviceRequest ReadStatusParameters();
/// The 32 status bytes.
DeviceRequest ReadStartUpStatus();
DeviceRequest ReadMaskBlock();
DeviceRequest WriteMaskBlock();
