/*
 * Paints a value as a bar of horizontal lines with a caption below. Update reads the limits, the
 * value and the unit from XML, flags a value outside the limits and invalidates the window. The
 * next paint message reaches OnWindowMessage, which calls Paint. Paint sizes the caption's font
 * first, because its height decides where the scale ends, and then ComputeScale turns the value
 * into the row from which lines are lit.
 */
#include "gui/controls/CFdtBarControl.h"

#include "common/CConversions.h"
#include "gui/framework/TextUtilities.h"
#include "platform/window/CMemoryDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/Gdi.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kSize = 150;
constexpr int kDecimals = 2;
constexpr int kLineSpacing = 3;
constexpr int kScaleTopMargin = 6;
constexpr int kTextBottomMargin = 10;
constexpr int kScaleBottomMargin = 20;
constexpr int kThinWeight = 100;
constexpr int kTextSideRoom = 8;
constexpr int kHeightPerWidth = 2;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLit = RGB(0, 255, 0);
constexpr COLORREF kDim = RGB(0, 125, 0);
constexpr wchar_t kOutOfRange[] = L"Process value is out of range.";

/// The shortest text that reads back as the same number.
std::wstring ShortestText(double value)
{
    // Large enough for any double: the longest shortest form, such as "-2.2250738585072014e-308",
    // takes 24 characters.
    char buffer[32];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return std::wstring(buffer, result.ptr);
}

void DrawRow(HDC dc, COLORREF colour, int left, int right, int y)
{
    // A width of 0 gives a pen one pixel wide. The old pen must be selected back before this one
    // is deleted on return.
    const win::Pen pen(::CreatePen(PS_SOLID, 0, colour));
    const HGDIOBJ previous = ::SelectObject(dc, pen.get());
    ::MoveToEx(dc, left, y, nullptr);
    ::LineTo(dc, right, y);
    ::SelectObject(dc, previous);
}

} // namespace

CFdtBarControl::CFdtBarControl(int controlId, const ControlContext& context) : CSingleWindowControl(controlId, context)
{
    SetOverwriteWidth(kSize);
    SetOverwriteHeight(kSize);
}

void CFdtBarControl::Create()
{
    CreateWindowOfKind(WC_STATICW, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | WS_TABSTOP,
                       WS_EX_CLIENTEDGE);
}

void CFdtBarControl::Update(const xml::Node& data)
{
    // The limits are read before the value, which is checked against them and falls back to the
    // minimum. A limit that is absent keeps its earlier setting.
    try {
        // Limits may be fractional like the values between them.
        if (const std::optional<std::wstring> maximum = data.FindAttribute(L"max"))
            m_maximum = CConversions::to_double(*maximum);
        if (const std::optional<std::wstring> minimum = data.FindAttribute(L"min"))
            m_minimum = CConversions::to_double(*minimum);

        bool valueRead = false;
        if (const std::optional<std::wstring> value = data.FindAttribute(L"value")) {
            m_valueText = *value;
            try {
                // The rounded number is both drawn and shown: "12.3456" becomes 12.35 in the bar
                // and in the caption.
                m_value = RoundToDecimals(CConversions::to_double(*value), kDecimals);
                m_valueText = ShortestText(m_value);
                valueRead = true;
            } catch (const std::exception&) {
                // Text that is no number stays in the caption as it came, while the bar drops to
                // the minimum. valueRead stays false, so this is not reported as out of range.
                m_value = m_minimum;
            }
        }
        if (valueRead && (m_value < m_minimum || m_value > m_maximum))
            SetSemanticError(kOutOfRange);
        else
            ClearSemanticError();
        m_window.Invalidate();

        m_unitText = data.FindAttribute(L"unit").value_or(L"");
        SetEnabledFlag(ReadEnabled(data));
        UpdateEnabled();
    } catch (const std::exception&) {
        // What was applied stays.
    }
}

