// A tooltip window whose tools are whole child windows; it sees the mouse messages that are relayed to it.
#pragma once

#include "platform/window/CWindowBase.h"

#include <memory>

namespace win {

class CTooltip : public CWindowBase {
public:
    void Create(HWND owner, bool balloon = false);
    /// The tooltip of the windows within the same top-level window as this one, made when they have none yet; it lives
    /// while someone holds it. Each a top-level window of its own, a tooltip for every page would cost Wine more at
    /// each opening than many of the page's own windows. Whether it shows balloons is asked only when it is made.
    static std::shared_ptr<CTooltip> SharedBy(HWND window, bool (*balloon)() = nullptr);

    /// Replaces the window's tip; an empty text shows none.
    void SetTip(HWND window, const std::wstring& text) const;
    void RemoveTip(HWND window) const;
    /// Removes the tips of the window, of the windows within it, and of windows that are gone.
    void RemoveTipsWithin(HWND window) const;
    void Relay(const MSG& message) const;
};

} // namespace win
