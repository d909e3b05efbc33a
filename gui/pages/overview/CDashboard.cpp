#include "gui/pages/overview/CDashboard.h"

#include "gui/pages/overview/CDashboardIds.h"
#include "platform/widgets/CEditBox.h"
#include "platform/widgets/CLinearGauge.h"
#include "platform/widgets/CSliderSwitch.h"
#include "platform/widgets/CThermometer.h"

namespace {

using widgets::CLinearGauge;

constexpr int kDecimals = 1;
constexpr NumberFormat kCommandPercent{.minimum = -10, .maximum = 110, .decimals = kDecimals, .unit = L"%"};
constexpr double kTemperatureLow = -50;
constexpr double kTemperatureHigh = 150;
constexpr UINT kTickMilliseconds = 500;

// The positions of the command-source switch.
constexpr int kAnalogPosition = 0;
constexpr int kDigitalPosition = 1;

// Bits of ModeStatus1.
constexpr std::uint8_t kTightShutoffMode = 0x02;
constexpr std::uint8_t kControlLockedMode = 0x04;

// Values of PriorityBit (8 x status byte + bit) that colour the position: the first stops the valve, the others warn.
constexpr std::uint8_t kPositionFailure = 88;
constexpr std::uint8_t kPositionWarnings[] = {96, 97};

constexpr const wchar_t* kMark = L"X";

struct SwitchItem {
    int valueId;
    int markId;
    ParameterId saved;
    std::uint8_t bit;
    const wchar_t* valueTip;
};

// The pilot action (bit 0x02) has no row; a difference in it shows only in the overall mark.
constexpr SwitchItem kSwitchItems[] = {
    {IDC_SWITCH_VALUE(0), IDC_SWITCH_MARK(0), Param::DipSwSaved_AirAction, 0x01, L"EDT_DIPSWT_AIRACTIONTIP"},
    {IDC_SWITCH_VALUE(1), IDC_SWITCH_MARK(1), Param::DipSwSaved_SignalClosed, 0x04, L"EDT_DIPSWT_SIGNALTIP"},
    {IDC_SWITCH_VALUE(2), IDC_SWITCH_MARK(2), Param::DipSwSaved_CharacterizationType, 0x08, L"EDT_DIPSWT_CHARTIP"},
    {IDC_SWITCH_VALUE(3), IDC_SWITCH_MARK(3), Param::DipSwSaved_AutoTune, 0x10, L"EDT_DIPSWT_AUTOTUNETIP"},
    {IDC_SWITCH_VALUE(4), IDC_SWITCH_MARK(4), Param::DipSwSaved_QuickCalibration, 0x20, L"EDT_DIPSWT_QCALTIP"},
    {IDC_SWITCH_VALUE(5), IDC_SWITCH_MARK(5), Param::DipSwSaved_ValveStability, 0x40, L"EDT_DIPSWT_STABILITYTIP"},
    {IDC_SWITCH_VALUE(6), IDC_SWITCH_MARK(6), Param::DipSwSaved_Spare, 0x80, L"EDT_DIPSWT_SPARETIP"},
};
constexpr int kSavedSwitchCount = 8;

const std::vector<ParameterId> kSetupValues = {
    Param::PilotRelayType,      Param::ControlEnable,        Param::SLC_Limit_LowF, Param::SLC_Limit_HighF,
    Param::POSA_Trvl_Low_Alert, Param::POSA_Trvl_High_Alert, kEndOfBatch,
};

const std::vector<ParameterId> kLiveValues = {
    Param::ModeStatus1,
    Param::DipSwInstant,
    Param::DipSwSaved,
    Param::PARAMETER_CmdPct,
    Param::position_percent_range,
    Param::PARAMETER_DevPct,
    Param::PARAMETER_command_perc,
    Param::PARAMETER_TemperatureUser,
};

COLORREF PositionColour(std::uint8_t priority)
{
    if (priority == kPositionFailure)
        return Colour::kRed;
    return std::ranges::find(kPositionWarnings, priority) != std::end(kPositionWarnings) ? Colour::kYellow
                                                                                         : Colour::kGreen;
}

} // namespace

CDashboard::CDashboard(CGlobalSupport& support) : CDevicePage(support, IDD_DASHBOARD, L"IDC_BUTTON_DASHBOARD") {}

