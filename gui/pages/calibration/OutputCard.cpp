/*
 * Holds the constant data that lets one page serve both analog output cards: texts, parameters,
 * status bits and report flags.
 */
#include "gui/pages/calibration/OutputCard.h"

namespace {

// Shared by both cards, because the range flag is the same bit of CalErrStatus2 for either.
constexpr ReportFlag kRangeSmall{L"AORangeSmall_lbl", L"IDC_CHECKMGTAOSMALL", L"AORangeSmallActive",
                                 L"AORangeSmallMask", Param::CalErrStatus2,   0x01};

// The report names its fields after the first card, whichever card it shows.
constexpr ReportFlag kCard1Flags[] = {
    {L"AuxCard1Fail", L"IDC_CHECKAUX1FAIL", L"AuxCard1FailActive", L"AuxCard1FailMask", Param::ElecErrStatus, 0x01},
    {L"AuxCard1NoLoopPower", L"IDC_ILED_AUX1NOPOWR", L"AuxCard1NoLoopPowerActive", L"AuxCard1NoLoopPowerMask",
     Param::ElecErrStatus, 0x04},
    {L"AuxCard1Error", L"IDC_ILED_AUX1ERR", L"AuxCard1ErrorActive", L"AuxCard1ErrorMask", Param::ElecErrStatus, 0x10},
    kRangeSmall,
};

// Each card status mask is the first card's shifted left by one: 0x01, 0x04 and 0x10 become 0x02,
// 0x08 and 0x20.
constexpr ReportFlag kCard2Flags[] = {
    {L"AuxCard1Fail", L"IDC_CHECKAUX2FAIL", L"AuxCard1FailActive", L"AuxCard1FailMask", Param::ElecErrStatus, 0x02},
    {L"AuxCard1NoLoopPower", L"IDC_ILED_AUX2NOPOWR", L"AuxCard1NoLoopPowerActive", L"AuxCard1NoLoopPowerMask",
     Param::ElecErrStatus, 0x08},
    {L"AuxCard1Error", L"IDC_ILED_AUX2ERR", L"AuxCard1ErrorActive", L"AuxCard1ErrorMask", Param::ElecErrStatus, 0x20},
    kRangeSmall,
};

} // namespace

// The three bits and the three warning texts go by position, and the bits repeat the ElecErrStatus
// masks of the report flags above; change them together. The four count parameters run from 4 mA
// through 0 and 100 percent to 20 mA.
const OutputCard kOutputCard1{
    L"AO_IDD_CALIBRATION_ANALOG_OUT",
    L"IDC_STATICAOCARD1",
    OwedWriteKind::Id::OutputCard1,
    Param::MfcDac121,
    {Param::MfcAoDac12Cnt4mA1, Param::MfcAoDac12Cnt0Pct1, Param::MfcAoDac12Cnt100Pct1, Param::MfcAoDac12Cnt20mA1},
    {0x01, 0x04, 0x10},
    {L"AUX1FAIL_WARNLONG", L"AUX1_NOCURRLONG", L"AUX1_ERRLONG"},
    kCard1Flags,
};

const OutputCard kOutputCard2{
    L"AO_IDD_CALIBRATION_ANALOG_OUT2",
    L"IDC_STATICAOCARD2",
    OwedWriteKind::Id::OutputCard2,
    Param::MfcDac122,
    {Param::MfcAoDac12Cnt4mA2, Param::MfcAoDac12Cnt0Pct2, Param::MfcAoDac12Cnt100Pct2, Param::MfcAoDac12Cnt20mA2},
    {0x02, 0x08, 0x20},
    {L"AUX2FAIL_WARNLONG", L"AUX2_NOCURRLONG", L"AUX2_ERRLONG"},
    kCard2Flags,
};

ParameterId OutputCard::OutOfService() const
{
    // Takes the first parameter of the card's owed write, so that list must not be empty and its
    // order matters.
    return OwedWriteKind::Of(serviceKind).parameters.front().id;
}
