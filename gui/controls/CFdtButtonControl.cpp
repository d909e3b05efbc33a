/*
 * Wraps a system push button whose reflected click becomes a CCommandEvent for the controller.
 * Update and Refresh only touch the tooltip and the enabled state.
 */
#include "gui/controls/CFdtButtonControl.h"

#include "gui/framework/events/CCommandEvent.h"

namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 28;

} // namespace

CFdtButtonControl::CFdtButtonControl(int controlId, const ControlContext& context)
    : CSingleWindowControl(controlId, context)
{
    SetOverwriteWidth(kWidth);
    SetOverwriteHeight(kHeight);
}

void CFdtButtonControl::Create()
{
    CreateWindowOfKind(WC_BUTTONW,
                       WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | BS_PUSHBUTTON);
}

void CFdtButtonControl::Update(const xml::Node& data)
{
    try {
        // The tooltip comes first, so it is applied even when the enabled text cannot be read.
        ReadTooltip(data, Window());
        SetEnabledFlag(ReadEnabled(data));
        UpdateEnabled();
    } catch (const std::exception&) {
        // An enabled text that is no boolean word leaves the flag as it was.
    }
}

win::Result CFdtButtonControl::OnWindowMessage(const win::Message& message)
{
    // Everything but a click is left to the button's own class, which draws it and handles the
    // keyboard.
    if (message.id != win::Reflected(WM_COMMAND) || message.CommandCode() != BN_CLICKED)
        return win::kUnhandled;
    CCommandEvent event(MakeSource());
    Controller().HandleEvent(event);
    return 0;
}
