#include "platform/window/CVisualStyles.h"

#include "platform/window/CWindow.h"

#include <commctrl.h>

#include <map>
#include <mutex>
#include <string>

namespace win {
namespace {

constexpr WORD kLibraryManifest = 2;

struct ModuleContext {
    ModuleContext()
    {
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.hModule = ThisModule();
        request.lpResourceName = MAKEINTRESOURCEW(kLibraryManifest);
        handle = ::CreateActCtxW(&request);
    }
    ~ModuleContext()
    {
        if (handle != INVALID_HANDLE_VALUE)
            ::ReleaseActCtx(handle);
    }

    HANDLE handle;
};

bool RegisterCommonControls()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    return ::InitCommonControlsEx(&classes) != FALSE;
}

} // namespace

CVisualStyles::CVisualStyles()
{
    static const ModuleContext context;
    m_active = context.handle != INVALID_HANDLE_VALUE && ::ActivateActCtx(context.handle, &m_cookie);
    [[maybe_unused]] static const bool registered = RegisterCommonControls();
}

const wchar_t* CVisualStyles::ClassOf(const wchar_t* className)
{
    static std::mutex mutex;
    static std::map<std::wstring, ATOM, std::less<>> atoms; // none for a class not yet registered
    if (IS_INTRESOURCE(className))
        return className;
    const std::scoped_lock lock(mutex);
    auto [known, added] = atoms.try_emplace(className, ATOM{0});
    if (added) {
        WNDCLASSEXW info{};
        info.cbSize = sizeof info;
        known->second = static_cast<ATOM>(::GetClassInfoExW(nullptr, className, &info));
        if (!known->second)
            known->second = static_cast<ATOM>(::GetClassInfoExW(ThisModule(), className, &info));
    }
    return known->second ? MAKEINTATOM(known->second) : className;
}

CVisualStyles::~CVisualStyles()
{
    if (m_active)
        ::DeactivateActCtx(0, m_cookie);
}

} // namespace win
