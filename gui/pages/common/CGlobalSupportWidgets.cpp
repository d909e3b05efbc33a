// The operations of CGlobalSupport that create widgets.

#include "gui/pages/common/CGlobalSupport.h"

#include "gui/pages/common/CPage.h"
#include "platform/widgets/CAnalogDisplay.h"
#include "platform/widgets/CArrowLed.h"
#include "platform/widgets/CEditBox.h"
#include "platform/widgets/CImageDisplay.h"
#include "platform/widgets/CKnob.h"
#include "platform/widgets/CLabel.h"
#include "platform/widgets/CLed.h"
#include "platform/widgets/CLinearGauge.h"
#include "platform/widgets/CPanel.h"
#include "platform/widgets/CSliderSwitch.h"
#include "platform/widgets/CSpinEdit.h"
#include "platform/widgets/CThermometer.h"
#include "platform/widgets/CToggleSwitch.h"
#include "platform/widgets/grid/CGrid.h"
#include "platform/widgets/plot/CPlot.h"

using namespace widgets;

namespace {

// Every creator below comes through here, directly or by way of CreateLabel, so a widget is placed
// in the page's window before its tip is set under the same id.
template <class Widget>
Widget& Create(CPage& page, int id, const wchar_t* tipKey = L"")
{
    Widget& widget = Place<Widget>(page.Handle(), id);
    page.SetItemTip(id, tipKey);
    return widget;
}

/// By the eye's weights of red, green and blue; a system colour as OLE writes it is that of the system.
bool IsDark(COLORREF colour)
{
    constexpr COLORREF kSystemColour = 0x80000000;
    constexpr int kMiddle = 128;
    // The low byte is the index that GetSysColor takes: 0x8000000F asks for index 15, the button
    // face. Without this step the index itself would be weighed as an amount of red, and 15 * 30 /
    // 100 = 4 would count as dark.
    if (colour & kSystemColour)
        colour = ::GetSysColor(LOBYTE(colour));
    // The weights add up to 100, so the result stays within 0 to 255. Pure red gives 255 * 30 /
    // 100 = 76 and is dark, yellow gives 255 * 89 / 100 = 226 and is not; a grey of exactly 128 is
    // not dark either.
    return (GetRValue(colour) * 30 + GetGValue(colour) * 59 + GetBValue(colour) * 11) / 100 < kMiddle;
}

} // namespace

CLed& CGlobalSupport::CreateLedRound(CPage& page, int id, Key tipKey)
{
    return Create<CLed>(page, id, tipKey);
}

CArrowLed& CGlobalSupport::CreateLedArrow(CPage& page, int id, Key tipKey)
{
    return Create<CArrowLed>(page, id, tipKey);
}

CEditBox& CGlobalSupport::CreateEditBox(CPage& page, int id, Key tipKey)
{
    return Create<CEditBox>(page, id, tipKey);
}

CSpinEdit& CGlobalSupport::CreateSpinEdit(CPage& page, int id, Key tipKey)
{
    return Create<CSpinEdit>(page, id, tipKey);
}

CKnob& CGlobalSupport::CreateKnob(CPage& page, int id, Key tipKey)
{
    return Create<CKnob>(page, id, tipKey);
}

CAnalogDisplay& CGlobalSupport::CreateAnalogDisplay(CPage& page, int id, Key tipKey)
{
    return Create<CAnalogDisplay>(page, id, tipKey);
}

CThermometer& CGlobalSupport::CreateThermometer(CPage& page, int id, Key tipKey)
{
    return Create<CThermometer>(page, id, tipKey);
}

CLinearGauge& CGlobalSupport::CreateLinearGauge(CPage& page, int id, Key tipKey)
{
    return Create<CLinearGauge>(page, id, tipKey);
}

CToggleSwitch& CGlobalSupport::CreateSwitchToggle(CPage& page, int id, Key tipKey)
{
    return Create<CToggleSwitch>(page, id, tipKey);
}

