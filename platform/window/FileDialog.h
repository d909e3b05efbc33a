// The system's dialogs for choosing a file; a scripting host (ScriptHost.h) may answer them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win {

struct FileDialogOptions {
    std::wstring title{};
    std::wstring filter{}; ///< fields ended by "|", as in "Curves (*.curve)|*.curve|"
    std::wstring defaultExtension{};
    std::wstring fileName{};
    std::wstring initialFolder{};
};

/// Both give the full path, or nothing when the user cancels. Any window will do as owner, a child too.
std::optional<std::wstring> AskFileToOpen(HWND owner, const FileDialogOptions& options);
std::optional<std::wstring> AskFileToSave(HWND owner, const FileDialogOptions& options);

} // namespace win
