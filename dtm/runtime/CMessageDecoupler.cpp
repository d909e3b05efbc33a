#include "dtm/runtime/CMessageDecoupler.h"

#include "dtm/runtime/CatchRule.h"

void CMessageDecoupler::Create(IDecoupledMessages& handler)
{
    Destroy();
    // A system class, because one of our own would outlive the component when that is unloaded.
    const HWND window = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window)
        throw CBaseException(Here(), ErrorCode::CannotCreateObject, L"CMessageDecoupler");
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_classProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
    m_handler = &handler;
    m_window = window;
}

bool CMessageDecoupler::Post(WPARAM wParam, LPARAM lParam)
{
    return PostToWindow(kDecoupledMessage, wParam, lParam);
}

bool CMessageDecoupler::PostDestroy()
{
    return PostToWindow(kDestroyMessage, 0, 0);
}

bool CMessageDecoupler::PostToWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = m_window;
    return window && PostMessageW(window, message, wParam, lParam);
}

void CMessageDecoupler::Destroy()
{
    m_handler = nullptr;
    if (const HWND window = m_window.exchange(nullptr)) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_classProc));
        DestroyWindow(window);
    }
}

void CMessageDecoupler::OnFinalMessage()
{
    IDecoupledMessages* handler = m_handler;
    Destroy();
    if (handler)
        handler->AsynchronousReleaseDTM();
}

LRESULT CALLBACK CMessageDecoupler::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CMessageDecoupler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case kDecoupledMessage:
        TraceFailures({}, [&] { self->m_handler->OnDecoupledMessage(message, wParam, lParam); });
        return 0;
    case kDestroyMessage:
    case WM_CLOSE: TraceFailures({}, [&] { self->OnFinalMessage(); }); return 0;
    default: return CallWindowProcW(self->m_classProc, window, message, wParam, lParam);
    }
}
