// Shows a BMP, JPEG or PNG file as large as fits, in its own proportions.
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/drawing/CPicture.h"

#include <memory>

namespace widgets {

class CImageDisplay : public CWidget {
public:
    // A picture that cannot be loaded is no error: the display is then empty, and the answer false.
    bool Load(const std::wstring& path);

protected:
    void Paint(CCanvas& canvas) override;

private:
    // Shared by every display that shows the same file on the same background.
    std::shared_ptr<const CPicture> m_picture;
};

} // namespace widgets
