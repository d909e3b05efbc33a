#include "platform/window/FileDialog.h"

#include "platform/window/CVisualStyles.h"
#include "platform/window/ScriptHost.h"

#include <commdlg.h>

#include <algorithm>

namespace win {
namespace {

constexpr DWORD kPathCapacity = 4096;

const wchar_t* OrNull(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

/// Proposed names hold device tags, and the dialog refuses to open on a name that no file can have.
std::wstring UsableFileName(std::wstring name)
{
    constexpr std::wstring_view kForbidden = L"\\/:*?\"<>|";
    std::ranges::replace_if(
        name, [&](wchar_t c) { return c < L' ' || kForbidden.find(c) != kForbidden.npos; }, L'_');
    return name;
}

std::optional<std::wstring> AskFile(HWND owner, const FileDialogOptions& options, ScriptRequest request)
{
    std::wstring filter = options.filter + L'|';
    std::ranges::replace(filter, L'|', L'\0');
    std::wstring path = UsableFileName(options.fileName.substr(0, MAX_PATH - 1));
    path.resize(kPathCapacity);

    const bool saving = request == ScriptRequest::SaveFile;
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner ? ::GetAncestor(owner, GA_ROOT) : ::GetActiveWindow();
    dialog.lpstrFilter = options.filter.empty() ? nullptr : filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathCapacity;
    dialog.lpstrTitle = OrNull(options.title);
    dialog.lpstrDefExt = OrNull(options.defaultExtension);
    dialog.lpstrInitialDir = OrNull(options.initialFolder);
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                   (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);

    const ScriptAnswer answer = AskScriptHost(owner, request, &dialog);
    bool accepted = answer == ScriptAnswer::Accepted;
    if (answer == ScriptAnswer::NotScripted) {
        const CVisualStyles styles;
        accepted = saving ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
    }
    if (!accepted)
        return std::nullopt;
    return std::wstring(path.c_str());
}

} // namespace

std::optional<std::wstring> AskFileToOpen(HWND owner, const FileDialogOptions& options)
{
    return AskFile(owner, options, ScriptRequest::OpenFile);
}

std::optional<std::wstring> AskFileToSave(HWND owner, const FileDialogOptions& options)
{
    return AskFile(owner, options, ScriptRequest::SaveFile);
}

} // namespace win
