#include "platform/window/CWindowBase.h"

#include "platform/window/CHandlerScope.h"
#include "platform/window/CVisualStyles.h"
#include "platform/window/Guard.h"

#include <mutex>
#include <system_error>
#include <unordered_map>

namespace win {
namespace {

/// The objects behind this module's windows. Each module keeps its own, so that none mistakes another's objects for
/// its own. A map in memory, because every message asks it: a window property costs a call to the window server.
class CObjectMap {
public:
    void Set(HWND window, CWindowBase* object)
    {
        const std::scoped_lock lock(m_mutex);
        if (object)
            m_objects[window] = object;
        else
            m_objects.erase(window);
    }

    CWindowBase* Find(HWND window) const
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_objects.find(window);
        return found != m_objects.end() ? found->second : nullptr;
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_map<HWND, CWindowBase*> m_objects;
};

CObjectMap& Objects()
{
    static CObjectMap objects;
    return objects;
}

HWND SenderOf(const Message& message)
{
    switch (message.id) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<HWND>(message.lParam);
    case WM_NOTIFY: return message.Record<NMHDR>().hwndFrom;
    case WM_DRAWITEM: return message.Record<DRAWITEMSTRUCT>().hwndItem;
    case WM_COMPAREITEM: return message.Record<COMPAREITEMSTRUCT>().hwndItem;
    case WM_DELETEITEM: return message.Record<DELETEITEMSTRUCT>().hwndItem;
    default: return nullptr;
    }
}

} // namespace

/// Our classes name the system's procedure only, so they stay harmless when this module is unloaded.
void CWindowBase::RegisterUnlessKnown(const wchar_t* className)
{
    WNDCLASSW windowClass{};
    if (::GetClassInfoW(nullptr, className, &windowClass) || ::GetClassInfoW(ThisModule(), className, &windowClass))
        return;
    windowClass = {};
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = reinterpret_cast<WNDPROC>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "DefWindowProcW")));
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    ::RegisterClassW(&windowClass);
}

CWindowBase::~CWindowBase()
{
    if (m_hwnd)
        ::DestroyWindow(Detach());
}

void CWindowBase::CreateWindowOfClass(const wchar_t* className, HWND parent, const RECT& bounds, DWORD style, int id,
                                      DWORD extendedStyle)
{
    const CVisualStyles styles;
    const wchar_t* windowClass = CVisualStyles::ClassOf(className);
    if (windowClass == className)
        RegisterUnlessKnown(className);
    const HWND window = ::CreateWindowExW(extendedStyle, windowClass, L"", style, bounds.left, bounds.top,
                                          Width(bounds), Height(bounds), parent,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
    if (!window)
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "Cannot create a window");
    Subclass(window);
}

void CWindowBase::Subclass(HWND window)
{
    Destroy();
    m_hwnd = window;
    Objects().Set(window, this);
    m_defaultProcedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
}

void CWindowBase::Destroy()
{
    if (m_hwnd)
        ::DestroyWindow(m_hwnd);
}

HWND CWindowBase::Detach()
{
    ::SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_defaultProcedure));
    Objects().Set(m_hwnd, nullptr);
    return std::exchange(m_hwnd, nullptr);
}

CWindowBase* CWindowBase::FromHandle(HWND window)
{
    return window ? Objects().Find(window) : nullptr;
}

void CWindowBase::MapCommand(int id, int code, std::function<void()> handler)
{
    m_handlers[{WM_COMMAND, static_cast<UINT_PTR>(id), static_cast<UINT>(code)}] = [handler](const Message&) {
        handler();
        return 0;
    };
}

void CWindowBase::MapNotify(int id, UINT code, std::function<LRESULT(NMHDR&)> handler)
{
    m_handlers[{WM_NOTIFY, static_cast<UINT_PTR>(id), code}] = [handler](const Message& message) {
        return handler(message.Record<NMHDR>());
    };
}

void CWindowBase::MapTimer(UINT_PTR id, std::function<void()> handler)
{
    m_handlers[{WM_TIMER, id, 0}] = [handler](const Message&) {
        handler();
        return 0;
    };
}

Result CWindowBase::OnMessage(const Message& message)
{
    Route route{message.id, message.wParam, 0};
    if (message.id == WM_COMMAND)
        route = {WM_COMMAND, LOWORD(message.wParam), HIWORD(message.wParam)};
    else if (message.id == WM_NOTIFY)
        route = {WM_NOTIFY, message.Record<NMHDR>().idFrom, message.Record<NMHDR>().code};

    const auto found = m_handlers.find(route);
    if (found == m_handlers.end())
        return kUnhandled;
    const auto handler = found->second; // a copy, since a handler may replace itself
    return handler(message);
}

LRESULT CWindowBase::DefaultProcessing(const Message& message) const
{
    return m_hwnd ? ::CallWindowProcW(m_defaultProcedure, m_hwnd, message.id, message.wParam, message.lParam) : 0;
}

Result CWindowBase::Dispatch(const Message& message)
{
    Result result;
    if (Guard(m_hwnd, [&] { result = OnMessage(message); }))
        return result;
    // A failed paint must still validate the window, or it would be asked for again at once.
    return message.id == WM_PAINT ? Result() : Result(0);
}

Result CWindowBase::ReflectToSender(const Message& message) const
{
    CWindowBase* sender = FromHandle(SenderOf(message));
    if (!sender || sender == this)
        return kUnhandled;
    const CHandlerScope scope(sender->m_hwnd);
    return sender->Dispatch({Reflected(message.id), message.wParam, message.lParam});
}

LRESULT CALLBACK CWindowBase::WindowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    CWindowBase* self = FromHandle(window);
    if (!self)
        return ::DefWindowProcW(window, id, wParam, lParam);

    const CHandlerScope scope(window);
    const WNDPROC defaultProcedure = self->m_defaultProcedure;
    if (id == WM_NCDESTROY) {
        self->Detach();
        self->OnWindowDestroyed();
        return ::CallWindowProcW(defaultProcedure, window, id, wParam, lParam);
    }

    const Message message{id, wParam, lParam};
    Result result = self->Dispatch(message);
    if (!result && FromHandle(window) == self)
        result = self->ReflectToSender(message);
    return result ? *result : ::CallWindowProcW(defaultProcedure, window, id, wParam, lParam);
}

} // namespace win
