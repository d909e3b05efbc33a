// Relays the mouse messages of the active pages' child windows to those pages' tooltips.
#pragma once

#include <windows.h>

namespace win {
class CTooltip;
}

/// Counted: the hook stays until every successful installation has been removed.
bool InstallMessageHook();
void RemoveMessageHook();

/// False when the page is registered already, or is not registered. Pages may share a tooltip.
bool RegisterDialogWindow(HWND page, const win::CTooltip& tooltip);
bool UnregisterDialogWindow(HWND page);
