/*
 * Shows bold text in a static window and fills the space to its right with a child window that
 * paints an etched line. A new label or location goes to the base class first and then to
 * LayOutSeparator, which measures the text and makes the child anew. The child's messages come to
 * the handler given in the constructor, which draws through DrawSeparator.
 */
#include "gui/controls/CFdtCaptionControl.h"

#include "platform/window/CClientDC.h"
#include "platform/window/CPaintDC.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 20;
constexpr int kBold = 700;
constexpr int kLineMargin = 2;

void DrawLine(HDC dc, int colour, POINT from, int length)
{
    // LineTo leaves out its end point, so the line is exactly length pixels long.
    const win::Pen pen(::CreatePen(PS_SOLID, 1, ::GetSysColor(colour)));
    const HGDIOBJ previous = ::SelectObject(dc, pen.get());
    ::MoveToEx(dc, from.x, from.y, nullptr);
    ::LineTo(dc, from.x + length, from.y);
    ::SelectObject(dc, previous);
}

} // namespace

CFdtCaptionControl::CFdtCaptionControl(int controlId, const ControlContext& context)
    : CSingleWindowControl(controlId, context), m_separator([this](const win::Message& message) -> win::Result {
          switch (message.id) {
          case WM_PAINT: {
              const win::CPaintDC dc(m_separator.Handle());
              DrawSeparator(dc, m_separator.ClientRect(), win::BackgroundBehind(m_window.Handle()));
              return 0;
          }
          case WM_PRINT:
          case WM_PRINTCLIENT:
              DrawSeparator(reinterpret_cast<HDC>(message.wParam), m_separator.ClientRect(),
                            win::BackgroundBehind(m_window.Handle()));
              return 0;
          default: return win::kUnhandled;
          }
      })
{
    SetOverwriteWidth(kWidth);
    SetOverwriteHeight(kHeight);
}

void CFdtCaptionControl::Create()
{
    CreateWindowOfKind(WC_STATICW, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SS_ENDELLIPSIS);
    // The window only uses the font and does not own it, so the member must keep it alive.
    m_boldFont = win::DeriveFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), kBold);
    m_window.SetFont(m_boldFont.get());
}

void CFdtCaptionControl::SetLabel(const std::wstring& label)
{
    CSingleWindowControl::SetLabel(label);
    LayOutSeparator();
}

void CFdtCaptionControl::SetLocation(int x, int y)
{
    CSingleWindowControl::SetLocation(x, y);
    LayOutSeparator();
}

void CFdtCaptionControl::LayOutSeparator()
{
    // The old line goes first, so none is left when the new text fills the width.
    m_separator.Destroy();
    if (!m_window.Exists())
        return;
    RECT client = m_window.ClientRect();
    std::wstring text = m_window.Text();
    // The added space is only measured, and leaves a gap between text and line.
    if (!text.empty())
        text += L' ';
    {
        const win::CClientDC dc(m_window.Handle());
        // A fresh device context holds the system font; measuring needs the window's bold one.
        const HGDIOBJ previous = ::SelectObject(dc, m_window.GetFont());
        // Text 120 wide in a client area of 400 leaves the line the range from 120 to 400.
        client.left += win::TextExtent(dc, text).cx;
        ::SelectObject(dc, previous);
    }
    if (client.right <= client.left)
        return; // the text takes the whole width
    m_separator.CreateWindowOfClass(WC_STATICW, m_window.Handle(), client, WS_CHILD | WS_VISIBLE);
}

void CFdtCaptionControl::DrawSeparator(HDC dc, const RECT& client, COLORREF background)
{
    win::FillSolid(dc, client, background);
    const int height = client.bottom - client.top;
    // At a height of 20 the shadow is on row 9 and the highlight on row 10. A width of 280 gives a
    // line of 276, with 2 free at each end.
    const POINT first{client.left + kLineMargin, client.top + (height - 1) / 2};
    const int length = client.right - client.left - 2 * kLineMargin;
    DrawLine(dc, COLOR_3DSHADOW, first, length);
    DrawLine(dc, COLOR_3DHIGHLIGHT, {first.x, first.y + 1}, length);
}
