// What a control, an area or the controller tells the edit model; it lives on the raiser's stack for one call.
#pragma once

#include <optional>
#include <string>

enum class UIEventType {
    TextDataGet = 1,
    TextDataSet,
    Command,
    Action,
    ViewRequest,
    ComboBoxGet,
    ComboBoxSet,
    BitEnumGet,
    BitEnumSet,
    ViewActivated,
    GenericSet,
};

class CUIEventBase {
public:
    virtual ~CUIEventBase() = default;

    UIEventType GetType() const { return m_type; }

    /// The event as the given class, or null when it is of another type.
    template <class Event>
    Event* As()
    {
        return m_type == Event::kType ? static_cast<Event*>(this) : nullptr;
    }

    /// A handler rejects the event; the raising control shows the text.
    void SetError(std::wstring text) { m_error = std::move(text); }
    bool HasError() const { return m_error.has_value(); }
    std::wstring GetErrorText() const { return m_error.value_or(L""); }

protected:
    explicit CUIEventBase(UIEventType type) : m_type(type) {}

private:
    UIEventType m_type;
    std::optional<std::wstring> m_error;
};
