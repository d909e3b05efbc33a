#include "gui/pages/common/PageEntry.h"

#include "gui/pages/configuration/CConfig_Basic_DipSwitches.h"
#include "gui/pages/configuration/CConfig_Cust_Char.h"
#include "gui/pages/configuration/CConfig_Cust_Char_Intro.h"
#include "gui/pages/configuration/CConfig_Cust_Gains.h"
#include "gui/pages/configuration/CPControl.h"

std::span<const PageEntry> ConfigurationPages()
{
    static constexpr PageEntry kPages[] = {
        PageFor<CConfig_Basic_DipSwitches>(ViewId::DipSwitches),
        PageFor<CConfig_Cust_Gains>(ViewId::Gains),
        PageFor<CConfig_Cust_Char_Intro>(ViewId::Characterization),
        PageFor<CConfig_Cust_Char>(ViewId::CustomCharacterization),
        PageFor<CPControl>(ViewId::PressureControl),
    };
    return kPages;
}
