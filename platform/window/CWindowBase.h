// The base of every object that owns a window and handles its messages.
#pragma once

#include "platform/window/CWindow.h"
#include "platform/window/Message.h"

#include <functional>
#include <map>
#include <utility>

namespace win {

/// A message goes to OnMessage, whose default tries the mapped handlers. A notification that nobody handles returns,
/// as Reflected(message), to the child that sent it, if that is a CWindowBase too. What is left goes to the window's
/// own procedure. No exception leaves a handler.
class CWindowBase : public CWindow {
public:
    CWindowBase() = default;
    /// Destroys the window; no handler runs for that any more.
    virtual ~CWindowBase();
    CWindowBase(const CWindowBase&) = delete;
    CWindowBase& operator=(const CWindowBase&) = delete;

    /// Creates a window of the class, which is a system class such as WC_EDITW or any name of our own (no background,
    /// redrawn on resizing, double clicks). Handlers start after WM_CREATE. Throws when the system refuses.
    void CreateWindowOfClass(const wchar_t* className, HWND parent, const RECT& bounds, DWORD style, int id = 0,
                             DWORD extendedStyle = 0);
    /// Takes over an existing window.
    void Subclass(HWND window);
    void Destroy();

    /// The object behind a window of this module, or null.
    static CWindowBase* FromHandle(HWND window);
    /// Registers a window class of our own as CreateWindowOfClass describes, unless the system or this module has a
    /// class of that name.
    static void RegisterUnlessKnown(const wchar_t* className);

    /// A later handler for the same item and code replaces the earlier one.
    void MapCommand(int id, int code, std::function<void()> handler);
    void MapClick(int id, std::function<void()> handler) { MapCommand(id, BN_CLICKED, std::move(handler)); }
    void MapNotify(int id, UINT code, std::function<LRESULT(NMHDR&)> handler);
    void MapTimer(UINT_PTR id, std::function<void()> handler);

protected:
    /// Overrides end by calling their base's.
    virtual Result OnMessage(const Message& message);
    /// The window is gone and nothing touches the object any more, so it may delete itself here.
    virtual void OnWindowDestroyed() {}
    /// What the window would do without us.
    LRESULT DefaultProcessing(const Message& message) const;
    /// Gives a window taken over with Subclass back to its own procedure, and leaves it alive.
    HWND Detach();

private:
    struct Route {
        UINT message;
        UINT_PTR id;
        UINT code;
        auto operator<=>(const Route&) const = default;
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    Result Dispatch(const Message& message);
    Result ReflectToSender(const Message& message) const;

    WNDPROC m_defaultProcedure = nullptr;
    std::map<Route, std::function<LRESULT(const Message&)>> m_handlers;
};

} // namespace win
