/*
 * Shows the calibration flags as rows driven by one constant table, with their states read from
 * the device and their masks editable. Opening the page sends one read and then fetches the masks;
 * each poll afterwards refreshes only the states. Retrieve and Apply both finish in ShowMasks, so
 * the rows are redrawn from the model and the buttons come back on whichever of the two ran.
 */
#include "gui/pages/calibration/CCalibrationErrors.h"

#include "gui/pages/calibration/CalibrationIds.h"

namespace {

// A row number becomes the first of its three dialog identifiers: row 2 gives 200 + 3 * 2 = 206.
constexpr Flag Error(int row, ParameterId status, std::uint8_t bit, AlarmCode explanation)
{
    return {IDC_FLAG_ROW(row), status, bit, Colour::kRed, explanation};
}

// Names no alarm code, so that member of Flag keeps its default; the bit is looked up in CalStatus
// rather than in an error byte.
constexpr Flag Progress(int row, std::uint8_t bit)
{
    return {IDC_FLAG_ROW(row), Param::CalStatus, bit, Colour::kGreen};
}

// In the order of the page: the stroke calibration, the analog input calibration, and what is in progress.
constexpr Flag kFlags[] = {
    Error(0, Param::CalErrStatus1, 0x01, AlarmCode::PositionRangeSmall),
    Error(1, Param::CalErrStatus1, 0x02, AlarmCode::CalibrationPositionBelowRange),
    Error(2, Param::CalErrStatus1, 0x04, AlarmCode::CalibrationPositionAboveRange),
    Error(3, Param::CalErrStatus1, 0x08, AlarmCode::NoMotionTimeOut),
    Error(4, Param::CalErrStatus1, 0x10, AlarmCode::SettleTimeOut),
    Error(5, Param::CalErrStatus1, 0x20, AlarmCode::InnerLoopOffsetTimeOut),
    Error(6, Param::CalErrStatus2, 0x10, AlarmCode::StrokeShift),
    Error(7, Param::CalErrStatus2, 0x20, AlarmCode::StrokeSpanIncrease),
    Error(8, Param::CalErrStatus2, 0x40, AlarmCode::StrokeSpanDecrease),
    Error(9, Param::CalErrStatus2, 0x02, AlarmCode::CommandRangeSmall),
    Error(10, Param::CalErrStatus2, 0x04, AlarmCode::CommandBelowRange),
    Error(11, Param::CalErrStatus2, 0x08, AlarmCode::CommandAboveRange),
    Progress(12, 0x01),
    Progress(13, 0x02),
    Progress(14, 0x10),
    Progress(15, 0x40),
};

// The positioner keeps its stroke calibration required flag unmasked, whoever writes the masks.
constexpr std::uint8_t kStrokeRequired = 0x04;

} // namespace

CCalibrationErrors::CCalibrationErrors(CGlobalSupport& support)
    : CDevicePage(support, IDD_CALIBRATION_ERRORS, L"CALERRORS")
{
}

void CCalibrationErrors::OnInitDialog()
{
    // A calibration error can be explained before anything has been read from the device.
    m_flags.Create(*this, kFlags, CFlagRows::Captions::AtOnce);
    MapRequest(IDC_APPLY, &CCalibrationErrors::Apply);
    MapRequest(IDC_RETRIEVE, &CCalibrationErrors::Retrieve);
}

void CCalibrationErrors::OnActivate()
{
    // Comes before the base class activates the page, so the rows are already marked unread when
    // its work begins.
    m_flags.ShowUnread();
    CDevicePage::OnActivate();
}

void CCalibrationErrors::Open()
{
    // The masks are requested only once this first read has been answered.
    Send(ReadEndOfBatchParameter(), Then(&CCalibrationErrors::Retrieve));
}

void CCalibrationErrors::Poll()
{
    Send(ReadStartUpStatus(), [this] { m_flags.ShowStatus(); });
}

void CCalibrationErrors::Retrieve()
{
    Send(ReadMaskBlock(), &CCalibrationErrors::ShowMasks);
}

void CCalibrationErrors::Apply()
{
    // No row of the table covers StartUpMask, so its bit is set here by hand. The OR leaves the
    // other bits as the model holds them: 0x01 becomes 0x05.
    Put(Param::StartUpMask, Support().GetBitEnumValue(Param::StartUpMask) | kStrokeRequired);
    m_flags.PutMasks(*this);
    Send(WriteMaskBlock(), &CCalibrationErrors::ShowMasks);
}

void CCalibrationErrors::ShowMasks()
{
    m_flags.ShowMasks();
    EnableButtons(true);
}
