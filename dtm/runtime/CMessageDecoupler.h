// A hidden window that runs its handler later, when the frame's current call has returned.
#pragma once

#include "dtm/runtime/IDecoupledMessages.h"

#include <atomic>

// Created and destroyed on one thread; any thread may post.
class CMessageDecoupler {
public:
    static constexpr UINT kDestroyMessage = WM_APP + 0x63;
    static constexpr UINT kDecoupledMessage = WM_APP + 0x64;

    CMessageDecoupler() = default;
    ~CMessageDecoupler() { Destroy(); }

    // Throws when the window cannot be created.
    void Create(IDecoupledMessages& handler);
    // Has OnDecoupledMessage called with these values. False without a window.
    bool Post(WPARAM wParam, LPARAM lParam);
    // Has the window destroyed after what was posted before, and then AsynchronousReleaseDTM called.
    bool PostDestroy();
    // Destroys the window at once, without telling the handler.
    void Destroy();

    HWND GetWindow() const { return m_window; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool PostToWindow(UINT message, WPARAM wParam, LPARAM lParam);
    void OnFinalMessage();

    std::atomic<HWND> m_window = nullptr;
    IDecoupledMessages* m_handler = nullptr;
    WNDPROC m_classProc = nullptr;
};
