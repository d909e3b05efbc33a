// A tooltip window whose tools are whole child windows; it sees the mouse messages that are relayed to it.
#pragma once

#include "platform/window/CWindowBase.h"

namespace win {

class CTooltip : public CWindowBase {
public:
    void Create(HWND owner, bool balloon = false);

    /// Replaces the window's tip; an empty text shows none.
    void SetTip(HWND window, const std::wstring& text) const;
    void RemoveTip(HWND window) const;
    void Relay(const MSG& message) const;
};

} // namespace win
