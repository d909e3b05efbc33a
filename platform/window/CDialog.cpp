#include "platform/window/CDialog.h"

#include "platform/window/CHandlerScope.h"
#include "platform/window/CVisualStyles.h"
#include "platform/window/Palette.h"

#include <stdexcept>

namespace win {

void CDialog::CreateFromTemplate(int templateId, HWND parent)
{
    if (!m_backgroundBrush)
        SetBackground(palette::kPage);
    const CVisualStyles styles;
    const CDialogTemplate dialogTemplate(templateId);
    m_creating = &dialogTemplate;
    ::CreateDialogIndirectParamW(ThisModule(), dialogTemplate.Dialog(), parent, &DialogProcedure,
                                 reinterpret_cast<LPARAM>(this));
    m_creating = nullptr;
    if (m_initFailure) {
        Destroy();
        std::rethrow_exception(std::exchange(m_initFailure, nullptr));
    }
    if (!m_hwnd)
        throw std::runtime_error("Cannot create dialog " + std::to_string(templateId));
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT id, WPARAM, LPARAM lParam)
{
    if (id == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CDialog*>(lParam);
        const CHandlerScope scope(window);
        try {
            // Before the window is ours, as the dialog manager's own items are.
            self->m_creating->CreateItems(window);
            self->Subclass(window);
            self->OnWindowCreated();
            self->OnInitDialog();
        } catch (...) {
            self->m_initFailure = std::current_exception();
            if (!self->Handle())
                ::DestroyWindow(window); // an item failed, and the dialog manager would have left no dialog
        }
    }
    return FALSE; // a new dialog does not take the focus
}

void CDialog::SetBackground(COLORREF colour)
{
    m_background = colour;
    m_backgroundBrush.reset(::CreateSolidBrush(colour));
    Invalidate();
}

void CDialog::SetItemColour(int id, COLORREF colour)
{
    m_itemColours[id] = colour;
    Item(id).Invalidate();
}

RECT CDialog::DialogUnitsToPixels(RECT rect) const
{
    ::MapDialogRect(m_hwnd, &rect);
    return rect;
}

Result CDialog::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return OnItemColour(reinterpret_cast<HDC>(message.wParam), CWindow(reinterpret_cast<HWND>(message.lParam)));
    default: return CWindowBase::OnMessage(message);
    }
}

Result CDialog::OnItemColour(HDC dc, CWindow item) const
{
    // Read-only and disabled fields keep the system's grey, which tells them from those that take input.
    if (::lstrcmpiW(item.ClassName().c_str(), L"Edit") == 0 || !m_backgroundBrush)
        return kUnhandled;
    const auto own = m_itemColours.find(item.Id());
    ::SetTextColor(dc, own != m_itemColours.end() ? own->second : palette::kText);
    ::SetBkColor(dc, m_background);
    return reinterpret_cast<LRESULT>(m_backgroundBrush.get());
}

} // namespace win
