#include "gui/framework/ResourceIcons.h"

#include "gui/framework/SystemUtilities.h"
#include "platform/com/Library.h"
#include "platform/window/CWindow.h"
#include "platform/window/Gdi.h"

#include <map>

namespace {

constexpr wchar_t kLibraryName[] = L"DTMBaseLibraryResources.dll";
constexpr int kIconCount = 36;

int g_useCount = 0;
com::Library g_library;
std::map<IconId, win::Icon> g_icons;

com::Library LoadAsData(const std::wstring& path)
{
    return com::Library(path, LOAD_LIBRARY_AS_DATAFILE);
}

} // namespace

void LoadResourceIcons()
{
    if (++g_useCount > 1)
        return;
    g_library = LoadAsData(GetModuleFolder(win::ThisModule()) + kLibraryName);
    if (!g_library)
        g_library = LoadAsData(kLibraryName);
    for (int id = 1; g_library && id <= kIconCount; ++id)
        g_icons[static_cast<IconId>(id)] = win::LoadIconResource(g_library.Get(), id, kIconSize);
}

void ReleaseResourceIcons()
{
    if (g_useCount > 0 && --g_useCount > 0)
        return;
    g_icons.clear();
    g_library = {};
}

HICON GetResourceIcon(IconId id)
{
    const auto found = g_icons.find(id);
    return found != g_icons.end() ? found->second.get() : nullptr;
}

IconId IconOf(StatusLevel level)
{
    switch (level) {
    case StatusLevel::Modified: return IconId::Modified;
    case StatusLevel::Invalid: return IconId::Invalid;
    case StatusLevel::ReadOnly: return IconId::Busy;
    case StatusLevel::NotAvailable: return IconId::NotAvailable;
    default: return IconId::Normal;
    }
}
