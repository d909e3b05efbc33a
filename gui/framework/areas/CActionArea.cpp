#include "gui/framework/areas/CActionArea.h"

#include "gui/framework/IUIController.h"
#include "gui/framework/Resource.h"
#include "gui/framework/events/CActionEvent.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CSelection.h"
#include "platform/window/Palette.h"

#include <algorithm>

namespace {

constexpr int kMargin = 10;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kButtonPitch = kButtonWidth + kMargin;
constexpr int kCaptionSlack = 3;

} // namespace

void CActionArea::Create(HWND parent)
{
    SetBackground(win::palette::kPanel);
    CreateFromTemplate(IDD_ACTION_AREA, parent);
}

void CActionArea::OnInitDialog()
{
    m_height = win::Height(ScreenRect());
}

std::vector<CActionArea::Action>::iterator CActionArea::FindAction(int actionId)
{
    return std::ranges::find(m_actions, actionId, &Action::id);
}

bool CActionArea::AddAction(int actionId, const std::wstring& text, bool left)
{
    if (!m_hwnd || FindAction(actionId) != m_actions.end())
        return false;
    const win::CWindow button = win::CreateChild(WC_BUTTONW, m_hwnd, {}, WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP);
    button.SetText(text);
    m_actions.push_back({actionId, button, left});
    Arrange();
    return true;
}

bool CActionArea::RemoveAction(int actionId)
{
    const auto action = FindAction(actionId);
    if (action == m_actions.end())
        return false;
    const HWND button = action->button.Handle();
    m_actions.erase(action);
    ::DestroyWindow(button);
    Arrange();
    return true;
}

void CActionArea::EnableAction(int actionId, bool enable)
{
    if (const auto action = FindAction(actionId); action != m_actions.end())
        action->button.Enable(enable);
}

void CActionArea::EnableAll(bool enable)
{
    for (const Action& action : m_actions)
        action.button.Enable(enable);
}

bool CActionArea::SetBitmap(const std::wstring& path)
{
    CScaledPicture picture(win::LoadBitmapFile(path), MaxCaptionHeight());
    if (picture.IsEmpty())
        return false;
    m_captionPicture = std::move(picture);
    m_captionText.clear();
    Arrange();
    return true;
}

bool CActionArea::SetText(const std::wstring& text, const LOGFONTW& font, COLORREF colour)
{
    LOGFONTW fitted = font;
    fitted.lfHeight = MaxCaptionHeight();
    m_captionFont.reset(::CreateFontIndirectW(&fitted));
    m_captionText = text;
    m_captionColour = colour;
    m_captionPicture = {};
    Arrange();
    return true;
}

int CActionArea::MaxCaptionHeight() const
{
    return m_height - 2 * kMargin;
}

int CActionArea::CaptionWidth() const
{
    if (m_captionText.empty())
        return m_captionPicture.Size().cx;
    const win::CClientDC dc(m_hwnd);
    const win::CSelection font(dc, m_captionFont.get());
    return win::TextExtent(dc, m_captionText).cx + kCaptionSlack;
}

void CActionArea::Arrange() const
{
    const RECT client = ClientRect();
    const int captionWidth = CaptionWidth();
    const int rightCount = static_cast<int>(std::ranges::count(m_actions, false, &Action::left));
    int nextLeft = kMargin + (captionWidth > 0 ? captionWidth + kCaptionSlack + kMargin : 0);
    int nextRight = client.right - rightCount * kButtonPitch;
    for (const Action& action : m_actions) {
        int& x = action.left ? nextLeft : nextRight;
        action.button.Move(win::MakeRect(x, client.bottom / 2 - kButtonHeight / 2, kButtonWidth, kButtonHeight));
        x += kButtonPitch;
    }
    Invalidate();
}

void CActionArea::Paint() const
{
    const win::CPaintDC dc(m_hwnd);
    win::FillSolid(dc, {0, 0, ClientRect().right, 1}, win::palette::kLine);
    m_captionPicture.DrawTransparent(dc, {kMargin, kMargin});
    if (m_captionText.empty())
        return;
    RECT caption = win::MakeRect(kMargin, kMargin, CaptionWidth(), MaxCaptionHeight());
    const win::CSelection font(dc, m_captionFont.get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_captionColour);
    ::DrawTextW(dc, m_captionText.c_str(), -1, &caption, DT_SINGLELINE | DT_NOPREFIX);
}

void CActionArea::OnClick(HWND button)
{
    const auto action = std::ranges::find(m_actions, button, [](const Action& each) { return each.button.Handle(); });
    if (action == m_actions.end())
        return;
    CActionEvent event(action->id);
    m_controller.HandleEvent(event);
}

win::Result CActionArea::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_SIZE: Arrange(); return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_DESTROY: m_actions.clear(); break;
    case WM_COMMAND:
        if (message.CommandCode() == BN_CLICKED)
            OnClick(reinterpret_cast<HWND>(message.lParam));
        return 0;
    }
    return CDialog::OnMessage(message);
}
