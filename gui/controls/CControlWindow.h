// The window of a generic control whose messages, reflected notifications among them, its control sees first.
#pragma once

#include "platform/window/CWindowBase.h"

#include <functional>

class CControlWindow : public win::CWindowBase {
public:
    using Handler = std::function<win::Result(const win::Message&)>;

    /// The handler answers kUnhandled for what the window's own class is to do.
    explicit CControlWindow(Handler handler = {}) : m_handler(std::move(handler)) {}

    /// Of a system class such as WC_EDITW; the stock dialog font.
    void Create(const wchar_t* className, HWND parent, const RECT& bounds, DWORD style, DWORD extendedStyle = 0);
    /// Takes over a window that another owner made; Release gives it back.
    void Attach(HWND window) { Subclass(window); }
    void Release()
    {
        if (m_hwnd)
            Detach();
    }
    /// What the class would do without the handler.
    LRESULT CallDefault(const win::Message& message) const { return DefaultProcessing(message); }

protected:
    win::Result OnMessage(const win::Message& message) override;

private:
    Handler m_handler;
};
