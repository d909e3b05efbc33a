#include "gui/pages/configuration/CPControl.h"

#include "gui/pages/configuration/CPControlIds.h"
#include "platform/widgets/CToggleSwitch.h"

namespace {
constexpr std::uint8_t kLowFrictionBit = 0x40;
constexpr int kOn = 1;
constexpr NumberFormat kWindowPercent{.minimum = 0, .maximum = 327, .decimals = 1, .step = 0.1, .pageStep = 1};
} // namespace

CPControl::CPControl(CGlobalSupport& support) : CDevicePage(support, IDD_PRESSURE_CONTROL, L"IDC_STATICSTABLITYLBL") {}

void CPControl::OnInitDialog()
{
    auto& highFriction = CGlobalSupport::CreateSwitchToggle(*this, IDC_STABILITY, L"IDC_ACT_SWT_STABILITYTIP");
    highFriction.onChange = [this](bool on) { m_window.Enable(on); };
    m_highFriction.Create(*this, highFriction, OnWhileClear(Param::DipSwSaved, kLowFrictionBit));
    // The window may be set while high friction is on, also when another window's write has turned it on or off.
    m_highFriction.onShown = [this] { m_window.Enable(m_highFriction.Position() == kOn); };
    m_window.Create(*this, IDC_WINDOW, IDC_WINDOW_SPIN, kWindowPercent);
    MapRequest(IDC_APPLY, &CPControl::Apply);
    MapRequest(IDC_RETRIEVE, &CPControl::Retrieve);
}

void CPControl::Open()
{
    Send(ReadList({Param::DipSwSaved, Param::PARAMETER_PressureControlWindow, kEndOfBatch}), &CPControl::ShowSettings);
}

void CPControl::Poll()
{
    Send(ReadOne(Param::ControlEnable), &CPControl::ShowControlStatus);
}

void CPControl::Retrieve()
{
    Send(ReadList({Param::DipSwSaved, Param::PARAMETER_PressureControlWindow}), &CPControl::ShowSettings);
}

void CPControl::Apply()
{
    // Untouched, both show what the model holds, and the write sends that: nothing of what another window wrote is
    // put back.
    m_window.PutInto(*this, Param::PARAMETER_PressureControlWindow);
    m_highFriction.PutInto(*this);
    Send(WriteList({Param::DipSwSaved, Param::PARAMETER_PressureControlWindow}), &CPControl::ShowSettings);
}

void CPControl::ShowSettings()
{
    m_window.ShowModel(Param::PARAMETER_PressureControlWindow);
    m_highFriction.ShowModel();
    EnableButtons(true);
}

void CPControl::ShowControlStatus()
{
    SetStaticText(IDC_CONTROL_STATUS,
                  Support().GetUInt8Value(Param::ControlLocked) == 0 ? L"PCTRLTRACK" : L"PCTRLLOCKED");
}
