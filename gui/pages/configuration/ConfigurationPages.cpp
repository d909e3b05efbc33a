#include "gui/pages/common/PageEntry.h"

#include "gui/pages/configuration/CConfig_Basic_DipSwitches.h"
#include "gui/pages/configuration/CConfig_Cust_Char.h"
#include "gui/pages/configuration/CConfig_Cust_Char_Intro.h"
#include "gui/pages/configuration/CConfig_Cust_Edit_Var.h"
#include "gui/pages/configuration/CConfig_Cust_Gains.h"
#include "gui/pages/configuration/CConfig_Cust_Units.h"
#include "gui/pages/configuration/CConfig_Info_Hart.h"
#include "gui/pages/configuration/CInformationPages.h"
#include "gui/pages/configuration/CPControl.h"
#include "gui/pages/configuration/CSetPointPairPage.h"

std::span<const PageEntry> ConfigurationPages()
{
    static constexpr PageEntry kPages[] = {
        PageFor<CConfig_Basic_DipSwitches>(ViewId::DipSwitches),
        PageFor<CConfig_Cust_Gains>(ViewId::Gains),
        PageFor<CConfig_Cust_Char_Intro>(ViewId::Characterization),
        PageFor<CConfig_Cust_Char>(ViewId::CustomCharacterization),
        PageFor<CPControl>(ViewId::PressureControl),
        PageFor<CConfig_Cust_Cutoff>(ViewId::Cutoff),
        PageFor<CConfig_Cust_SoftLimits>(ViewId::SoftLimits),
        PageFor<CConfig_Cust_Units>(ViewId::Units),
        PageFor<CConfig_Cust_Edit_Var>(ViewId::EditVariable),
        PageFor<CConfig_Info_Hart>(ViewId::HartInformation),
        PageFor<CConfig_Info_Actuator>(ViewId::ActuatorInformation),
        PageFor<CConfig_Info_Body>(ViewId::BodyInformation),
        PageFor<CConfig_Info_Trim>(ViewId::TrimInformation),
    };
    return kPages;
}