void CDashboard::OnInitDialog()
{
    CreateWidgets();
    m_command.Create(*this, IDC_DIGITAL_COMMAND, IDC_DIGITAL_SPIN, kCommandPercent);
    // Each change postpones the next refresh, so that the user's number is not overtaken while it is being chosen.
    m_command.onChange = [this](double) { StartTimer(kTickTimer, kTickMilliseconds); };
    MapRequest(IDC_APPLY, &CDashboard::WriteCommand);
    // The source changes under the page when the frame or another window switches it.
    Follow(m_sourceSwitch, {Param::ControlEnable}, [this] {
        if (!IsStopped())
            ShowCommandSource();
    });
    EnableButtons(false);
}

void CDashboard::CreateWidgets()
{
    const auto box = [this](int id, const wchar_t* tipKey) {
        widgets::CEditBox& created = CGlobalSupport::CreateEditBox(*this, id, tipKey);
        created.SetAlignment(widgets::Alignment::Centre);
        return &created;
    };
    m_commandValue = box(IDC_COMMAND_VALUE, L"IDC_EDITX_COMMANDTIP");
    m_positionValue = box(IDC_POSITION_VALUE, L"IDC_EDITX_FBPOSITIONTIP");
    m_deviation = box(IDC_DEVIATION, L"EDT_ALM_POS1");
    m_tightShutoff = box(IDC_TIGHT_SHUTOFF, L"EDT_POS_CUTOFFTIP");
    m_stability = box(IDC_STABILITY_STATE, L"IDC_STATICVALSTATBILITYSTATUS");
    m_analogCommand = box(IDC_ANALOG_COMMAND, L"IDC_EDITX_ANACMD_VALUETIP");
    m_transmit = box(IDC_TRANSMIT, L"EDT_HARTTXTIP");
    m_receive = box(IDC_RECEIVE, L"EDT_HARTRXTIP");
    m_switchesDiffer = box(IDC_SWITCHES_DIFFER, L"");
    for (std::size_t row = 0; row < m_switches.size(); ++row) {
        const SwitchItem& item = kSwitchItems[row];
        m_switches[row] = {item.saved, item.bit, box(item.valueId, item.valueTip),
                           box(item.markId, L"IDC_ILABELXDIFFER")};
    }

    m_commandGauge = &CGlobalSupport::CreateLinearGauge(*this, IDC_COMMAND_GAUGE, L"IDC_ILINEARGAUGE_COMMANDTIP");
    m_commandGauge->SetRange(kCommandPercent.minimum, kCommandPercent.maximum);
    // The soft limits and travel alerts are drawn once read; at the scale's ends they would pass for the device's.
    m_commandGauge->SetMovable(CLinearGauge::kValuePointer, true);
    m_commandGauge->SetInputEnabled(false);
    m_commandGauge->onPointerMoved = [this](int pointer) { OnPointerMoved(pointer); };
    m_commandGauge->onRelease = [this](int) { OnPointerReleased(); };

    m_positionGauge = &CGlobalSupport::CreateLinearGauge(*this, IDC_POSITION_GAUGE, L"IDC_EDITX_FBPOSITIONTIP");
    m_positionGauge->SetRange(0, 100);
    m_positionGauge->SetColour(CLinearGauge::kValuePointer, Colour::kGreen);

    m_thermometer = &CGlobalSupport::CreateThermometer(*this, IDC_THERMOMETER, L"IDC_BTN_TEMP");
    m_thermometer->SetRange(kTemperatureLow, kTemperatureHigh);
    m_temperature = box(IDC_TEMPERATURE, L"M58TEMP_TOOL_TIP");

    m_sourceSwitch = &CGlobalSupport::CreateSwitchSlider(*this, IDC_SOURCE_SWITCH, L"IDC_ISWITCHDigitalAnalogTIP");
    m_sourceSwitch->SetCaptions({Text(L"Analog"), Text(L"DigOnly")});
    m_sourceSwitch->onChange = [this](int position) { OnSourceSwitched(position); };
}

// Reading

