#include "gui/pages/configuration/CConfig_Basic_DipSwitches.h"

#include "gui/pages/configuration/CConfig_Basic_DipSwitchesIds.h"
#include "gui/pages/configuration/GainDial.h"
#include "platform/widgets/CArrowLed.h"
#include "platform/widgets/CImageDisplay.h"
#include "platform/widgets/CSliderSwitch.h"
#include "platform/widgets/CToggleSwitch.h"

namespace {

struct SwitchRow {
    std::uint8_t bit;
    const wchar_t* softwareTipKey;
    const wchar_t* physicalTipKey;
};

// From the top of the page. A switch is on while its bit is clear. Bit 0x02 has no switch here and is left alone.
constexpr SwitchRow kRows[] = {
    {0x01, L"M58AIRTIP", L"IDC_PHY_SWT_AIRACTIONTIP"},
    {0x04, L"IDC_ACT_SWT_SIGNALCLOSETIP", L"IDC_PHY_SWT_SIGNALCLOSETIP"},
    {0x08, L"IDC_ACT_SWT_POSCHARTIP", L"IDC_PHY_SWT_POSCHARTIP"},
    {0x10, L"IDC_ACT_SWT_AUTOTUNETIP", L"IDC_PHY_SWT_AUTOTUNETIP"},
    {0x20, L"IDC_ACT_SWT_QUICKCALIBRATIONTIP", L"IDC_PHY_SWT_QUICKCALIBRATIONTIP"},
    {0x40, L"IDC_ACT_SWT_STABILITYTIP", L"IDC_PHY_SWT_STABILITYTIP"},
    {0x80, L"IDC_ACT_SWT_SPARETIP", L"IDC_PHY_SWT_SPARETIP"},
};

// Positions of the orientation slider, at the codes of LcdOrientation.
constexpr int kReverse = 1;
constexpr std::uint8_t kReverseCode = 0;
constexpr std::uint8_t kNormalCode = 1;
constexpr SwitchSetting kOrientation{Param::LcdOrientation, {kNormalCode, kReverseCode}};

constexpr int kOn = 1;
constexpr int kOff = 0;
constexpr double kLargestPin = 9999;
constexpr COLORREF kArrowColour = RGB(0, 0, 255);
constexpr const wchar_t* kUpsideDownPicture = L"61X Image FrontView Upside Down.JPG";

} // namespace

CConfig_Basic_DipSwitches::CConfig_Basic_DipSwitches(CGlobalSupport& support)
    : CDevicePage(support, IDD_DIP_SWITCHES, L"IDD_CONFIG_BASIC_SWITCHES")
{
}

void CConfig_Basic_DipSwitches::OnInitDialog()
{
    auto& tamperLock = CGlobalSupport::CreateSwitchToggle(*this, IDC_TAMPER_LOCK, L"IDC_TAMPER_SWITCHTIP");
    tamperLock.onChange = [this](bool on) { OnTamperLockChanged(on); };
    m_tamperLock.Create(*this, tamperLock, OnAtOne(Param::LocalPanel));
    m_pin.Create(*this, IDC_PIN, CNumberField::kNoSpin, {.minimum = 0, .maximum = kLargestPin});

    m_upsideDown = &CGlobalSupport::CreateImageDisplay(*this, IDC_UPSIDE_DOWN, kUpsideDownPicture);
    m_upsideDown->Show(false);
    m_arrows = {&CGlobalSupport::CreateLedArrow(*this, IDC_ARROW_UP),
                &CGlobalSupport::CreateLedArrow(*this, IDC_ARROW_DOWN)};
    m_arrows[0]->Point(widgets::Direction::Up, kArrowColour);
    m_arrows[1]->Point(widgets::Direction::Down, kArrowColour);
    // They light with the orientation that they stand beside, once it has been read.
    for (widgets::CArrowLed* arrow : m_arrows)
        arrow->SetLit(false);
    auto& orientation = CGlobalSupport::CreateSwitchSlider(*this, IDC_ORIENTATION, L"IDC_ISWITCHORIENTTIP");
    orientation.SetCaptions({Text(L"IDC_LBLNORMAL"), Text(L"IDC_LBLREVERSE")});
    orientation.onChange = [this](int position) { ShowOrientation(position); };
    m_orientation.Create(*this, orientation, kOrientation);
    m_orientation.onShown = [this] { ShowOrientation(m_orientation.Position()); };

    m_dial = &gain_dial::Create(*this, IDC_GAIN_DIAL);
    auto& squawk = CGlobalSupport::CreateSwitchToggle(*this, IDC_SQUAWK, L"IDC_SQUAWK_SWITCHTIP");
    m_squawk.Create(*this, squawk, OnAtOne(Param::SquawkModeConfig));
    m_settable = {&tamperLock, &orientation, &squawk};

    for (std::size_t row = 0; row < kRowCount; ++row) {
        const int index = static_cast<int>(row);
        auto& software =
            CGlobalSupport::CreateSwitchToggle(*this, IDC_SOFTWARE_SWITCH(index), kRows[row].softwareTipKey);
        m_software[row].Create(*this, software, OnWhileClear(Param::DipSwSaved, kRows[row].bit));
        m_settable.push_back(&software);
        auto& physical =
            CGlobalSupport::CreateSwitchToggle(*this, IDC_PHYSICAL_SWITCH(index), kRows[row].physicalTipKey);
        physical.SetInputEnabled(false);
        m_physical[row].Create(*this, physical, OnWhileClear(Param::DipSwInstant, kRows[row].bit));
    }
    MapRequest(IDC_APPLY, &CConfig_Basic_DipSwitches::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Basic_DipSwitches::Retrieve);
    // Until the first read there is nothing to change.
    EnableButtons(false);
}

