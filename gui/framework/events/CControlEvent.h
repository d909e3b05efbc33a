// The base of the events that a generic control raises.
#pragma once

#include "common/ViewId.h"
#include "gui/framework/events/CUIEventBase.h"

/// Which control raised the event.
struct EventSource {
    ViewId view;
    int control;
    std::wstring tag;
};

class CControlEvent : public CUIEventBase {
public:
    ViewId GetViewId() const { return m_source.view; }
    int GetControlId() const { return m_source.control; }
    const std::wstring& GetTag() const { return m_source.tag; }

protected:
    CControlEvent(UIEventType type, EventSource source) : CUIEventBase(type), m_source(std::move(source)) {}

private:
    EventSource m_source;
};
