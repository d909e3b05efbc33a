// The flags of the positioner's status block, by their numbers (8 x byte + bit), and how serious they are.
#pragma once

#include <bitset>

namespace testbed {

class CVariableStore;

inline constexpr int kFlagCount = 256;
using FlagSet = std::bitset<kFlagCount>;

enum class Severity { Notice = 1, Warning, Alarm };

Severity SeverityOf(int flag);
/// The flag belongs to a calibration: it is one of its steps or errors.
bool IsCalibrationFlag(int flag);

void SetFlag(CVariableStore& device, int flag, bool on = true);
/// The flags that are set and not masked, but for those that only say which electronics are fitted.
FlagSet ReportedFlags(const CVariableStore& device);

} // namespace testbed
