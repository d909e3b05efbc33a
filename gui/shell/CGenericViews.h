// The views that the DTM's layout description holds: it builds them on request, and carries their values between the
// controls and the DTM's model, and through that to the device.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/ViewId.h"
#include "idl/Interfaces.h"

#include <set>
#include <string>

class CDeviceAnswers;
class CUIEventBase;
class IDirectParameterAccess;
class ITextResource;
class IUIController;

class CGenericViews {
public:
    CGenericViews(IUIController& controller, com::Ptr<IDTMParameterAccess> access, IDirectParameterAccess& descriptions,
                  const ITextResource& texts, const CDeviceAnswers& answers)
        : m_controller(controller),
          m_access(std::move(access)),
          m_descriptions(descriptions),
          m_texts(texts),
          m_answers(answers)
    {
    }

    /// The memory whose values the views show and change.
    void SetMemory(MemoryId memory) { m_memory = memory; }

    /// Registers the view with the controller; false when the layout description has none of that identifier.
    bool CreateView(ViewId view);
    bool IsGenericView(ViewId view) const { return m_views.contains(view); }

    /// Gives the controls of the parameter in the view what the DTM now holds.
    void OnParameterChanged(ViewId view, const std::wstring& parameter) const;
    /// The DTM's data of a view as its controls are to show it: online with the device's latest answers in place of
    /// the model's values, and without the values that the device has not answered.
    std::wstring Shown(const std::wstring& viewData) const;

    /// Answers the events of the controls of these views; false for any other event.
    bool HandleEvent(CUIEventBase& event);

private:
    template <class Event>
    bool Answer(Event& event);
    /// Into the model, and on to the device when the views show the device's values. A refusal marks the event.
    void Write(CUIEventBase& event, const std::wstring& tag, const std::wstring& value) const;

    IUIController& m_controller;
    com::Ptr<IDTMParameterAccess> m_access;
    IDirectParameterAccess& m_descriptions;
    const ITextResource& m_texts;
    const CDeviceAnswers& m_answers;
    MemoryId m_memory = Memory::Current;
    std::set<ViewId> m_views;
};
