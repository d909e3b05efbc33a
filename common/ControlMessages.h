// Window messages by which a container can steer the control without going through its navigation tree.
#pragma once

#include <windows.h>

/// Both are sent to the control's window and answer the ViewId of the current view.
namespace ControlMessage {

/// wParam: the ViewId to show.
inline UINT ShowView()
{
    static const UINT message = ::RegisterWindowMessageW(L"Trn610GUI.ShowView");
    return message;
}

inline UINT GetCurrentView()
{
    static const UINT message = ::RegisterWindowMessageW(L"Trn610GUI.GetCurrentView");
    return message;
}

} // namespace ControlMessage
