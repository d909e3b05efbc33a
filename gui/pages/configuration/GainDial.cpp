/*
 * Draws the positioner's ten-position rotary switch as a knob; Create letters it once, then Show
 * turns it to the position held in the model.
 */
#include "gui/pages/configuration/GainDial.h"

namespace gain_dial {
namespace {

// As printed beside the switch on the positioner.
constexpr const wchar_t* kLetters[] = {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I", L"J"};
// Ten letters over 360 degrees: position 3 stands at 108.
constexpr double kDegreesPerPosition = 36;

} // namespace

widgets::CKnob& Create(CPage& page, int id)
{
    widgets::CKnob& dial = CGlobalSupport::CreateKnob(page, id);
    dial.SetCaptions({std::begin(kLetters), std::end(kLetters)});
    return dial;
}

void Show(widgets::CKnob& dial, const CGlobalSupport& support)
{
    dial.SetPosition(kDegreesPerPosition * support.GetEnumValue(Param::RotarySwSaved));
}

} // namespace gain_dial
