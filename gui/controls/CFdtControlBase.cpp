/*
 * Carries out what the labelled controls have in common: creating and moving their windows,
 * reading shared attributes, raising events and showing a status. A derived control names its
 * windows through Windows(), and size, location and moves are worked out from that list. The Read
 * functions store flags that ShowStatus later turns into one level, so they have to run before it.
 * The metrics are used while the windows are created, so a changed width or height must be set
 * earlier.
 */
#include "gui/controls/CFdtControlBase.h"

#include "common/CConversions.h"
#include "gui/framework/IApplicationView.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/ResourceIcons.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/validators/CValidatorFactory.h"
#include "platform/com/Variant.h"

#include <algorithm>

namespace {

constexpr DWORD kStaticStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// SS_NOTIFY lets the static receive mouse messages, which a plain static passes through to the
// window below; the status tooltip depends on them.
constexpr DWORD kIconStyle = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_ICON;

constexpr int kLabelHeight = 32;
constexpr int kGapAfterIcon = 10;
constexpr int kGapBeforeUnit = 10;
constexpr int kUnitWidth = 50;
constexpr int kUnitHeight = 24;

HFONT DialogFont()
{
    // A stock object belongs to the system, so nobody has to delete this font.
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

win::CWindow CreateStatic(HWND parent, const RECT& bounds, DWORD style)
{
    const win::CWindow window = win::CreateChild(WC_STATICW, parent, bounds, style);
    window.SetFont(DialogFont());
    return window;
}

/// The screen rectangle that covers every window of the list that exists; all zero when none does.
RECT CoveringRect(const std::vector<HWND>& windows)
{
    // All zero stands for "nothing covered yet" in UniteWindowRect, so the first existing window
    // replaces it.
    RECT covering{};
    for (const HWND window : windows)
        CFdtControlBase::UniteWindowRect(covering, window);
    return covering;
}

} // namespace

std::wstring VariantToText(const VARIANT& value)
{
    return com::Variant(value).Str();
}

ControlMetrics LabelledMetrics(int labelWidth, int controlWidth, int controlHeight)
{
    // The values follow the member order of ControlMetrics; the 0 is gapAfterLabel, so the icon
    // starts directly at the label's right edge.
    return {labelWidth,    kLabelHeight,   0,          kGapAfterIcon, controlWidth,
            controlHeight, kGapBeforeUnit, kUnitWidth, kUnitHeight};
}

CFdtControlBase::CFdtControlBase(int controlId, const ControlContext& context)
    : m_controlId(controlId), m_page(context.page), m_controller(context.controller), m_texts(context.texts)
{
}

SIZE CFdtControlBase::GetSize() const
{
    const RECT covering = CoveringRect(Windows());
    return {covering.right - covering.left, covering.bottom - covering.top};
}

POINT CFdtControlBase::GetLocation() const
{
    const RECT covering = CoveringRect(Windows());
    POINT corner{covering.left, covering.top};
    // An empty rectangle means that no window exists. Converting its zeros from screen coordinates
    // would give an offset that depends on where the page stands, so the origin is returned
    // instead.
    if (covering.right > covering.left || covering.bottom > covering.top)
        ::ScreenToClient(m_page.GetHwnd(), &corner);
    else
        corner = {};
    return corner;
}

void CFdtControlBase::SetLocation(int x, int y)
{
    // Read once before the loop, because each move changes what GetLocation returns. From (0, 0)
    // to (20, 40) every window shifts by 20 and 40; a second call with the same target shifts by
    // 0.
    const POINT from = GetLocation();
    for (const HWND window : Windows())
        OffsetWindow(window, x - from.x, y - from.y);
}

void CFdtControlBase::UniteWindowRect(RECT& rect, HWND window)
{
    const win::CWindow control(window);
    if (!control.Exists())
        return;
    const RECT added = control.ScreenRect();
    // Without this case the zeros would count as a point and stretch the result to the screen's
    // origin. {10, 0, 110, 32} united with {120, 0, 270, 24} gives {10, 0, 270, 32}.
    if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0)
        rect = added;
    else
        rect = {std::min(rect.left, added.left), std::min(rect.top, added.top), std::max(rect.right, added.right),
                std::max(rect.bottom, added.bottom)};
}

void CFdtControlBase::OffsetWindow(HWND window, int dx, int dy)
{
    const win::CWindow control(window);
    if (!control.Exists())
        return;
    const RECT bounds = control.Bounds();
    ::MoveWindow(window, bounds.left + dx, bounds.top + dy, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 TRUE);
}

void CFdtControlBase::SetSemanticError(const std::wstring& text)
{
    m_semanticError = text;
}

void CFdtControlBase::ClearSemanticError()
{
    m_semanticError.reset();
}

bool CFdtControlBase::IsEditAllowed() const
{
    return m_controller.IsEditAllowed();
}

void CFdtControlBase::ReadModified(const xml::Node& data)
{
    // A missing attribute compares unequal to "1" and so clears the flag; any text other than "1"
    // does too.
    m_modified = data.FindAttribute(L"modified") == L"1";
}

void CFdtControlBase::ReadAvailable(const xml::Node& data)
{
    // The opposite default: a missing attribute is unequal to "0", so the control counts as
    // available.
    m_available = data.FindAttribute(L"available") != L"0";
}