void CDashboard::SendNamed(const wchar_t* name, const DeviceRequest& request, Step onAnswer)
{
    m_transmit->SetText(name);
    Send(request, [this, name, onAnswer = std::move(onAnswer)] {
        m_receive->SetText(name);
        onAnswer(*this);
    });
}

// A page shown again before it was let go is the same window, with the last visit's values.
// Shown again, the page's fields show what the model holds, which is the last visit's: nothing is shown as read until
// this visit's reads bring it.
void CDashboard::OnActivate()
{
    CDevicePage::OnActivate();
    ShowUnread();
}

// The first opening after an activation finds the page blanked by it; a retry opens a page that shows what it read.
void CDashboard::Open()
{
    if (!std::exchange(m_blankedForOpen, false))
        ShowUnread();
    m_startReadsDone = 0;
    ReadStart();
}

const std::vector<CDashboard::StartRead>& CDashboard::StartReads()
{
    static const std::vector<StartRead> reads = {
        {L"1", ReadList(kSetupValues), &CDashboard::ShowSetup},
        {L"2", ReadOne(Param::DipSwSaved_AirAction), &CDashboard::ShowSwitchSettings},
        {L"3", ReadOne(Param::PARAMETER_TRAVEL_units), &CDashboard::ShowUnits},
        {L"4", ReadOne(Param::ControlEnable), &CDashboard::ShowModes},
    };
    return reads;
}

// A table rather than a chain from Open, so that the read that an Apply, a released pointer or a switch of the source
// gives up is made again after it without blanking what the others have shown.
void CDashboard::ReadStart()
{
    const StartRead& read = StartReads().at(m_startReadsDone);
    SendNamed(read.name, read.request, [this, show = read.show] {
        (this->*show)();
        if (++m_startReadsDone < StartReads().size())
            Next(&CDashboard::ReadStart);
    });
}

void CDashboard::ShowUnread()
{
    m_blankedForOpen = true;
    m_commandNeedsValue = true;
    m_analogCommandRead = false;
    m_chosenSource.reset();
    EnableButtons(false);
    for (const widgets::CEditBox* box : {m_commandValue, m_positionValue, m_deviation, m_tightShutoff, m_stability,
                                         m_analogCommand, m_temperature, m_switchesDiffer, m_transmit, m_receive})
        Blank(*box);
    for (const SwitchRow& row : m_switches) {
        Blank(*row.value);
        Blank(*row.mark);
    }
    Blank(Item(IDC_TEMPERATURE_UNIT));
    AwaitCommand();
    m_commandGauge->ForgetPosition(CLinearGauge::kValuePointer);
    m_commandGauge->ClearBandAndMarks();
    m_positionGauge->ForgetPosition(CLinearGauge::kValuePointer);
    m_positionGauge->SetColour(CLinearGauge::kValuePointer, Colour::kGreen);
    m_thermometer->Clear();
    m_sourceSwitch->ClearPosition();
}

void CDashboard::Poll()
{
    SendNamed(L"IDLE", ReadList(kLiveValues), &CDashboard::ShowLiveValues);
}

void CDashboard::ReadStatus()
{
    m_transmit->SetText(L"STAT");
    CDevicePage::ReadStatus();
}

void CDashboard::OnStatusRead()
{
    m_receive->SetText(L"STAT");
    m_positionGauge->SetColour(CLinearGauge::kValuePointer, PositionColour(Support().GetEnumValue(Param::PriorityBit)));
    ShowCommandSource();
}

void CDashboard::ShowSetup()
{
    m_commandGauge->SetBand(Support().GetDoubleValue(Param::SLC_Limit_LowF),
                            Support().GetDoubleValue(Param::SLC_Limit_HighF));
    m_commandGauge->SetAlertMarks(Support().GetDoubleValue(Param::POSA_Trvl_Low_Alert),
                                  Support().GetDoubleValue(Param::POSA_Trvl_High_Alert));
    ShowCommandSource();
    EnableButtons(true);
}

void CDashboard::ShowSwitchSettings()
{
    for (const SwitchRow& row : m_switches)
        row.value->SetText(Support().GetEnumText(row.saved));
}

void CDashboard::ShowUnits()
{
    Item(IDC_TEMPERATURE_UNIT).SetText(Support().GetEnumText(Param::TEMPERATURE_units));
}

