// A window message and the answer to it.
#pragma once

#include <windows.h>

#include <optional>

namespace win {

/// A handler's answer; no value leaves the message to the next handler.
using Result = std::optional<LRESULT>;
inline constexpr std::nullopt_t kUnhandled = std::nullopt;

/// The number under which a notification returns to the child window that sent it.
constexpr UINT Reflected(UINT message)
{
    return message + 0x2000;
}

/// A notification code of our own, as WM_COMMAND from an edit box: the user pressed Enter in it. The dialog manager
/// makes the key a command of the dialog (IDOK), which the dialog hands on as this to the box's parent.
inline constexpr WORD kEnterPressed = 0x0F00;

struct Message {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    /// Of WM_COMMAND: the item and its notification code.
    int CommandId() const { return LOWORD(wParam); }
    int CommandCode() const { return HIWORD(wParam); }

    /// Of a mouse message: the pointer's position.
    POINT Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

    /// The record that lParam points to, such as NMHDR.
    template <class T>
    T& Record() const
    {
        return *reinterpret_cast<T*>(lParam);
    }
};

} // namespace win
