#include "gui/pages/overview/CCustomConfigurationMenu.h"

CCustomConfigurationMenu::CCustomConfigurationMenu(CGlobalSupport& support) : CMenuPage(support, ViewId::Cutoff) {}

// Offline, only the curve can be edited; the cut-off needs the device.
ViewId CCustomConfigurationMenu::Target() const
{
    return Support().IsOnlineParameterize() ? ViewId::Cutoff : ViewId::CustomCharacterization;
}
