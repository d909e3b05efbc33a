// What tells the two auxiliary analog output cards apart: their parameters and their bits of the status block.
#pragma once

#include "common/OwedWriteKind.h"
#include "gui/pages/common/ReportFlag.h"

#include <array>
#include <span>

struct OutputCard {
    const wchar_t* titleKey; ///< names the card's page in the tree and the status bar
    const wchar_t* nameKey;  ///< the card that the page calibrates, as the page says it
    /// What the positioner is owed for a card that a calibration has taken out of service.
    OwedWriteKind::Id serviceKind;
    ParameterId rawCount; ///< what the card drives onto its loop while it is out of service
    /// The counts of 4 mA, 0 %, 100 % and 20 mA, in the order of the gauge's pointers.
    std::array<ParameterId, 4> markers;
    /// Of ElecErrStatus, in the order in which they are explained: failed, no loop current, error.
    std::array<std::uint8_t, 3> faultBits;
    std::array<const wchar_t*, 3> faultKeys;
    std::span<const ReportFlag> reportFlags;

    /// 0 in service, 1 out of service.
    ParameterId OutOfService() const;
};

extern const OutputCard kOutputCard1;
extern const OutputCard kOutputCard2;