CSliderSwitch& CGlobalSupport::CreateSwitchSlider(CPage& page, int id, Key tipKey)
{
    return Create<CSliderSwitch>(page, id, tipKey);
}

CPlot& CGlobalSupport::CreatePlot(CPage& page, int id)
{
    return Create<CPlot>(page, id);
}

CGrid& CGlobalSupport::CreateFlexGrid(CPage& page, int id)
{
    return Create<CGrid>(page, id);
}

// The base of the other label creators: they pass keys, and the caption's text is looked up here
// through the page.
CLabel& CGlobalSupport::CreateLabel(CPage& page, int id, Key captionKey, Key tipKey)
{
    CLabel& label = Create<CLabel>(page, id, tipKey);
    label.SetText(page.Text(captionKey));
    return label;
}

CLabel& CGlobalSupport::CreateColourLabel(CPage& page, int id, Key captionKey, bool bold, COLORREF textColour)
{
    CLabel& label = CreateLabel(page, id, captionKey);
    // Only bold is named, so the other members of the style keep their defaults, the size among
    // them.
    label.SetTextStyle({.bold = bold});
    label.SetTextColour(textColour);
    return label;
}

// The text colour is changed only on a dark background; on a light one the label keeps the colour
// it was created with. A background of RGB(255, 0, 0) weighs 76 and so gets white text.
CLabel& CGlobalSupport::AddCaptionLabel(CPage& page, int id, Key captionKey, Key tipKey, bool bold, COLORREF background,
                                        bool border)
{
    constexpr int kStyledPoints = 10;
    CLabel& label = CreateLabel(page, id, captionKey, tipKey);
    label.SetTextStyle({.points = kStyledPoints, .bold = bold});
    label.SetBackColour(background);
    // The dark text of the labels cannot be read on the red of a warning or the blue of a note.
    if (IsDark(background))
        label.SetTextColour(RGB(255, 255, 255));
    label.SetBorder(border);
    return label;
}

CLabel& CGlobalSupport::CreateHeading(CPage& page, int id, Key captionKey, COLORREF textColour)
{
    constexpr int kHeadingPoints = 10;
    CLabel& label = CreateColourLabel(page, id, captionKey, true, textColour);
    // Bold is named again although CreateColourLabel has set it: this is a new style, and leaving
    // bold out would give it the member's default.
    label.SetTextStyle({.points = kHeadingPoints, .bold = true});
    return label;
}

CLabel& CGlobalSupport::CreateLinkLabel(CPage& page, int id, Key captionKey, Key tipKey, ViewId target, bool active)
{
    CLabel& label = CreateLabel(page, id, captionKey, tipKey);
    // Whether the page can show the target is asked once, at creation; a later change of that does
    // not reach the label from here.
    label.MakeLink({Colour::kBlue, Colour::kDimGrey}, page.CanShowView(target));
    label.SetLinkActive(active);
    // The handler holds the page by reference, so the page must outlive any click on the label;
    // the target is copied.
    label.onClick = [&page, target] { page.ShowView(target); };
    return label;
}

// Asks for an active link, but colours it only if the label then reports itself active; otherwise
// the colours given to MakeLink stand.
CLabel& CGlobalSupport::CreateLabelColoured(CPage& page, int id, Key captionKey, Key tipKey, ViewId target)
{
    CLabel& label = CreateLinkLabel(page, id, captionKey, tipKey, target, true);
    if (label.IsLinkActive())
        label.SetTextColour(Colour::kNewLink);
    return label;
}

CPanel& CGlobalSupport::CreatePanel(CPage& page, int id, Key captionKey)
{
    CPanel& panel = Create<CPanel>(page, id);
    panel.SetText(page.Text(captionKey));
    return panel;
}

CImageDisplay& CGlobalSupport::CreateImageDisplay(CPage& page, int id, const std::wstring& picture)
{
    CImageDisplay& display = Create<CImageDisplay>(page, id);
    // No separator is added after the install folder, so its path has to end in one; the picture
    // is named relative to the Image folder.
    display.Load(GetInstallFolder() + L"Image\\" + picture);
    return display;
}