void CFdtControlBase::ReadSemanticError(const xml::Node& data)
{
    // An update without the attribute removes the earlier error, also one that came from a refused
    // event.
    if (const std::optional<std::wstring> text = data.FindAttribute(L"semanticError"))
        SetSemanticError(*text);
    else
        ClearSemanticError();
}

void CFdtControlBase::ReadTooltip(const xml::Node& data, HWND window) const
{
    const std::optional<std::wstring> text = data.FindAttribute(L"tooltip");
    if (!text || !win::CWindow(window).Exists())
        return;
    if (text->empty())
        m_page.RemoveTooltip(window);
    else
        m_page.SetTooltip(window, *text);
}

void CFdtControlBase::ReadUnit(const xml::Node& data, HWND window) const
{
    // An empty text clears the unit, while a missing attribute leaves it as it is.
    if (const std::optional<std::wstring> text = data.FindAttribute(L"unit"); text && window)
        WriteWindowText(window, *text);
}

bool CFdtControlBase::ReadEnabled(const xml::Node& data)
{
    const std::optional<std::wstring> text = data.FindAttribute(L"enabled");
    return !text || CConversions::to_bool(*text);
}

std::unique_ptr<IValidator> CFdtControlBase::ReadValidator(const xml::Node& data) const
{
    return CValidatorFactory(m_texts).CreateValidator(data);
}

void CFdtControlBase::ShowStatus(HWND icon, const StatusFacts& facts)
{
    StatusLevel level = StatusLevel::Normal;
    std::wstring tooltip;
    // The order of the branches is the priority. A read-only control with a semantic error shows
    // ReadOnly and no tooltip, since only the two error branches fill the text.
    if (!m_available) {
        level = StatusLevel::NotAvailable;
    } else if (facts.readOnly) {
        level = StatusLevel::ReadOnly;
    } else if (facts.checkError) {
        level = StatusLevel::Invalid;
        tooltip = *facts.checkError;
    } else if (m_semanticError) {
        level = StatusLevel::Invalid;
        tooltip = *m_semanticError;
    } else if (facts.modified) {
        level = StatusLevel::Modified;
    }

    const win::CWindow window(icon);
    if (window.Exists()) {
        // Done on each call, even at the same level, because the error text may have changed while
        // the level stayed Invalid.
        window.Send(STM_SETICON, GetResourceIcon(IconOf(level)));
        if (tooltip.empty())
            m_page.RemoveTooltip(icon);
        else
            m_page.SetTooltip(icon, tooltip);
    }
    // Stores the new level and compares the old one, so the page hears only of real changes. This
    // happens even when the icon does not exist.
    if (std::exchange(m_statusLevel, level) != level)
        m_page.UpdateStatus(m_controlId);
}

bool CFdtControlBase::Raise(CUIEventBase& event)
{
    const bool handled = m_controller.HandleEvent(event);
    // Checked apart from the result, so an error counts whether or not the event was handled. The
    // caller has to update the status afterwards to make it visible.
    if (event.HasError())
        SetSemanticError(event.GetErrorText());
    return handled;
}

EventSource CFdtControlBase::MakeSource() const
{
    // The view id and tag are set after construction; an event raised before that carries 0 and an
    // empty tag.
    return {m_viewId, m_controlId, m_tag};
}

win::CWindow CFdtControlBase::CreateLabel() const
{
    return CreateStatic(m_page.GetHwnd(), win::MakeRect(0, 0, m_metrics.labelWidth, m_metrics.labelHeight),
                        kStaticStyle);
}

win::CWindow CFdtControlBase::CreateStatusIcon() const
{
    const int left = m_metrics.labelWidth + m_metrics.gapAfterLabel;
    const win::CWindow icon = CreateStatic(m_page.GetHwnd(), win::MakeRect(left, 0, kIconSize, kIconSize), kIconStyle);
    // Matches the initial m_statusLevel, so icon and level agree before the first ShowStatus.
    icon.Send(STM_SETICON, GetResourceIcon(IconId::Normal));
    return icon;
}

int CFdtControlBase::MainWindowLeft() const
{
    // Main window and unit are both placed from this sum, so a change to the label width or a gap
    // moves them together.
    return m_metrics.labelWidth + m_metrics.gapAfterLabel + kIconSize + m_metrics.gapAfterIcon;
}

win::CWindow CFdtControlBase::CreateUnit() const
{
    // Uses the control width at the time of creation. With a width of 150 and a gap of 10, the
    // unit starts 160 pixels right of MainWindowLeft().
    const int left = MainWindowLeft() + m_metrics.controlWidth + m_metrics.gapBeforeUnit;
    return CreateStatic(m_page.GetHwnd(), win::MakeRect(left, 0, m_metrics.unitWidth, m_metrics.unitHeight),
                        kStaticStyle);
}

std::wstring CFdtControlBase::ReadWindowText(HWND window)
{
    const win::CWindow control(window);
    return control.Exists() ? control.Text() : L"";
}

void CFdtControlBase::WriteWindowText(HWND window, const std::wstring& text)
{
    if (const win::CWindow control(window); control.Exists())
        control.SetText(text);
}

void CFdtControlBase::DestroyIfWindow(HWND window)
{
    if (win::CWindow(window).Exists())
        ::DestroyWindow(window);
}
