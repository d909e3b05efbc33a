#include "gui/pages/overview/CTechnicianDetails.h"

#include "gui/pages/overview/CTechnicianDetailsIds.h"

namespace {

using enum AlarmCode;

constexpr ParameterId kBoard = Param::MBoardDetailStatus;
constexpr ParameterId kElectronics = Param::ElecDetailStatus;
constexpr ParameterId kSoftware = Param::SoftDetailStatus;

// The bits of these bytes that have no row are kept as they are when the masks are written.
constexpr Flag kFlags[] = {
    {IDC_DETAIL_ROW(0), kBoard, 0x02, Colour::kRed, OscillatorFault},
    {IDC_DETAIL_ROW(1), kBoard, 0x04, Colour::kRed, PositionAdcFailure},
    {IDC_DETAIL_ROW(2), kBoard, 0x08, Colour::kRed, SupplyVoltageError},
    {IDC_DETAIL_ROW(3), kBoard, 0x10, Colour::kRed, ReferenceVoltageError},
    {IDC_DETAIL_ROW(4), kBoard, 0x20, Colour::kRed, ShuntVoltageError},
    {IDC_DETAIL_ROW(5), kElectronics, 0x01, Colour::kRed, PilotCannotOpen},
    {IDC_DETAIL_ROW(6), kElectronics, 0x02, Colour::kRed, PilotCannotShut},
    {IDC_DETAIL_ROW(7), kElectronics, 0x04, Colour::kRed, HallSensorFailure},
    {IDC_DETAIL_ROW(8), kSoftware, 0x01, Colour::kRed, NvMemoryCrcError},
    {IDC_DETAIL_ROW(9), kSoftware, 0x02, Colour::kRed, RamError},
    {IDC_DETAIL_ROW(10), kSoftware, 0x04, Colour::kRed, RamCrcError},
    {IDC_DETAIL_ROW(11), kSoftware, 0x08, Colour::kRed, FlashCrcError},
    {IDC_DETAIL_ROW(12), kSoftware, 0x10, Colour::kRed, WatchdogTimeOut},
    {IDC_DETAIL_ROW(13), kSoftware, 0x20, Colour::kRed, StackOverflow},
    {IDC_DETAIL_ROW(14), kSoftware, 0x40, Colour::kRed, CpuUsage},
    {IDC_DETAIL_ROW(15), kSoftware, 0x80, Colour::kRed, FirmwareUpdate},
    {IDC_DETAIL_ROW(16), kElectronics, 0x08, Colour::kRed, InnerLoopOffsetOut},
};

} // namespace

CTechnicianDetails::CTechnicianDetails(CGlobalSupport& support)
    : CDevicePage(support, IDD_TECHNICIAN_DETAILS, L"Alarm & Calibration Details")
{
}

void CTechnicianDetails::OnInitDialog()
{
    m_flags.Create(*this, kFlags);
    MapRequest(IDC_APPLY, &CTechnicianDetails::WriteMasks);
    MapRequest(IDC_RETRIEVE, &CTechnicianDetails::ReadMasks);
}

// The boxes are enabled once they show the masks.
void CTechnicianDetails::EnableExplanations(bool enable) const
{
    for (const Flag& flag : kFlags)
        EnableItems({IDC_FLAG_INFO(flag.id)}, enable);
}

void CTechnicianDetails::Open()
{
    Send(ReadEndOfBatchParameter(), &CTechnicianDetails::OnSynchronised);
}

void CTechnicianDetails::OnSynchronised()
{
    EnableExplanations(true);
    Next(&CTechnicianDetails::ReadMasks);
}

void CTechnicianDetails::ReadMasks()
{
    Send(ReadMaskBlock(), &CTechnicianDetails::ShowMasks);
}

void CTechnicianDetails::WriteMasks()
{
    m_flags.PutMasks(*this);
    Send(WriteMaskBlock(), &CTechnicianDetails::ShowMasks);
}

void CTechnicianDetails::ShowMasks()
{
    m_flags.ShowMasks();
    EnableButtons(true);
}

void CTechnicianDetails::Poll()
{
    Send(ReadStartUpStatus(), [this] { m_flags.ShowStatus(); });
}
