// Takes a picture of a window.
#pragma once

#include <windows.h>

#include <string>

namespace testbed {

/// Paints the window's client area afresh and saves it as a PNG file. Throws when the file cannot be written.
void SaveScreenshot(HWND window, const std::wstring& path);

/// The same for a top-level window as the screen shows it, with its menu bar.
void SaveWindowScreenshot(HWND window, const std::wstring& path);

} // namespace testbed