void CDashboard::ShowModes()
{
    ShowControlStates(Support().GetUInt8Value(Param::IsTightShutoff) == 1,
                      Support().GetUInt8Value(Param::ControlLocked) == 1);
}

void CDashboard::ShowLiveValues()
{
    const double temperature = Support().GetDoubleValue(Param::PARAMETER_TemperatureUser);
    m_thermometer->SetValue(temperature);
    SetBox(m_temperature, temperature);

    // While the user holds the pointer, it shows what the user chooses.
    if (!m_commandGauge->IsHeld()) {
        const double command = Support().GetDoubleValue(Param::PARAMETER_CmdPct);
        SetBox(m_commandValue, command);
        m_commandGauge->SetValue(command);
        // A command that the user has begun to type or drag meanwhile stays, for Apply to write.
        if (std::exchange(m_commandNeedsValue, false) && !m_command.IsTouched())
            m_command.Show(command);
    }
    SetBox(m_analogCommand, Support().GetDoubleValue(Param::PARAMETER_command_perc));
    if (!std::exchange(m_analogCommandRead, true))
        EnableButtons(m_buttonsEnabled);
    const double position = Support().GetDoubleValue(Param::position_percent_range);
    SetBox(m_positionValue, position);
    m_positionGauge->SetValue(position);
    SetBox(m_deviation, Support().GetDoubleValue(Param::PARAMETER_DevPct));

    const std::uint8_t saved = Support().GetBitEnumValue(Param::DipSwSaved);
    ShowSwitchDifferences(Support().GetBitEnumValue(Param::DipSwInstant), saved);
    // The captions of the saved switches follow from the byte; the model learns them without asking the device. Only
    // a change is put, as each put is an edit of the data set and an entry in its audit trail.
    for (int bit = 0; bit < kSavedSwitchCount; ++bit) {
        const ParameterId id = Param::DipSwSaved_AirAction + bit;
        const unsigned value = saved & (1u << bit);
        if (Support().GetEnumValue(id) != value)
            static_cast<void>(Support().SetEngineeringValue(id, std::to_wstring(value)));
    }
    for (const SwitchRow& row : m_switches)
        row.value->SetText(Support().GetEnumText(row.saved));

    const std::uint8_t modes = Support().GetBitEnumValue(Param::ModeStatus1);
    ShowControlStates((modes & kTightShutoffMode) != 0, (modes & kControlLockedMode) != 0);
}

void CDashboard::ShowSwitchDifferences(std::uint8_t instant, std::uint8_t saved) const
{
    const std::uint8_t differences = instant ^ saved;
    m_switchesDiffer->SetText(differences != 0 ? kMark : L"");
    for (const SwitchRow& row : m_switches)
        row.mark->SetText((differences & row.bit) != 0 ? kMark : L"");
}

void CDashboard::ShowControlStates(bool tightShutoff, bool locked) const
{
    m_tightShutoff->SetText(Text(tightShutoff ? L"IDC_LBLACTIVE2" : L"STATUSINACTIVE"));
    m_stability->SetText(Text(locked ? L"PCTRLLOCKED" : L"PCTRLTRACK"));
}

void CDashboard::SetBox(widgets::CEditBox* box, double value) const
{
    box->SetText(CGlobalSupport::FormatNumber(value, kDecimals));
}

// The command source

void CDashboard::ShowCommandSource()
{
    if (m_chosenSource)
        return;
    const int position = Support().IsDigitalCommand() ? kDigitalPosition : kAnalogPosition;
    // Under the other source the valve follows another command.
    if (m_sourceSwitch->HasPosition() && m_sourceSwitch->GetPosition() != position)
        AwaitCommand();
    m_sourceSwitch->SetPosition(position);
    EnableButtons(m_buttonsEnabled);
}

void CDashboard::AwaitCommand()
{
    m_commandNeedsValue = true;
    m_command.ShowNothing();
}

bool CDashboard::MayCommand() const
{
    return Support().state.nonObserver && Support().IsDigitalCommand();
}

bool CDashboard::MaySwitch() const
{
    return Support().state.nonObserver && m_analogCommandRead;
}

