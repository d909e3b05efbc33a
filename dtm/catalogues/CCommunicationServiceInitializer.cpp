/*
 * Fills the upload and download services from two fixed lists, in list order. An entry is a
 * parameter that the command catalogue uses as a key, so one entry moves a command's whole layout.
 * The tag, for example, is the key of read command 13, which also brings the descriptor and the
 * date.
 */
#include "dtm/catalogues/CCommunicationServiceInitializer.h"

#include "common/ParameterId.h"
#include "dtm/device_model/services/transfer/IDownloadService.h"
#include "dtm/device_model/services/transfer/IUploadService.h"

namespace {

// Each entry stands for the whole command that it chooses.
constexpr ParameterId kUploadList[] = {
    Param::manufacturer_id,
    Param::position_percent_range,
    Param::PARAMETER_Loop_Current,
    Param::pv_value,
    Param::DevVarSlot00,
    Param::message,
    Param::tag,
    Param::sensor_serial_number,
    Param::analog_alarm_code,
    Param::final_assembly_number,
    Param::xmtr_specific_status_0,
    Param::PriVarSlot0,
    Param::burst_mode_control_code,
    Param::EC_Major,
    Param::PGainMaxOpn,
    Param::ControlEnable,
    Param::CurveCstY_0,
    Param::DipSwSaved_AirAction,
    Param::VALVE_Body_Mat,
    Param::PARAMETER_TRAVEL_units,
    Param::PS_Supply,
    Param::PneumaticLeakUser,
    Param::FrictionUser,
    Param::PARAMETER_ActuationRatio,
    Param::PARAMETER_PilotResponseTime86,
    Param::PARAMETER_ValveTravel,
    Param::PARAMETER_ActuatorTravel,
    Param::PARAMETER_BellowsTravel,
    Param::PARAMETER_PilotTravel,
    Param::PARAMETER_CmdFrequency,
    Param::PARAMETER_TemperatureUser,
    Param::PARAMETER_ValveHealthPct,
    Param::POSA_Trvl_High_Alert,
    Param::StartUpMask,
    Param::LocalPanel,
    Param::PARAMETER_CstRampRate,
    Param::CurveCstX_00,
    Param::PARAMETER_TrainingPeriod,
    Param::PstSchedHr,
    Param::EventCaptureNumber,
    Param::DataLogConfig,
    Param::EventTimelineConfig,
    Param::TrendConfig,
};

// Each entry must be the key of a write command, which often differs from the read key: friction
// is uploaded through FrictionUser, the key of 148, but downloaded through FRHighStartLimit, the
// key of 149. The entries follow ascending command numbers, from 51 for PriVarSlot0 to 245 for
// TrendConfig, so the units of 143 go in before the limits that start with 145.
constexpr ParameterId kDownloadList[] = {
    Param::PriVarSlot0,
    Param::ControlEnable,
    Param::CurveCstY_0,
    Param::DipSwSaved_AirAction,
    Param::VALVE_Body_Mat,
    Param::PARAMETER_TRAVEL_units,
    Param::PSHighStartLimit,
    Param::LKHighStartLimit,
    Param::FRHighStartLimit,
    Param::PARAMETER_ARHighStartLimit,
    Param::PARAMETER_PRHighStartLimit,
    Param::VTHighStartLimit,
    Param::ATHighStartLimit,
    Param::BTHighStartLimit,
    Param::PTHighStartLimit,
    Param::PARAMETER_CFHighStartLimit,
    Param::POSA_Trvl_High_Alert,
    Param::StartUpMask,
    Param::LocalPanel,
    Param::CstConfig,
    Param::CurveCstX_00,
    Param::PARAMETER_TrainingPeriod,
    Param::PstSchedHr,
    Param::EventCaptureConfig,
    Param::DataLogConfig,
    Param::EventTimelineConfig,
    Param::TrendConfig,
};

} // namespace

void CCommunicationServiceInitializer::Initialize()
{
    // Nothing here clears the services, so a second call would add the entries again.
    for (const ParameterId id : kUploadList)
        m_upload.AddParameter(id);
    for (const ParameterId id : kDownloadList)
        m_download.AddParameter(id);
}
