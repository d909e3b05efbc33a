// The views that the DTM's layout description holds: it builds them on request, and carries their values between the
// controls and the DTM's model, and through that to the device.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestNumber.h"
#include "common/ViewId.h"
#include "idl/Interfaces.h"

#include <map>
#include <optional>
#include <set>
#include <string>

class CGlobalSupport;
class CUIEventBase;
class IDirectParameterAccess;
class ITextResource;
class IUIController;

class CGenericViews {
public:
    CGenericViews(IUIController& controller, com::Ptr<IDTMParameterAccess> access, IDirectParameterAccess& descriptions,
                  const ITextResource& texts, CGlobalSupport& support)
        : m_controller(controller),
          m_access(std::move(access)),
          m_descriptions(descriptions),
          m_texts(texts),
          m_support(support)
    {
    }

    /// The memory whose values the views show and change.
    void SetMemory(MemoryId memory) { m_memory = memory; }

    /// Registers the view with the controller; false when the layout description has none of that identifier.
    bool CreateView(ViewId view);
    bool IsGenericView(ViewId view) const { return m_views.contains(view); }

    /// Gives the controls of the parameter in the view what the DTM now holds.
    void OnParameterChanged(ViewId view, const std::wstring& parameter) const;
    /// A request of this window's has failed; when it was a view's write, its end says so.
    void OnRequestFailed(const std::wstring& request);
    /// A request of this window's has ended: when it was a view's write, its controls show the device's answer again,
    /// whatever became of the write, so that no value that the positioner did not take stays shown, and those of a
    /// write that failed say that the positioner did not take it.
    void OnRequestEnded(const std::wstring& request);
    /// The DTM's data of a view as its controls are to show it: online with the device's latest answers in place of
    /// the model's values, and without the values that the device has not answered.
    std::wstring Shown(const std::wstring& viewData) const;

    /// Answers the events of the controls of these views; false for any other event.
    bool HandleEvent(CUIEventBase& event);

private:
    template <class Event>
    bool Answer(Event& event);
    /// Into the model, and on to the device when the views show the device's values. A refusal marks the event.
    void Write(CUIEventBase& event, ViewId view, const std::wstring& tag, const std::wstring& value);
    /// How a view shows what the DTM holds: a value that the device has not answered is left as the control shows
    /// it, or, after a write, shown empty; and an error for the controls to show, if any.
    struct Showing {
        bool blankUnanswered = false;
        std::optional<std::wstring> error{};
    };
    void ShowParameter(ViewId view, ParameterId id, const Showing& how) const;
    std::wstring ShownData(const std::wstring& viewData, const Showing& how) const;

    IUIController& m_controller;
    com::Ptr<IDTMParameterAccess> m_access;
    IDirectParameterAccess& m_descriptions;
    const ITextResource& m_texts;
    CGlobalSupport& m_support;
    MemoryId m_memory = Memory::Current;
    std::set<ViewId> m_views;
    struct Written {
        ViewId view;
        ParameterId id;
        bool failed = false;
    };
    /// The writes of the views that have not ended, by their numbers.
    std::map<RequestNumber, Written> m_writes;
};