void CDashboard::EnableButtons(bool enable)
{
    m_buttonsEnabled = enable;
    const bool command = enable && MayCommand();
    m_command.Enable(command);
    EnableItems({IDC_APPLY}, command);
    m_commandGauge->SetInputEnabled(command);
    m_sourceSwitch->Enable(enable && MaySwitch());
}

void CDashboard::OnSourceSwitched(int position)
{
    m_chosenSource = position;
    EnableButtons(false);
    Ask(
        Text(L"STATCTRLMODE"), [this] { Request(&CDashboard::ReadSource); },
        [this] {
            EndSourceChoice();
            EnableButtons(true);
        });
}

void CDashboard::EndSourceChoice()
{
    if (m_chosenSource) {
        m_chosenSource.reset();
        ShowCommandSource();
    }
}

// What the switch showed may be older than the source: the frame or another window may have switched it since the last
// status read, or while the user was asked. So the source and the analog command are read just before the write.
void CDashboard::ReadSource()
{
    SendNamed(L"SRC", ReadList({Param::ControlEnable, Param::PARAMETER_command_perc}), &CDashboard::WriteSource);
}

// The switch to digital is bumpless: the digital command goes with the source, at the analog command that the valve
// follows now, so that the valve stays where it is and the entry shows the command that it follows from then on. A
// switch to the source that is already on writes nothing: the digital command that it would take along is not the one
// that the valve follows.
void CDashboard::WriteSource()
{
    if (!m_chosenSource)
        return EnableButtons(true);
    SetBox(m_analogCommand, Support().GetDoubleValue(Param::PARAMETER_command_perc));
    const bool toDigital = *m_chosenSource == kDigitalPosition;
    if (Support().IsDigitalCommand() == toDigital) {
        // The entry may hold a command of before the change.
        AwaitCommand();
        EndSourceChoice();
        return EnableButtons(true);
    }
    std::uint8_t control = Support().GetBitEnumValue(Param::ControlEnable);
    if (!toDigital) {
        Put(Param::ControlEnable, control & ~kDigitalCommandBit);
        return SendNamed(L"SRC", WriteList({Param::ControlEnable}), &CDashboard::ShowSourceWritten);
    }
    Put(Param::PARAMETER_CmdPctDigital, std::clamp(Support().GetDoubleValue(Param::PARAMETER_command_perc),
                                                   kCommandPercent.minimum, kCommandPercent.maximum));
    Put(Param::ControlEnable, control | kDigitalCommandBit);
    SendNamed(L"SRC", WriteList({Param::ControlEnable, Param::PARAMETER_CmdPctDigital}),
              &CDashboard::ShowSourceWritten);
}

void CDashboard::ShowSourceWritten()
{
    EndSourceChoice();
    // The digital command starts from where the analog one has brought the valve: after a switch to digital it is the
    // command that went with the source.
    m_command.Show(Support().IsDigitalCommand() ? Support().GetDoubleValue(Param::PARAMETER_CmdPctDigital)
                                                : Support().GetDoubleValue(Param::PARAMETER_command_perc));
    m_commandNeedsValue = false;
    EnableButtons(true);
}

// The model holds the positioner's source again, which the switch then shows.
void CDashboard::OnRefused()
{
    EndSourceChoice();
    EnableButtons(true);
}

void CDashboard::OnCommunicationError()
{
    EndSourceChoice();
    EnableButtons(false);
}

// The digital command

void CDashboard::OnPointerMoved(int pointer)
{
    const double position =
        std::clamp(m_commandGauge->GetPosition(pointer), m_commandGauge->GetMinimum(), m_commandGauge->GetMaximum());
    m_commandGauge->SetPosition(pointer, position);
    m_command.Set(position);
}

void CDashboard::OnPointerReleased()
{
    if (!MayCommand() || !m_buttonsEnabled)
        return;
    EnableButtons(false);
    Request(&CDashboard::WriteCommand);
}

void CDashboard::WriteCommand()
{
    if (!MayCommand())
        return EnableButtons(true);
    Put(Param::PARAMETER_CmdPctDigital, m_command.Take());
    SendNamed(L"CMD", WriteList({Param::PARAMETER_CmdPctDigital}), &CDashboard::ShowCommandWritten);
}

void CDashboard::ShowCommandWritten()
{
    EnableButtons(true);
}
