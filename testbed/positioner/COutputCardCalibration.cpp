/*
 * Checks raw counts before they are stored, and can undo a card's removal from service afterwards.
 * The check sees the state before the request, so taking a card out of service and giving it a new
 * count in one request is refused.
 */
#include "testbed/positioner/COutputCardCalibration.h"

#include "testbed/positioner/CPositioner.h"

namespace testbed {
namespace {

struct Card {
    ParameterId outOfService;
    ParameterId rawCount;
};

constexpr Card kCards[] = {{Param::MfcOOS1, Param::MfcDac121}, {Param::MfcOOS2, Param::MfcDac122}};
constexpr double kHighestCount = 4095;

} // namespace

std::uint8_t COutputCardCalibration::CheckWrite(const VariableWrite& write)
{
    for (const Card& card : kCards) {
        if (write.id != card.rawCount)
            continue;
        // A card in service follows its calibrated counts; it keeps the raw count that it has.
        if (m_device.GetInt(card.outOfService) == 0 && write.value != m_device.Get(card.rawCount))
            return ResponseCode::kAccessRestricted;
        if (write.value < 0 || write.value > kHighestCount)
            return ResponseCode::kInvalidSelection;
    }
    return ResponseCode::kSuccess;
}

void COutputCardCalibration::OnWrite(ParameterId id)
{
    for (std::size_t card = 0; card < std::size(kCards); ++card) {
        // The write has already been accepted and recorded; the host notices only when it reads
        // the flag back.
        if (id == kCards[card].outOfService && m_keptInService[card])
            m_device.Set(id, 0);
    }
}

} // namespace testbed
