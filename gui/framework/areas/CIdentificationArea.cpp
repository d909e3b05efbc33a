/*
 * Shows a header band with three lines of text between a left and a right picture. The dialog
 * template gives the band its height, which in turn sets the height handed to each picture.
 * Setting a picture or resizing the window runs the layout again, because the pictures' widths
 * decide where the text starts and how wide it may be. The texts are child controls, while the
 * pictures and the bottom line are painted by the window itself.
 */
#include "gui/framework/areas/CIdentificationArea.h"

#include "gui/framework/Resource.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/Palette.h"

namespace {

constexpr int kMargin = 10;
constexpr int kLineGap = 4;
constexpr int kLines[] = {IDC_FIRST_LINE, IDC_SECOND_LINE, IDC_THIRD_LINE};

} // namespace

void CIdentificationArea::Create(HWND parent)
{
    CreateFromTemplate(IDD_IDENTIFICATION_AREA, parent);
}

void CIdentificationArea::OnInitDialog()
{
    // Taken before any picture is set, since SetPicture derives the picture's height from it.
    m_height = win::Height(ScreenRect());
    m_titleFont = win::DeriveFont(GetFont(), FW_BOLD);
    Item(IDC_FIRST_LINE).SetFont(m_titleFont.get());
    SetItemColour(IDC_SECOND_LINE, win::palette::kMutedText);
    SetItemColour(IDC_THIRD_LINE, win::palette::kMutedText);
    Arrange();
}

void CIdentificationArea::SetFirstLine(const std::wstring& text)
{
    Item(IDC_FIRST_LINE).SetText(text);
}

void CIdentificationArea::SetSecondLine(const std::wstring& text)
{
    Item(IDC_SECOND_LINE).SetText(text);
}

void CIdentificationArea::SetThirdLine(const std::wstring& text)
{
    Item(IDC_THIRD_LINE).SetText(text);
}

void CIdentificationArea::SetPicture(CScaledPicture& side, win::Bitmap bitmap)
{
    // Leaves a margin above and below: a band 60 high asks for a picture 40 high.
    side = CScaledPicture(std::move(bitmap), m_height - 2 * kMargin);
    Arrange();
}

void CIdentificationArea::Arrange() const
{
    // The four margins stand outside and inside each picture. With a client 400 wide and pictures
    // of 50 and 30, the text gets 280, from 70 to 350, and the right picture starts at 360.
    const int width = win::Width(ClientRect()) - 4 * kMargin - m_left.Size().cx - m_right.Size().cx;
    const int lineHeight = win::Height(Item(IDC_FIRST_LINE).ScreenRect());
    int top = kMargin;
    for (const int line : kLines) {
        // A window too narrow for both pictures gives a width of 0 instead of a negative one.
        Item(line).Move(win::MakeRect(m_left.Size().cx + 2 * kMargin, top, std::max(0, width), lineHeight));
        top += lineHeight + kLineGap;
    }
    Invalidate();
}

void CIdentificationArea::Paint() const
{
    const win::CPaintDC dc(m_hwnd);
    const RECT client = ClientRect();
    m_left.Draw(dc, {kMargin, kMargin});
    m_right.Draw(dc, {client.right - kMargin - m_right.Size().cx, kMargin});
    // Fills just the lowest pixel row, as the rectangle's bottom edge is exclusive.
    win::FillSolid(dc, {0, client.bottom - 1, client.right, client.bottom}, win::palette::kLine);
}

win::Result CIdentificationArea::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_SIZE: Arrange(); return 0;
    case WM_PAINT: Paint(); return 0;
    default: return CDialog::OnMessage(message);
    }
}
