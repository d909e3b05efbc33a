#include "testbed/frame/CPageProbe.h"

#include "common/ControlMessages.h"
#include "platform/window/CDialog.h"
#include "testbed/frame/Pump.h"

#include <commctrl.h>

namespace testbed {
namespace {

using Windows = std::vector<win::CWindow>;
using Texts = std::vector<std::wstring>;

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<Windows*>(windows)->emplace_back(window);
    return TRUE;
}

Windows DescendantsOf(HWND parent)
{
    Windows windows;
    ::EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void AddTreeEntries(HWND tree, HTREEITEM first, Texts& texts)
{
    for (HTREEITEM entry = first; entry; entry = TreeView_GetNextSibling(tree, entry)) {
        wchar_t label[256] = {};
        TVITEMW item{.mask = TVIF_TEXT, .hItem = entry, .pszText = label, .cchTextMax = std::size(label)};
        win::CWindow(tree).Send(TVM_GETITEMW, 0, &item);
        texts.emplace_back(label);
        AddTreeEntries(tree, TreeView_GetChild(tree, entry), texts);
    }
}

void AddTips(win::CWindow tooltip, Texts& texts)
{
    for (LRESULT index = 0; index < tooltip.Send(TTM_GETTOOLCOUNT); ++index) {
        wchar_t tip[2048] = {};
        TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = tip};
        tooltip.Send(TTM_ENUMTOOLSW, index, &tool);
        texts.emplace_back(tip);
    }
}

bool IsShownPage(win::CWindow window)
{
    return window.Exists() && window.IsShown() && window.ClassName() == L"#32770" &&
           window.Send(ControlMessage::QueryPageState()) != 0;
}

// Ends the walk at the first shown page.
BOOL CALLBACK FindShownPage(HWND handle, LPARAM found)
{
    const win::CWindow window(handle);
    if (!IsShownPage(window))
        return TRUE;
    *reinterpret_cast<win::CWindow*>(found) = window;
    return FALSE;
}

} // namespace

std::vector<std::wstring> ListEntries(win::CWindow list)
{
    Texts entries;
    for (LRESULT index = 0; index < list.Send(CB_GETCOUNT); ++index)
        list.Send(CB_GETLBTEXT, index, entries.emplace_back(list.Send(CB_GETLBTEXTLEN, index), L'\0').data());
    return entries;
}

// A page arms its timer as it appears, and a menu passes the user on at its first tick. Stopping the timer when the
// page is next asked for is not enough: on a loaded machine the timer may run out before that, in whatever loop
// dispatches messages then, even one inside the control's own opening of the page.
CPageProbe::CPageProbe(HWND control)
    : m_control(control), m_timerFilter([this](const MSG& message) { return IsTickOfAPage(message); })
{
}

bool CPageProbe::IsTickOfAPage(const MSG& message) const
{
    return message.message == WM_TIMER && message.wParam == kTickTimer && message.hwnd &&
           ::IsChild(m_control, message.hwnd) && win::CWindow(message.hwnd).Send(ControlMessage::QueryPageState()) != 0;
}

// Tests ask for the page before nearly every step, and a walk over all of the control's windows costs milliseconds:
// the page found last is taken again for as long as it is still a shown page of this control. Only one page is
// shown at a time; the one that is left is hidden first. The walk ends at the page, whose own items it never lists:
// on a page of a hundred items they would cost the window server as many requests.
win::CWindow CPageProbe::Page() const
{
    if (IsShownPage(m_page) && ::IsChild(m_control, m_page.Handle()))
        return m_page;
    m_page = {};
    ::EnumChildWindows(m_control, FindShownPage, reinterpret_cast<LPARAM>(&m_page));
    return m_page;
}

// Whoever asks has taken over the ticks, also those of a page that has only just appeared.
unsigned CPageProbe::State() const
{
    const win::CWindow page = Page();
    page.StopTimer(kTickTimer);
    return static_cast<unsigned>(page.Send(ControlMessage::QueryPageState()));
}

bool CPageProbe::IsWaiting() const
{
    return (State() & (PageState::kWaiting | PageState::kAsking)) != 0;
}

bool CPageProbe::IsBusy() const
{
    return (State() & (PageState::kBusy | PageState::kAsking)) != 0;
}

bool CPageProbe::IsNavigationShown() const
{
    return std::ranges::any_of(DescendantsOf(m_control), [](win::CWindow window) {
        return window.ClassName() == WC_TREEVIEWW && ::IsWindowVisible(window.Handle());
    });
}

void CPageProbe::TickWithoutWaiting() const
{
    if (beforeTick)
        beforeTick();
    Page().Send(WM_TIMER, kTickTimer);
    State();
}

bool CPageProbe::AwaitAnswers() const
{
    return PumpUntil([this] { return !IsWaiting(); });
}

bool CPageProbe::AwaitQuestions() const
{
    return PumpUntil([this] { return (State() & PageState::kAsking) == 0; });
}

bool CPageProbe::Tick() const
{
    TickWithoutWaiting();
    return AwaitAnswers();
}

bool CPageProbe::Settle(int maxTicks) const
{
    bool answered = AwaitAnswers();
    while (answered && IsBusy() && maxTicks-- > 0)
        answered = Tick();
    return !IsBusy();
}

std::vector<std::wstring> CPageProbe::FindMissingTexts() const
{
    Windows windows = DescendantsOf(m_control);
    ::EnumThreadWindows(::GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));

    Texts texts;
    for (const win::CWindow window : windows) {
        texts.push_back(window.Text());
        for (WPARAM index = 0;; ++index) {
            const auto* drawn = reinterpret_cast<const wchar_t*>(window.Send(win::CDialog::DrawnTextQuery(), index));
            if (!drawn)
                break;
            texts.emplace_back(drawn);
        }
        const std::wstring kind = window.ClassName();
        if (kind == WC_COMBOBOXW)
            std::ranges::move(ListEntries(window), std::back_inserter(texts));
        else if (kind == WC_TREEVIEWW)
            AddTreeEntries(window.Handle(), TreeView_GetRoot(window.Handle()), texts);
        else if (kind == TOOLTIPS_CLASSW)
            AddTips(window, texts);
    }
    std::erase_if(texts, [](const std::wstring& text) { return text.find(L"##") == text.npos; });
    return texts;
}

} // namespace testbed
