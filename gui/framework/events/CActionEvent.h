// The user has clicked a toolbar button, a button of the action area or an image that stands for an action.
#pragma once

#include "gui/framework/events/CUIEventBase.h"

enum class ActionState { Checked, Unchecked, Pushed };

class CActionEvent : public CUIEventBase {
public:
    static constexpr UIEventType kType = UIEventType::Action;
    explicit CActionEvent(int actionId, ActionState state = ActionState::Pushed)
        : CUIEventBase(kType), m_actionId(actionId), m_state(state)
    {
    }

    int GetActionId() const { return m_actionId; }
    ActionState GetState() const { return m_state; }

private:
    int m_actionId;
    ActionState m_state;
};
