// Relays the mouse messages of the active pages' child windows to those pages' tooltips.
#pragma once

#include <windows.h>

namespace win {
class CTooltip;
}

/// Counted: the hook stays until every successful installation has been removed.
bool InstallMessageHook();
void RemoveMessageHook();

/// False when the tooltip is registered already, or is not registered.
bool RegisterDialogWindow(HWND page, const win::CTooltip& tooltip);
bool UnregisterDialogWindow(const win::CTooltip& tooltip);
