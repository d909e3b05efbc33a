// Takes a picture of a window.
#pragma once

#include <windows.h>

#include <string>

namespace testbed {

/// Paints the window's client area afresh and saves it: as a PNG file when the path ends in .png, else as a BMP file.
/// Throws, and leaves no file, when the window's pixels cannot be had or the file cannot be written.
void SaveScreenshot(HWND window, const std::wstring& path);

/// The same for a top-level window, with its menu bar, as the window has painted itself.
void SaveWindowScreenshot(HWND window, const std::wstring& path);

/// What both save: the area of the device context from its origin. Throws, and leaves no file, when the context
/// cannot be copied from or the file cannot be written.
void SavePicture(HDC source, POINT origin, SIZE size, const std::wstring& path);

} // namespace testbed
