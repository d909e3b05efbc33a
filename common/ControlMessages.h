// Window messages by which a container can steer the control without going through its navigation tree.
#pragma once

#include <windows.h>

/// The first two are sent to the control's window and answer the ViewId of the current view.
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

/// Sent to a page's window, which answers its PageState flags.
inline UINT QueryPageState()
{
    static const UINT message = ::RegisterWindowMessageW(L"Trn610GUI.QueryPageState");
    return message;
}

} // namespace ControlMessage

namespace PageState {
inline constexpr unsigned kPage = 0x1;    ///< always set
inline constexpr unsigned kWaiting = 0x2; ///< for an answer of the positioner
inline constexpr unsigned kAsking = 0x4;  ///< for the answer to a dialog
inline constexpr unsigned kBusy = 0x8;    ///< it has more to do than its idle reads
} // namespace PageState
