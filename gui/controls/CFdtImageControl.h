// A picture on a generic page, from a file or from this module; a click on it can stand for an action.
#pragma once

#include "gui/controls/CSingleWindowControl.h"
#include "platform/window/Gdi.h"

class CFdtImageControl : public CSingleWindowControl {
public:
    static constexpr int kNoAction = -1;

    using CSingleWindowControl::CSingleWindowControl;

    /// A path, when there is one, wins over the resource.
    void SetImagePath(const std::wstring& path) { m_imagePath = path; }
    void SetResourceId(int id) { m_resourceId = id; }
    /// Unless both are given, the picture keeps its own size.
    void SetImageSize(SIZE size) { m_imageSize = size; }
    void SetActionId(int id) { m_actionId = id; }

    /// Without a picture that loads, there is no window.
    void Create() override;
    std::wstring GetTypeName() const override { return L"FdtImageControl"; }
    bool HasImage() const { return m_bitmap != nullptr; }

protected:
    win::Result OnWindowMessage(const win::Message& message) override;

private:
    std::wstring m_imagePath;
    int m_resourceId = 0;
    SIZE m_imageSize{};
    int m_actionId = kNoAction;
    win::Bitmap m_bitmap;
};
