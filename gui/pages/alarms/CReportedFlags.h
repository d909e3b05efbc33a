// The status and mask bytes of a page's flags as the positioner last reported them, for the page's report.
#pragma once

#include "gui/pages/common/CFlagRows.h"

#include <map>

/// A report says what the device holds: a box that the user has ticked but not applied is no masked flag, and a
/// value that a page has put but not yet written is no value of the device.
class CReportedFlags {
public:
    explicit CReportedFlags(const CGlobalSupport& support) : m_support(support) {}

    /// From the model, just as the status block has arrived.
    void TakeStatus(std::span<const Flag> flags);
    /// From the model, just as the mask block has arrived.
    void TakeMasks(std::span<const Flag> flags);
    /// Until the blocks arrive again.
    void Forget() { m_bytes.clear(); }

    /// "X" when one of the bits is set; blank also while the byte has not been reported.
    std::wstring SetMark(ParameterId byte, std::uint8_t bits) const;
    /// "X" when the flag is masked: when one of its bits is clear in the mask byte.
    std::wstring MaskedMark(ParameterId status, std::uint8_t bits) const;

private:
    void Take(ParameterId byte);

    const CGlobalSupport& m_support;
    std::map<ParameterId, std::uint8_t> m_bytes;
};
