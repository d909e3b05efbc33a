#include "gui/shell/CNavigationTree.h"

#include "common/DeviceIdentity.h"
#include "gui/framework/ITextResource.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/areas/INavigationArea.h"

namespace {

using Row = CNavigationTree::Row;
using enum ViewId;

constexpr Row kDashboard[] = {{Dashboard, L"IDC_BUTTON_DASHBOARD", Root}};

constexpr Row kOfflineDiagnostics[] = {
    {OfflineDiagnosticsMenu, L"IDC_BUTTON_DIAGNOSTIC", Root},
    {DataLogger, L"IDD_DIAGNOSTIC_DATALOGGER", OfflineDiagnosticsMenu},
};

// Both trees have these.
constexpr Row kTests[] = {
    {RampTest, L"IDD_DIAGNOSTIC_RAMP_TEST", OfflineDiagnosticsMenu},
    {RampCompare, L"IDC_BTN_COMPARE", RampTest},
    {StepTest, L"IDD_DIAGNOSTIC_STEP_TEST", OfflineDiagnosticsMenu},
    {StepCompare, L"IDC_BTN_COMPARE", StepTest},
    {HdrlTest, L"IDD_DIAGNOSTIC_HDRL", OfflineDiagnosticsMenu},
    {HdrlCompare, L"IDC_BTN_COMPARE", HdrlTest},
    {PartialStrokeTest, L"PARTTEST", OfflineDiagnosticsMenu},
    {PartialStrokeCompare, L"IDC_BTN_COMPARE", PartialStrokeTest},
};

constexpr Row kOfflineConfiguration[] = {
    {ConfigurationMenu, L"IDC_BUTTON_CONFIGURATOR", Root},
    {ConfigurationTransfer, L"IDC_BUTTON_CFGMGT", ConfigurationMenu},
    {CustomConfigurationMenu, L"CONTROLMENU", ConfigurationMenu},
    {CustomCharacterization, L"IDC_BUTTON_CUS_CHAR", CustomConfigurationMenu},
};

constexpr Row kOnlineMonitoring[] = {
    {AlarmMenu, L"IDC_BUTTON_ALARMS", Root, Dashboard},
    {AlarmAnnunciator, L"IDC_BUTTON_ALMANNUCIATE", AlarmMenu},
    {AlarmManagement, L"IDD_ALARM_MGMT_ANNUNCIATE", AlarmMenu},
    {EventHistory, L"IDC_BUTTON_EVENTS", AlarmMenu},

    {HealthMenu, L"IDC_BTN_HEALTH", Root, AlarmMenu},
    {ValveHealth, L"IDD_HEALTH_VALVE", HealthMenu},
    {ValveCycles, L"VALCYCANDTRAVMENU", ValveHealth},
    {PositionerHealth, L"IDD_HEALTH_POSITIONER", HealthMenu},
    {TemperatureHumidity, L"IDC_BTN_TEMP", PositionerHealth},
    {PilotRelay, L"PILOTMENU", PositionerHealth},
    {PiezoVoltage, L"EDT_ALM_ELE4", PositionerHealth},
    {ActuatorHealth, L"IDD_HEALTH_ACTUATOR", HealthMenu},
    {ControlHealth, L"CTRLHEALTH", HealthMenu},
    {PositionDeviation, L"IDC_BTN_DEVIATION", ControlHealth},
    {TravelAlerts, L"POSNALERT", ControlHealth},

    {OnlineDiagnosticsMenu, L"MAINONLINEDIAGMENU", Root},
    {DataLogger, L"IDD_DIAGNOSTIC_DATALOGGER", OnlineDiagnosticsMenu},
    {OfflineDiagnosticsMenu, L"MAINOFFLINEDIAGMENU", Root},
};

constexpr Row kOnlineSettings[] = {
    {CalibrationMenu, L"IDC_BUTTON_CALIBRATOR", Root},
    {StrokeCalibration, L"EDT_ALM_CAL1", CalibrationMenu},
    {AnalogInCalibration, L"EDT_ALM_CAL2", CalibrationMenu},
    {CalibrationErrors, L"CALERRORS", CalibrationMenu},

    {ConfigurationMenu, L"IDC_BUTTON_CONFIGURATOR", Root},
    {ConfigurationTransfer, L"IDC_BUTTON_CFGMGT", ConfigurationMenu},
    {DipSwitches, L"IDC_STATICLOCALGRP", ConfigurationMenu},
    {CustomConfigurationMenu, L"CONTROLMENU", ConfigurationMenu},
    {Cutoff, L"IDC_BUTTON_CUTOFF", CustomConfigurationMenu},
    {SoftLimits, L"IDC_BUTTON_SOFTLIMITS", CustomConfigurationMenu},
    {Gains, L"POSGAINMENU", CustomConfigurationMenu},
    {PressureControl, L"IDC_STATICSTABLITYLBL", CustomConfigurationMenu},
    {Characterization, L"IDC_BUTTON_CUS_CHAR", CustomConfigurationMenu},
    {CustomCharacterization, L"IDD_CONFIG_CUST_CHAR", Characterization},
    {InformationMenu, L"IDC_BUTTON_INFO", ConfigurationMenu},
    {ActuatorInformation, L"IDC_STATICACTUATOR", InformationMenu},
    {BodyInformation, L"IDC_BUTTON_INFO_BODY", InformationMenu},
    {TrimInformation, L"IDC_BUTTON_INFO_TRIM", InformationMenu},
    {HartInformation, L"IDC_BUTTON_INFO_HART", InformationMenu},
    {Units, L"IDD_CONFIG_CUST_UNITS", ConfigurationMenu},
};

constexpr Row kTechnicianRows[] = {
    {TechnicianValues, L"IDD_TECHSENSORS", OnlineDiagnosticsMenu, DataLogger},
    {TechnicianDetails, L"IDD_TECHANNUNCIATOR", AlarmMenu, EventHistory},
    {EditVariable, L"IDD_CONFIG_CUST_EDIT_VAR", ConfigurationMenu, Units},
};

struct CardRow {
    NotificationId add;
    NotificationId remove;
    Row row;
};

constexpr CardRow kCardRows[] = {
    {Notification::AddAnalogOutput,
     Notification::RemoveAnalogOutput,
     {AnalogOutCalibration, L"AO_IDD_CALIBRATION_ANALOG_OUT", Card1Menu}},
    {Notification::AddAnalogOutput2,
     Notification::RemoveAnalogOutput2,
     {AnalogOut2Calibration, L"AO_IDD_CALIBRATION_ANALOG_OUT2", Card2Menu}},
    {Notification::AddDigitalOutput, Notification::RemoveDigitalOutput, {DigitalOut, L"IDC_RADIO_DO", Card1Menu}},
    {Notification::AddDigitalOutput2, Notification::RemoveDigitalOutput2, {DigitalOut2, L"IDC_RADIO_DO", Card2Menu}},
};

} // namespace

