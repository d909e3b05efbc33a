// The controller needs a view that does not exist yet, or has just shown one.
#pragma once

#include "common/ViewId.h"
#include "gui/framework/events/CUIEventBase.h"

template <UIEventType Type>
class CViewEvent : public CUIEventBase {
public:
    static constexpr UIEventType kType = Type;
    explicit CViewEvent(ViewId view) : CUIEventBase(kType), m_view(view) {}

    ViewId GetViewId() const { return m_view; }

private:
    ViewId m_view;
};

using CViewRequestEvent = CViewEvent<UIEventType::ViewRequest>;
using CViewActivatedEvent = CViewEvent<UIEventType::ViewActivated>;
