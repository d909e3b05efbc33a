#include "platform/window/CTooltip.h"

#include <commctrl.h>

#include <map>
#include <mutex>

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

std::shared_ptr<CTooltip> CTooltip::SharedBy(HWND window, bool (*balloon)())
{
    // By top-level window, which belongs to one thread; a frame may have several. No lock is held while a window is
    // made, whose messages may lead anywhere.
    static std::mutex mutex;
    static std::map<HWND, std::weak_ptr<CTooltip>> shared;
    const HWND root = ::GetAncestor(window, GA_ROOT);
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
        if (const auto found = shared.find(root); found != shared.end()) {
            if (auto tooltip = found->second.lock(); tooltip && tooltip->Exists())
                return tooltip;
        }
    }
    auto tooltip = std::make_shared<CTooltip>();
    tooltip->Create(root, balloon && balloon());
    const std::scoped_lock lock(mutex);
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
        // A tool that is an area of its window, as a plot's buttons are, has a number and no window of its own.
        const bool windowGone = (tool.uFlags & TTF_IDISHWND) && !::IsWindow(reinterpret_cast<HWND>(tool.uId));
        if (tool.hwnd == window || ::IsChild(window, tool.hwnd) || !::IsWindow(tool.hwnd) || windowGone)
            Send(TTM_DELTOOLW, 0, &tool);
    }
}

void CTooltip::Relay(const MSG& message) const
{
    Send(TTM_RELAYEVENT, 0, &message);
}

} // namespace win
