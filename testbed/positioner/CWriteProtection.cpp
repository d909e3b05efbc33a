/*
 * Judges a write by write_protect alone: 1 refuses it, whichever variable it names, and any other
 * value lets it pass.
 */
#include "testbed/positioner/CWriteProtection.h"

#include "testbed/positioner/CPositioner.h"

namespace testbed {

std::uint8_t CWriteProtection::CheckWrite(const VariableWrite&)
{
    constexpr int kProtected = 1;
    return m_device.GetInt(Param::write_protect) == kProtected ? ResponseCode::kWriteProtected : ResponseCode::kSuccess;
}

} // namespace testbed