CNavigationTree::CNavigationTree(IUIController& controller, const ITextResource& texts)
    : m_controller(controller), m_area(*controller.GetNavigationArea()), m_texts(texts)
{
}

void CNavigationTree::Clear() const
{
    m_area.RemoveAll();
}

void CNavigationTree::BuildOfflineTree() const
{
    AddRoot();
    Remove(DataLogger); // its online page must not serve offline
    AddAll(kOfflineDiagnostics);
    AddAll(kTests);
    AddAll(kOfflineConfiguration);
}

void CNavigationTree::EnsureRootEntry() const
{
    if (m_area.FindItem(Root))
        return;
    AddRoot();
    AddAll(kDashboard);
}

void CNavigationTree::BuildOnlineTree() const
{
    AddAll(kOnlineMonitoring);
    AddAll(kTests);
    AddAll(kOnlineSettings);
}

void CNavigationTree::ToggleTechnicianEntries(bool mayAdd) const
{
    for (const Row& row : kTechnicianRows) {
        if (!Remove(row.view) && mayAdd)
            Add(row);
    }
}

void CNavigationTree::UpdateCardEntries(NotificationId id, bool mayAdd) const
{
    for (const CardRow& card : kCardRows) {
        if (id == card.add && mayAdd)
            Add(card.row);
        else if (id == card.remove)
            Remove(card.row.view);
    }
}

void CNavigationTree::AddRoot() const
{
    if (!m_area.FindItem(Root))
        m_area.AddEntry(Root, DeviceIdentity::kDeviceTypeName, nullptr, nullptr);
}

void CNavigationTree::Add(const Row& row) const
{
    if (!m_area.FindItem(row.view))
        m_area.AddEntry(row.view, m_texts.GetText(row.labelKey), m_area.FindItem(row.parent),
                        m_area.FindItem(row.after));
}

void CNavigationTree::AddAll(std::span<const Row> rows) const
{
    for (const Row& row : rows)
        Add(row);
    m_area.Expand(m_area.FindItem(Root));
}

bool CNavigationTree::Remove(ViewId view) const
{
    const HTREEITEM item = m_area.FindItem(view);
    if (!item)
        return false;
    m_area.RemoveEntry(item);
    m_controller.RemoveView(view);
    return true;
}
