// The header's window.
#pragma once

#include "gui/framework/areas/CScaledPicture.h"
#include "gui/framework/areas/IIdentificationArea.h"
#include "platform/window/CDialog.h"

// Call Create before setting texts or pictures: the texts go to the dialog's controls, and the
// pictures are scaled by the height read in OnInitDialog.
class CIdentificationArea : public win::CDialog, public IIdentificationArea {
public:
    void Create(HWND parent);
    int GetHeight() const { return m_height; }

    void SetFirstLine(const std::wstring& text) override;
    void SetSecondLine(const std::wstring& text) override;
    void SetThirdLine(const std::wstring& text) override;
    void SetLeftBitmap(int resourceId) override { SetPicture(m_left, win::LoadBitmapResource(resourceId)); }
    void SetLeftBitmapFile(const std::wstring& path) override { SetPicture(m_left, win::LoadBitmapFile(path)); }
    void SetRightBitmap(int resourceId) override { SetPicture(m_right, win::LoadBitmapResource(resourceId)); }
    void SetRightBitmapFile(const std::wstring& path) override { SetPicture(m_right, win::LoadBitmapFile(path)); }

protected:
    void OnInitDialog() override;
    win::Result OnMessage(const win::Message& message) override;

private:
    // Replaces the picture in the member passed as side, m_left or m_right, then lays out the
    // lines again, as its width may differ.
    void SetPicture(CScaledPicture& side, win::Bitmap bitmap);
    void Arrange() const;
    void Paint() const;

    // Set once from the template's window; later resizing leaves it as it is.
    int m_height = 0;
    CScaledPicture m_left;
    CScaledPicture m_right;
    // Kept here because a control uses the font it is given without owning it.
    win::Font m_titleFont;
};
