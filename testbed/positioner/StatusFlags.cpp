/*
 * Maps flag numbers to bits of the device's status bytes and to severities. SetFlag and
 * ReportedFlags split a number in the same way, so a flag that is set and reported comes back
 * under its own number. Severities come from tables of ranges that include both ends.
 */
#include "testbed/positioner/StatusFlags.h"

#include "testbed/positioner/CVariableStore.h"

#include <algorithm>

namespace testbed {
namespace {

constexpr int kFlagsPerByte = 8;

struct FlagRange {
    int first;
    int last;
};

// All others are warnings.
constexpr FlagRange kNotices[] = {{0, 1}, {8, 31}, {48, 55}, {81, 87}};
constexpr FlagRange kAlarms[] = {{2, 3},     {32, 47},   {80, 80},   {88, 89},   {98, 98},   {122, 122},
                                 {134, 135}, {145, 145}, {147, 147}, {149, 150}, {152, 152}, {200, 231}};

constexpr FlagRange kCalibrationFlags[] = {{24, 47}, {224, 231}};

bool IsIn(std::span<const FlagRange> ranges, int flag)
{
    return std::ranges::any_of(ranges, [flag](FlagRange range) { return range.first <= flag && flag <= range.last; });
}

} // namespace

Severity SeverityOf(int flag)
{
    if (IsIn(kAlarms, flag))
        return Severity::Alarm;
    // Flag 80 is an alarm, 81 a notice, and 90, which is in neither table, a warning.
    return IsIn(kNotices, flag) ? Severity::Notice : Severity::Warning;
}

bool IsCalibrationFlag(int flag)
{
    return IsIn(kCalibrationFlags, flag);
}

void SetFlag(CVariableStore& device, int flag, bool on)
{
    // Flag 35 lands in byte 35 / 8 = 4 as 1u << 3 = 0x08, since % binds tighter than <<.
    device.SetBits(Param::StartUpStatus + flag / kFlagsPerByte, 1u << flag % kFlagsPerByte, on);
}

FlagSet ReportedFlags(const CVariableStore& device)
{
    FlagSet flags;
    for (int byte = 0; byte < kFlagCount / kFlagsPerByte; ++byte) {
        const ParameterId status = Param::StartUpStatus + byte;
        // A mask bit of 1 lets its flag through.
        const unsigned bits = device.GetBytes(status).front() & device.GetBytes(Param::StartUpMask + byte).front();
        // The bits become a FlagSet before the shift because byte 31 moves by 248 places.
        if (bits != 0 && status != Param::ElectronicConfigStatus)
            flags |= FlagSet(bits) << byte * kFlagsPerByte;
    }
    return flags;
}

} // namespace testbed
