// One request of a page to the positioner.
#pragma once

#include "common/ParameterId.h"
#include "common/RequestType.h"

#include <span>
#include <string>
#include <vector>

struct DeviceRequest {
    RequestType type;
    std::wstring argument;
};

struct ParameterValue {
    ParameterId id;
    std::wstring value; ///< locale-free; empty writes what the DTM's model holds
};

/// No page shows it, and pages end their first lists with it. A page knows the end of a
/// request by the DTM's notification of it, not by a parameter that arrives.
inline constexpr ParameterId kEndOfBatch = Param::CmdAdc12CntRange;

DeviceRequest ReadList(const std::vector<ParameterId>& ids);
/// Writes, for each parameter, what this window has put for it, as the DTM's model holds it when the list is asked
/// for, and the DTM fixes it then, whatever is put or put back before the list's turn comes; for a parameter that it
/// has not put, or whose put another window's write carries, what the positioner holds by the list's turn (what was
/// read or taken). A write that means its values names them (WriteValues, CDevicePage::PutAndWrite).
DeviceRequest WriteList(const std::vector<ParameterId>& ids);
DeviceRequest WriteValues(const std::vector<ParameterValue>& values);

// These run the one HART command that carries the parameter. A write goes before what is still queued, up to the
// last request that shares a value with it; it sends the parameter and what this window has put for the rest of its
// command as the model holds them when it is asked for, and the rest of the command as the positioner holds it when the
// command goes (what was read or taken, not what another window has put for its own write).
DeviceRequest ReadOne(ParameterId id);
DeviceRequest WriteOne(ParameterId id);

DeviceRequest ReadEndOfBatchParameter();
/// What the status header shows.
DeviceRequest ReadStatusParameters();
/// The 32 status bytes.
DeviceRequest ReadStartUpStatus();
DeviceRequest ReadMaskBlock();
DeviceRequest WriteMaskBlock();
