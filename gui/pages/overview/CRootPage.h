// The page of the tree's root: a picture of the device, and nothing that talks to it.
#pragma once

#include "gui/pages/common/CPage.h"
#include "platform/window/Gdi.h"

class CRootPage : public CPage {
public:
    explicit CRootPage(CGlobalSupport& support);

    void OnEditModelChanged(const std::wstring&) override {}

private:
    void OnInitDialog() override;

    win::Bitmap m_picture;
};
