#include "platform/window/CTooltip.h"

#include <commctrl.h>

namespace win {
namespace {

constexpr int kMaxTipWidth = 300;

TTTOOLINFOW ToolFor(HWND window)
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE; // the size that every version of the common controls accepts
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = ::GetParent(window);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    return tool;
}

} // namespace

void CTooltip::Create(HWND owner, bool balloon)
{
    CreateWindowOfClass(TOOLTIPS_CLASSW, owner, {}, WS_POPUP | TTS_NOPREFIX | (balloon ? TTS_BALLOON : 0));
    Send(TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    Send(TTM_ACTIVATE, TRUE);
}

void CTooltip::SetTip(HWND window, const std::wstring& text) const
{
    RemoveTip(window);
    TTTOOLINFOW tool = ToolFor(window);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    Send(TTM_ADDTOOLW, 0, &tool);
}

void CTooltip::RemoveTip(HWND window) const
{
    TTTOOLINFOW tool = ToolFor(window);
    Send(TTM_DELTOOLW, 0, &tool);
}

void CTooltip::Relay(const MSG& message) const
{
    Send(TTM_RELAYEVENT, 0, &message);
}

} // namespace win
