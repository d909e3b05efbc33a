// The action band's window.
#pragma once

#include "gui/framework/areas/CScaledPicture.h"
#include "gui/framework/areas/IActionArea.h"
#include "gui/framework/areas/IWindowVisibility.h"
#include "platform/window/CDialog.h"

#include <vector>

class IUIController;

// Add, remove and enable calls name an action by its id, while a click arrives as the button's
// window handle, so each Action record ties the two together.
class CActionArea : public win::CDialog, public IActionArea, public IWindowVisibility {
public:
    explicit CActionArea(IUIController& controller) : m_controller(controller) {}

    void Create(HWND parent);
    int GetHeight() const { return m_height; }

    bool AddAction(int actionId, const std::wstring& text, bool left) override;
    bool RemoveAction(int actionId) override;
    void EnableAction(int actionId, bool enable) override;
    void EnableAll(bool enable) override;
    bool SetBitmap(const std::wstring& path) override;
    bool SetText(const std::wstring& text, const LOGFONTW& font, COLORREF colour) override;

protected:
    void OnInitDialog() override;
    win::Result OnMessage(const win::Message& message) override;

private:
    struct Action {
        int id;
        win::CWindow button;
        bool left;
    };

    // Points into m_actions, so adding or removing an action can invalidate the iterator; look it
    // up again after either.
    std::vector<Action>::iterator FindAction(int actionId);
    int MaxCaptionHeight() const;
    int CaptionWidth() const;
    void Arrange() const;
    void Paint() const;
    void OnClick(HWND button);

    // Held by reference, so the controller must outlive this window.
    IUIController& m_controller;
    // Reads as 0 until the window has been given its height.
    int m_height = 0;
    std::vector<Action> m_actions;
    CScaledPicture m_captionPicture;
    std::wstring m_captionText;
    win::Font m_captionFont;
    // A COLORREF of 0 is black, the caption's colour until SetText gives another.
    COLORREF m_captionColour = 0;
};
