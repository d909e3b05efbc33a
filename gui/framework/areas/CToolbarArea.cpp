/*
 * Wraps a toolbar control whose buttons raise action events. Each add method turns its picture
 * into an index in the image list, and AddButton then creates the button and records its kind and
 * tooltip under the action id. Tooltip requests and clicks are answered from that record. Clicks
 * arrive as reflected WM_COMMAND messages and leave through the controller as a CActionEvent.
 * Create must run before buttons are added, because it makes both the window and the image list.
 */
#include "gui/framework/areas/CToolbarArea.h"

#include "gui/framework/IUIController.h"
#include "gui/framework/ResourceIcons.h"
#include "gui/framework/events/CActionEvent.h"
#include "platform/window/Palette.h"

namespace {

constexpr int kButtonSize = 26;
constexpr int kIndent = 6;
constexpr std::size_t kMaxTooltipLength = 254;
constexpr int kNoImage = -1;
constexpr SIZE kImageSize{kIconSize, kIconSize};

bool IsCheckButton(ButtonKind kind)
{
    return kind == ButtonKind::Checked || kind == ButtonKind::Unchecked;
}

BYTE InitialState(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Checked: return TBSTATE_ENABLED | TBSTATE_CHECKED;
    case ButtonKind::Unchecked:
    case ButtonKind::Push: return TBSTATE_ENABLED;
    // Without TBSTATE_ENABLED the button appears greyed and takes no clicks.
    default: return 0;
    }
}

} // namespace

void CToolbarArea::Create(HWND parent)
{
    CreateWindowOfClass(TOOLBARCLASSNAMEW, parent, {},
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT |
                            CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER);
    // The control must know the structure's size before the first button is added.
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // The new window has no buttons, and old entries would otherwise win over new ones with the
    // same id.
    m_buttons.clear();
    m_images.reset(::ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 1));
    Send(TB_SETIMAGELIST, 0, m_images.get());
    Send(TB_SETINDENT, kIndent);
}

int CToolbarArea::GetHeight() const
{
    return kButtonSize + 1; // and the line below
}

void CToolbarArea::AddIconButton(int actionId, HICON icon, ButtonKind kind, const std::wstring& tooltip)
{
    if (m_hwnd && icon)
        AddButton(actionId, ImageList_AddIcon(m_images.get(), icon), kind, tooltip);
}

void CToolbarArea::AddResourceButton(int actionId, int bitmapId, ButtonKind kind, const std::wstring& tooltip)
{
    if (m_hwnd)
        AddButton(actionId, AddImage(win::LoadBitmapResource(bitmapId, kImageSize)), kind, tooltip);
}

void CToolbarArea::AddFileButton(int actionId, const std::wstring& path, ButtonKind kind, const std::wstring& tooltip)
{
    if (m_hwnd)
        AddButton(actionId, AddImage(win::LoadBitmapFile(path, kImageSize)), kind, tooltip);
}

int CToolbarArea::AddImage(const win::Bitmap& bitmap) const
{
    // The list copies the pixels, so the caller's temporary bitmap may go afterwards. A failed
    // ImageList_Add also returns -1, and AddButton drops both cases.
    return bitmap ? ::ImageList_Add(m_images.get(), bitmap.get(), nullptr) : kNoImage;
}

void CToolbarArea::AddButton(int actionId, int image, ButtonKind kind, const std::wstring& tooltip)
{
    if (image < 0)
        return;
    TBBUTTON button{};
    button.iBitmap = image;
    button.idCommand = actionId;
    button.fsState = InitialState(kind);
    button.fsStyle = IsCheckButton(kind) ? BTNS_CHECK : BTNS_BUTTON;
    // No label; the zero from the initialiser would refer to the first string of the toolbar's own
    // pool.
    button.iString = -1;
    // Recorded only once the toolbar has accepted the button. For an id that is already known,
    // emplace keeps the first kind and tooltip.
    if (Send(TB_ADDBUTTONSW, 1, &button))
        m_buttons.emplace(actionId, Button{kind, tooltip.substr(0, kMaxTooltipLength)});
    Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(kButtonSize, kButtonSize));
}

void CToolbarArea::AddSeparator()
{
    TBBUTTON separator{};
    separator.fsStyle = BTNS_SEP;
    Send(TB_ADDBUTTONSW, 1, &separator);
}

bool CToolbarArea::GetToolTipText(int actionId, NMTTDISPINFOW& request)
{
    const auto button = m_buttons.find(actionId);
    if (button == m_buttons.end())
        return false;
    // Hands out a pointer into the map instead of a copy. It stays valid when more buttons are
    // added, since map nodes do not move, but not after Create clears the map.
    request.lpszText = button->second.tooltip.data();
    return true;
}

void CToolbarArea::OnClick(int actionId)
{
    ActionState state = ActionState::Pushed;
    // The toolbar toggles a check button itself, so its state is read back here and the event
    // carries the state after the click. Other buttons report Pushed.
    if (const auto button = m_buttons.find(actionId); button != m_buttons.end() && IsCheckButton(button->second.kind))
        state = Send(TB_ISBUTTONCHECKED, actionId) ? ActionState::Checked : ActionState::Unchecked;
    CActionEvent event(actionId, state);
    m_controller.HandleEvent(event);
}

void CToolbarArea::PaintBackground(HDC dc) const
{
    const RECT client = ClientRect();
    win::FillSolid(dc, client, win::palette::kPanel);
    // Fills the last pixel row, the one that GetHeight adds: at a height of 27 this is row 26.
    win::FillSolid(dc, {0, client.bottom - 1, client.right, client.bottom}, win::palette::kLine);
}

win::Result CToolbarArea::OnMessage(const win::Message& message)
{
    switch (message.id) {
    // TRUE says that the background is done, so that the default handling does not paint over it.
    case WM_ERASEBKGND: PaintBackground(reinterpret_cast<HDC>(message.wParam)); return TRUE;
    case win::Reflected(WM_COMMAND):
        if (message.CommandCode() == BN_CLICKED)
            OnClick(message.CommandId());
        return 0;
    default: return CWindowBase::OnMessage(message);
    }
}