CFdtBarControl::Scale CFdtBarControl::ComputeScale(const RECT& client, int characterHeight, double value,
                                                   double minimum, double maximum)
{
    // In a client area 150 high with characters 20 high, the scale runs from row 6 to row 110.
    // With limits 0 and 100, the value 25 gives the level 110 - 25 * 104 / 100 = 84. A value below
    // the minimum puts the level under the bottom row, and one above the maximum puts it over the
    // top row.
    Scale scale{client.top + kScaleTopMargin, client.bottom - kScaleBottomMargin - characterHeight};
    const double span = maximum - minimum;
    if (span > 0)
        scale.level = scale.bottom - (value - minimum) * (scale.bottom - scale.top) / span;
    else // limits that coincide make no scale: only a value above them lights it, and then all of it
        scale.level = value > minimum ? client.top : scale.bottom + 1;
    return scale;
}

void CFdtBarControl::Paint(HDC dc, const RECT& client) const
{
    {
        const win::Brush black(::CreateSolidBrush(kBlack));
        const HGDIOBJ previous = ::SelectObject(dc, black.get());
        ::Rectangle(dc, client.left, client.top, client.right, client.bottom);
        ::SelectObject(dc, previous);
    }

    // The side margins and the largest character width are both a quarter of the width. At a width
    // of 146 that is 36; a caption of 9 characters gets (146 - 8) / 9 = 15 per character and a
    // height of 30.
    const int margin = (client.right - client.left) / 4;
    const std::wstring text = GetCaption();
    // As large as a quarter of the width allows, and no larger than lets the whole text be read.
    const int characterWidth = std::clamp(static_cast<int>(client.right - client.left - kTextSideRoom) /
                                              std::max(1, static_cast<int>(text.size())),
                                          1, margin);
    const int characterHeight = std::min(margin, kHeightPerWidth * characterWidth);
    const win::Font font(::CreateFontW(characterHeight, characterWidth, 0, 0, kThinWeight, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                       VARIABLE_PITCH, L"courier"));
    const HGDIOBJ previousFont = ::SelectObject(dc, font.get());
    ::SetBkColor(dc, kBlack);
    ::SetTextColor(dc, kLit);
    // The font mapper may pick another size than was asked for, so the layout uses the measured
    // height and average width.
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const int textWidth = static_cast<int>(text.size()) * metrics.tmAveCharWidth;
    ::TextOutW(dc, (client.right - client.left - textWidth) / 2, client.bottom - kTextBottomMargin - metrics.tmHeight,
               text.c_str(), static_cast<int>(text.size()));
    ::SelectObject(dc, previousFont);

    const Scale scale = ComputeScale(client, metrics.tmHeight, m_value, m_minimum, m_maximum);
    // Remembers the lowest dim row, so that the lit lines fall exactly on the dim ones. For rows 6
    // to 110 it is 108; with the level 84, the 9 lines from 108 up to 84 are lit.
    std::optional<int> last;
    for (int y = scale.top; y <= scale.bottom; y += kLineSpacing) {
        DrawRow(dc, kDim, client.left + margin, client.right - margin, y);
        last = y;
    }
    // The lit lines cover the dim ones from the bottom; above the scale's top they go on as far as the level reaches.
    for (int y = last.value_or(client.top - 1); y >= scale.level && y >= client.top; y -= kLineSpacing)
        DrawRow(dc, kLit, client.left + margin, client.right - margin, y);
}

win::Result CFdtBarControl::OnWindowMessage(const win::Message& message)
{
    if (message.id == WM_PAINT) {
        const RECT client = m_window.ClientRect();
        const auto draw = [&](HDC target) {
            // The picture is built off screen and copied in one step, so the black background does
            // not flicker through.
            const win::CMemoryDC buffer(target, {client.right, client.bottom});
            Paint(buffer, client);
            buffer.CopyTo(target);
        };
        // A sender may pass a device context of its own in wParam. Otherwise the paint context is
        // needed, as it also validates the area; without that, WM_PAINT would keep coming.
        if (message.wParam) {
            draw(reinterpret_cast<HDC>(message.wParam));
        } else {
            const win::CPaintDC dc(m_window.Handle());
            draw(dc);
        }
        return 0;
    }
    if (message.id == WM_PRINTCLIENT) {
        const RECT client = m_window.ClientRect();
        Paint(reinterpret_cast<HDC>(message.wParam), client);
        return 0;
    }
    return win::kUnhandled;
}