void CConfig_Basic_DipSwitches::Open()
{
    Send(ReadList({Param::RotarySwSaved, Param::LocalInterfacePinCode, Param::LocalPanel, Param::LcdOrientation,
                   Param::SquawkModeConfig, Param::DipSwSaved, Param::DipSwInstant, kEndOfBatch}),
         &CConfig_Basic_DipSwitches::ShowSettings);
}

// The physical switches follow the device while the page is idle.
void CConfig_Basic_DipSwitches::Poll()
{
    Send(ReadList({Param::DipSwInstant}), &CConfig_Basic_DipSwitches::ShowPhysicalSwitches);
}

void CConfig_Basic_DipSwitches::Retrieve()
{
    Send(ReadList({Param::RotarySwSaved, Param::LocalInterfacePinCode, Param::LocalPanel, Param::LcdOrientation,
                   Param::SquawkModeConfig, Param::DipSwInstant, Param::DipSwSaved}),
         &CConfig_Basic_DipSwitches::ShowSettings);
}

// What the user has not changed shows what the model holds, even a code that the page cannot show, and the write
// sends that: nothing that another window wrote is put back.
void CConfig_Basic_DipSwitches::Apply()
{
    m_pin.PutInto(*this, Param::LocalInterfacePinCode);
    m_orientation.PutInto(*this);
    m_squawk.PutInto(*this);

    const std::uint8_t held = Support().GetBitEnumValue(Param::DipSwSaved);
    std::uint8_t bits = held;
    for (const CSwitchField& software : m_software)
        bits = software.Over(bits);
    if (bits != held)
        Put(Param::DipSwSaved, bits);

    Send(WriteList({Param::LocalInterfacePinCode, Param::LcdOrientation, Param::SquawkModeConfig, Param::DipSwSaved}),
         &CConfig_Basic_DipSwitches::ShowSettings);
}

void CConfig_Basic_DipSwitches::ShowSettings()
{
    for (CSwitchField& software : m_software)
        software.ShowModel();
    ShowPhysicalSwitches();
    m_pin.ShowModel(Param::LocalInterfacePinCode);
    m_tamperLock.ShowModel();
    m_orientation.ShowModel();
    m_squawk.ShowModel();
    gain_dial::Show(*m_dial, Support());
    for (widgets::CArrowLed* arrow : m_arrows)
        arrow->SetLit(true);
    m_settingsShown = true;
    EnableButtons(true);
}

// The poll reads them; they follow the model besides, as every switch does.
void CConfig_Basic_DipSwitches::ShowPhysicalSwitches()
{
    for (CSwitchField& physical : m_physical)
        physical.ShowModel();
}

// What the user may set follows the buttons: nothing before it has been read, which offline is never, since a switch
// moved then would stand for a setting that no device has. The lock is written at once, so like Apply it waits until
// nothing else is under way.
void CConfig_Basic_DipSwitches::EnableButtons(bool enable)
{
    CDevicePage::EnableButtons(enable);
    const bool settable = enable && m_settingsShown;
    for (widgets::CSwitch* control : m_settable)
        control->SetInputEnabled(settable);
    m_pin.Enable(settable);
}

void CConfig_Basic_DipSwitches::OnRefused()
{
    CDevicePage::OnRefused();
    // The model has taken back what the step put.
    if (IsSynchronised())
        m_tamperLock.ShowModel();
}

void CConfig_Basic_DipSwitches::ShowOrientation(int position)
{
    m_upsideDown->Show(position == kReverse);
}

// The lock is written at once, and only once the user has confirmed it; a No leaves the device and the model alone.
void CConfig_Basic_DipSwitches::OnTamperLockChanged(bool on)
{
    EnableButtons(false);
    Ask(
        Text(on ? L"DISABLELOCAL" : L"ENABLELOCAL"), [this, on] { Request([this, on] { WriteTamperLock(on); }); },
        [this] {
            m_tamperLock.Undo();
            EnableButtons(true);
        });
}

void CConfig_Basic_DipSwitches::WriteTamperLock(bool on)
{
    Put(Param::LocalPanel, on ? kOn : kOff);
    Send(WriteList({Param::LocalPanel}), [this] {
        m_tamperLock.ShowModel();
        EnableButtons(true);
    });
}
