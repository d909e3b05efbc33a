// Lets the host trim the two auxiliary analog output cards: a card out of service drives the raw count it is given.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <array>

namespace testbed {

/// A card takes a new raw count only while it is out of service; in service it follows its calibrated counts.
class COutputCardCalibration : public CBehaviour {
public:
    using CBehaviour::CBehaviour;

    /// Card 1 or 2 then accepts the write that takes it out of service, but stays in service.
    void KeepInService(int card, bool keep = true) { m_keptInService.at(card - 1) = keep; }

    std::uint8_t CheckWrite(const VariableWrite& write) override;
    void OnWrite(ParameterId id) override;

private:
    std::array<bool, 2> m_keptInService{};
};

} // namespace testbed
