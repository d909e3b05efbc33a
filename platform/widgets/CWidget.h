// The base of every widget: a child window that takes the place of a placeholder item of a dialog.
//
//     widgets::CLed m_led;  ...  m_led.Create(Handle(), IDC_ALARM_LED);  m_led.SetColour(kRed);
//     widgets::Place<widgets::CPanel>(Handle(), IDC_TITLE).SetText(title);     // one that the page does not keep
//
// Create a widget first, then set it up. Show, Enable, Text and SetText are those of any window. Setting a value from
// code calls no callback, unless the operation says so.
#pragma once

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/Inspection.h"
#include "platform/widgets/drawing/CSurface.h"
#include "platform/widgets/drawing/Style.h"
#include "platform/window/CWindowBase.h"

#include <memory>

namespace widgets {

class CCanvas;
class CScaleLine;

class CWidget : public win::CWindowBase {
public:
    // Takes over the placeholder's rectangle, identifier and place in the tab order, and destroys it.
    // Throws CWidgetError when the dialog has no such item.
    void Create(HWND dialog, int placeholderId);
    // The same for a placeholder that the caller has found already, which must exist.
    void Create(win::CWindow placeholder);
    // Throws CWidgetError when the dialog has no such item.
    static win::CWindow PlaceholderOf(HWND dialog, int placeholderId);

protected:
    /// A widget that is a control of the system, such as a list view, and draws itself as that control does.
    struct SystemControl {
        const wchar_t* className;
        DWORD style; ///< what it is made with where its placeholder is not of its class already
    };
    /// Such a widget keeps a placeholder of its class as its own window, and is made of its class in another's place.
    virtual const SystemControl* BuiltOn() const { return nullptr; }
    virtual void OnCreated(bool /*placeholderWasEnabled*/) {}
    // The canvas comes filled with the colour of the dialog.
    virtual void Paint(CCanvas& /*canvas*/) {}
    virtual bool OnInspect(Topic /*topic*/, const Inquiry& /*inquiry*/) { return false; }
    win::Result OnMessage(const win::Message& message) override;

    // Cheap to call for every one of a million changes.
    void Redraw();
    // Shows the value as the window's text, and redraws.
    void Publish(const std::wstring& value);
    void SetTabStop(bool tabStop) const;

    template <class State>
    static bool Answer(const Inquiry& inquiry, const State& state)
    {
        *static_cast<State*>(inquiry.state) = state;
        return true;
    }
    static void Copy(const std::wstring& text, StateText& target);
    /// The inquired number of the scale, measured as painting measures it.
    bool AnswerTick(const Inquiry& inquiry, const CScaleLine& scale);

private:
    template <class Widget>
    friend Widget& Place(win::CWindow placeholder);

    void OnWindowDestroyed() override;
    void PaintOn(HDC dc);

    // Keeps GDI+ started, too.
    std::shared_ptr<CSurface> m_surface = CSurface::Shared();
    bool m_redrawPending = false;
    bool m_systemControl = false; ///< painted and handled by the system's control, not on a canvas of ours
    std::unique_ptr<CWidget> m_self;
};

// Creates a widget in the place of an item that exists; it belongs to the dialog and ends with it.
template <class Widget>
Widget& Place(win::CWindow placeholder)
{
    auto owner = std::make_unique<Widget>();
    Widget& widget = *owner;
    widget.Create(placeholder);
    static_cast<CWidget&>(widget).m_self = std::move(owner);
    return widget;
}

// The same for the dialog's item; throws CWidgetError when it has no such item.
template <class Widget>
Widget& Place(HWND dialog, int placeholderId)
{
    return Place<Widget>(CWidget::PlaceholderOf(dialog, placeholderId));
}

// Calls a callback that may be unset.
template <class... Parameters, class... Arguments>
void Raise(const std::function<void(Parameters...)>& callback, Arguments... arguments)
{
    if (callback)
        callback(arguments...);
}

} // namespace widgets
