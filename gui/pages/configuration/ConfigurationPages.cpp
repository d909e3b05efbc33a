#include "gui/pages/common/PageEntry.h"

#include "gui/pages/configuration/CConfig_Cust_Edit_Var.h"
#include "gui/pages/configuration/CConfig_Cust_Units.h"
#include "gui/pages/configuration/CConfig_Info_Hart.h"
#include "gui/pages/configuration/CInformationPages.h"
#include "gui/pages/configuration/CPControl.h"
#include "gui/pages/configuration/CSetPointPairPage.h"

std::span<const PageEntry> ConfigurationPages()
{
    static constexpr PageEntry kPages[] = {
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
