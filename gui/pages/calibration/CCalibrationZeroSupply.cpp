/*
 * Lets the user store the displayed supply sensor count as the zero count. Polling keeps the count
 * current and unlocks Capture; a completed write unlocks Finish, which leads to the stroke
 * calibration.
 */
#include "gui/pages/calibration/CCalibrationZeroSupply.h"

#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/common/CNumberField.h"
#include "platform/widgets/CLabel.h"

#include <limits>

CCalibrationZeroSupply::CCalibrationZeroSupply(CGlobalSupport& support)
    : CDevicePage(support, IDD_CALIBRATION_ZERO_SUPPLY, L"IDD_ZEROSUPPLY")
{
}

void CCalibrationZeroSupply::OnInitDialog()
{
    CGlobalSupport::CreateLinkLabel(*this, IDC_STROKE_LINK, L"IDC_ILABELXSENSCALLINK", L"IDC_ILABELXSENSCALLINKTIP",
                                    ViewId::StrokeCalibration, true);
    MapClick(IDC_FINISH, [this] { ShowView(ViewId::StrokeCalibration); });
    MapClick(IDC_CAPTURE, [this] {
        // Goes off before the request is made; ShowCount or the answer to the write turns it on
        // again.
        Item(IDC_CAPTURE).Enable(false);
        Request(&CCalibrationZeroSupply::Capture);
    });
}

void CCalibrationZeroSupply::Open()
{
    // Cleared on each opening, so a count left from an earlier visit cannot be captured before a
    // new poll is answered.
    m_countShown = false;
    Send(ReadList({Param::PsAdc16CntRefPsi, Param::PsAdc16Cnt0Psi, Param::PsAdc16CntRange}));
}

void CCalibrationZeroSupply::Poll()
{
    Send(ReadList({Param::PsAdc16}), &CCalibrationZeroSupply::ShowCount);
}

void CCalibrationZeroSupply::ShowCount()
{
    Item(IDC_COUNT).SetText(std::to_wstring(Support().GetUInt16Value(Param::PsAdc16)));
    m_countShown = true;
    EnableButtons(true);
}

// Capture Zero takes only a count that the user has seen.
void CCalibrationZeroSupply::EnableButtons(bool enable)
{
    Item(IDC_CAPTURE).Enable(enable && m_countShown);
}

// The count that the box shows is taken, not a fresh reading.
void CCalibrationZeroSupply::Capture()
{
    // Text that yields no 16-bit number is refused, with 0 and 65535 quoted as the limits.
    const auto count = CGlobalSupport::TextToUInt16(Item(IDC_COUNT).Text());
    if (!count)
        Refuse(CNumberField::Refusal(*this, Item(IDC_COUNT).Text(), L"0",
                                     std::to_wstring(std::numeric_limits<std::uint16_t>::max())));
    Put(Param::PsAdc16Cnt0Psi, *count);
    Send(WriteList({Param::PsAdc16Cnt0Psi}), [this] {
        // Done in the answer to the write, not when it is sent.
        Item(IDC_FINISH).Enable(true);
        EnableButtons(true);
    });
}
