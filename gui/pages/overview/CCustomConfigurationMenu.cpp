#include "gui/pages/overview/CCustomConfigurationMenu.h"

CCustomConfigurationMenu::CCustomConfigurationMenu(CGlobalSupport& support) : CMenuPage(support, ViewId::Cutoff) {}

// Offline, only the curve can be edited; the tight shutoff needs the device.
ViewId CCustomConfigurationMenu::Target() const
{
    return Support().IsOnlineParameterize() ? ViewId::Cutoff : ViewId::CustomCharacterization;
}
