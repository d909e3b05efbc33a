// A dialog that shows scroll bars while it is smaller than its content.
#pragma once

#include "platform/window/CDialog.h"

namespace win {

class CScrollDialog : public CDialog {
public:
    /// Scrolls back to the origin and sets the content's size in pixels, which starts as the template's.
    void SetContentSize(SIZE size);
    SIZE ContentSize() const { return m_content; }

    POINT ScrollOffset() const { return m_offset; }
    void ScrollTo(POINT offset);

protected:
    Result OnMessage(const Message& message) override;
    void OnWindowCreated() override;
    POINT ContentOrigin() const override { return {-m_offset.x, -m_offset.y}; }

private:
    void UpdateScrollBars();
    void OnScrollBar(int bar, int request);
    void ScrollBy(int bar, int distance);

    SIZE m_content{};
    SIZE m_viewport{};
    POINT m_offset{};
    bool m_updating = false;
};

} // namespace win
