// The toolbar's window.
#pragma once

#include "gui/framework/areas/IToolbarArea.h"
#include "gui/framework/areas/IWindowVisibility.h"
#include "platform/window/CWindowBase.h"
#include "platform/window/Gdi.h"

class IUIController;

// The button methods do nothing until Create has made the window.
class CToolbarArea : public win::CWindowBase, public IToolbarArea, public IWindowVisibility {
public:
    explicit CToolbarArea(IUIController& controller) : m_controller(controller) {}

    void Create(HWND parent);
    int GetHeight() const;

    void AddIconButton(int actionId, HICON icon, ButtonKind kind, const std::wstring& tooltip) override;
    void AddResourceButton(int actionId, int bitmapId, ButtonKind kind, const std::wstring& tooltip) override;
    void AddFileButton(int actionId, const std::wstring& path, ButtonKind kind, const std::wstring& tooltip) override;
    void AddSeparator() override;
    bool GetToolTipText(int actionId, NMTTDISPINFOW& request) override;

protected:
    win::Result OnMessage(const win::Message& message) override;

private:
    struct Button {
        // The kind given when the button was added; the present check state is held by the toolbar
        // alone.
        ButtonKind kind;
        std::wstring tooltip;
    };

    int AddImage(const win::Bitmap& bitmap) const;
    void AddButton(int actionId, int image, ButtonKind kind, const std::wstring& tooltip);
    void OnClick(int actionId);
    void PaintBackground(HDC dc) const;

    // Held by reference, so the controller must outlive this area.
    IUIController& m_controller;
    // The toolbar draws from this list without owning it, so it is kept here.
    win::ImageList m_images;
    // Keyed by action id. Tooltip requests receive pointers into these strings, so an entry must
    // not change while its tooltip may be showing.
    std::map<int, Button> m_buttons;
};
