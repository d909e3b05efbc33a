#include "platform/window/CTooltip.h"

#include <commctrl.h>

#include <map>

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

std::shared_ptr<CTooltip> CTooltip::SharedBy(HWND window, bool balloon)
{
    // Windows belong to their thread, and so do the tooltips that serve them.
    thread_local std::map<HWND, std::weak_ptr<CTooltip>> shared;
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    const HWND root = ::GetAncestor(window, GA_ROOT);
    if (const auto found = shared.find(root); found != shared.end()) {
        if (auto tooltip = found->second.lock(); tooltip->Exists())
            return tooltip;
    }
    auto tooltip = std::make_shared<CTooltip>();
    tooltip->Create(root, balloon);
    shared[root] = tooltip;
    return tooltip;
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

void CTooltip::RemoveTipsWithin(HWND window) const
{
    for (auto index = Send(TTM_GETTOOLCOUNT); index-- > 0;) {
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        if (!Send(TTM_ENUMTOOLSW, index, &tool))
            continue;
        const auto tipped = reinterpret_cast<HWND>(tool.uId);
        if (tool.hwnd == window || ::IsChild(window, tool.hwnd) || !::IsWindow(tool.hwnd) || !::IsWindow(tipped))
            Send(TTM_DELTOOLW, 0, &tool);
    }
}

void CTooltip::Relay(const MSG& message) const
{
    Send(TTM_RELAYEVENT, 0, &message);
}

} // namespace win
