/*
 * Lays a report out into pages in the constructor, then draws them one at a time. Rows become
 * bands, which are heights with marks placed from the band's top; Flow stacks the bands into
 * pages, and Draw paints a page's marks in order. A mark without a cell is a filled rectangle. The
 * others point into the report definition, which must therefore outlive the pages and stay
 * unchanged.
 */
#include "platform/widgets/report/CReportPages.h"

#include "platform/widgets/drawing/Shape.h"
#include "platform/window/CSelection.h"
#include "platform/window/Geometry.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

using Kind = ReportRow::Kind;

// Lengths in millimetres.
constexpr double kMargin = 15;
constexpr double kCellPadding = 1.2;
constexpr double kColumnGap = 6;
constexpr double kRuleThickness = 0.2;
constexpr double kCheckBoxSize = 3;
constexpr double kGapAboveFooter = 3;
constexpr COLORREF kInk = RGB(0, 0, 0);

// The space above and below is part of the band's height, and a rule goes beneath it. A row kind
// that LayOut passes on to LayOutCells needs an entry in kLooks.
struct Look {
    Kind kind;
    int points;
    bool bold;
    COLORREF colour;
    double above;
    double below;
    std::optional<COLORREF> rule;
};

constexpr Look kLooks[] = {
    {Kind::Title, 16, true, kInk, 0, 2, {}},    {Kind::Heading, 11, true, palette::kAccent, 3.5, 0.8, palette::kAccent},
    {Kind::Text, 9, false, kInk, 0.5, 0.5, {}}, {Kind::Head, 9, true, kInk, 0.8, 0.8, palette::kBorder},
    {Kind::Row, 9, false, kInk, 0.5, 0.5, {}},  {Kind::RuledRow, 9, false, kInk, 0.5, 0.5, palette::kLine},
};

// The left edge of each column, and the right edge of the last.
std::vector<int> EdgesOf(const std::vector<ReportColumn>& columns, int left, int right)
{
    double total = 0;
    for (const ReportColumn& column : columns)
        total += column.weight;
    std::vector<int> edges{left};
    double sum = 0;
    // Edges come from the running sum, so rounding does not add up: three equal columns from 0 to
    // 100 end at 33, 66 and 100, where three widths of 33 would stop at 99.
    for (const ReportColumn& column : columns) {
        sum += column.weight;
        edges.push_back(left + static_cast<int>((right - left) * sum / total));
    }
    return edges;
}

} // namespace

void CReportPages::Band::Put(const Band& other, int top)
{
    for (Mark mark : other.marks) {
        OffsetRect(&mark.rect, 0, top);
        marks.push_back(mark);
    }
    height = std::max(height, top + other.height);
}

// Pixels reads m_dotsPerInch, so that member has to be initialised before m_area.
CReportPages::CReportPages(const ReportDefinition& definition, HDC dc, const RECT& sheet, int dotsPerInch)
    : m_dc(dc), m_dotsPerInch(dotsPerInch), m_area(Inset(sheet, Pixels(kMargin), Pixels(kMargin))), m_fonts(dotsPerInch)
{
    const ReportSection none;
    const auto rowsOf = [&](const wchar_t* name) -> const ReportSection& {
        const auto found = definition.find(name);
        return found == definition.end() ? none : found->second;
    };
    // Laid out first, because Flow keeps this height, gap included, free at the bottom of a page.
    m_pageFooter.height = Pixels(kGapAboveFooter);
    m_pageFooter.Append(LayOutStack(rowsOf(section::kPageFooter), m_area.left, m_area.right));

    // On the first page the page header stands below the report's header.
    StartPage();
    // m_pageHeader is still empty while these rows flow, so pages begun here carry none; later
    // ones start with a copy of it.
    Flow(rowsOf(section::kHeader));
    m_pageHeader = LayOutStack(rowsOf(section::kPageHeader), m_area.left, m_area.right);
    m_pages.back().Append(m_pageHeader);
    Flow(rowsOf(section::kDetail));

    for (Band& page : m_pages)
        page.Put(m_pageFooter, win::Height(m_area) - m_pageFooter.height);
}

int CReportPages::Pixels(double millimetres) const
{
    constexpr double kMillimetresPerInch = 25.4;
    return static_cast<int>(std::lround(millimetres * m_dotsPerInch / kMillimetresPerInch));
}

void CReportPages::StartPage()
{
    m_pages.push_back(m_pageHeader);
    m_pageIsFresh = true;
}

// Bands gather in leadIn until a row comes that may end a page, then go onto a page together. If
// rows may fill 900 pixels, the page stands at 850 and a heading of 40 is waiting, a row of 30
// makes 920, and both move to a new page.
void CReportPages::Flow(const ReportSection& rows)
{
    Band tableHead; // repeated where its table runs on to a new page
    Band leadIn;    // headings wait here for what follows, so that none ends a page
    bool headIsWaiting = false;
    for (const ReportRow& row : rows) {
        if (row.kind == Kind::PageBreak && !m_pageIsFresh)
            StartPage();
        const Band band = LayOut(row, m_area.left, m_area.right);
        leadIn.Append(band);
        if (row.kind == Kind::Head) {
            // Head rows that follow one another form one table head; the first of them drops the
            // head kept before.
            if (!std::exchange(headIsWaiting, true))
                tableHead = {};
            tableHead.Append(band);
        } else if (row.kind == Kind::TableEnd) {
            tableHead = {};
        }
        if (row.kind == Kind::Heading || row.kind == Kind::Head || leadIn.height == 0)
            continue;

        // What is too tall even for a fresh page stays on it, since another page would offer no
        // more room.
        if (m_pages.back().height + leadIn.height > win::Height(m_area) - m_pageFooter.height && !m_pageIsFresh) {
            StartPage();
            // A waiting head is already in leadIn and would be printed twice.
            if (!headIsWaiting)
                m_pages.back().Append(tableHead);
        }
        m_pages.back().Append(std::exchange(leadIn, {}));
        m_pageIsFresh = headIsWaiting = false;
    }
    m_pages.back().Append(leadIn);
}

CReportPages::Band CReportPages::LayOut(const ReportRow& row, int left, int right)
{
    Band band{Pixels(row.millimetres), {}};
    switch (row.kind) {
    case Kind::Space:
    case Kind::PageBreak:
    case Kind::TableEnd: return band;
    case Kind::Columns: return LayOutColumns(row, left, right);
    case Kind::Line:
        band.height = Pixels(1);
        AddRule(band, left, right, palette::kBorder);
        band.height += Pixels(1);
        return band;
    case Kind::Picture:
        if (const ReportCell& cell = row.cells.front(); !cell.value.empty()) {
            m_pictures.emplace(&cell, CPicture::Load(cell.value, palette::kPage));
            band.marks.push_back({{left, Pixels(1), right, band.height}, kInk, &cell});
        }
        return band;
    default: return LayOutCells(row, left, right);
    }
}

CReportPages::Band CReportPages::LayOutStack(const ReportSection& rows, int left, int right)
{
    Band band;
    for (const ReportRow& row : rows)
        band.Append(LayOut(row, left, right));
    return band;
}

CReportPages::Band CReportPages::LayOutColumns(const ReportRow& row, int left, int right)
{
    const int gap = Pixels(kColumnGap);
    // The extra gap on the right lets the last column give one up like the others. From 0 to 600
    // with a gap of 60, two equal columns get the edges 0, 330 and 660, and take 0 to 270 and 330
    // to 600.
    const std::vector<int> edges = EdgesOf(row.columns, left, right + gap);
    Band band;
    for (std::size_t i = 0; i < row.stacks.size(); ++i)
        band.Put(LayOutStack(row.stacks[i], edges[i], edges[i + 1] - gap), 0);
    return band;
}

CReportPages::Band CReportPages::LayOutCells(const ReportRow& row, int left, int right)
{
    // The page count is not known during layout, so a page number is measured with 999 for both
    // figures, which leaves room for shorter ones.
    constexpr std::size_t kLongestPageNumber = 999;
    const Look& look = *std::ranges::find(kLooks, row.kind, &Look::kind);
    const std::vector<int> edges = EdgesOf(row.columns, left, right);
    const int top = Pixels(look.above);
    const auto bottomOf = [&](const std::wstring& text, const Mark& mark) {
        const win::CSelection font(m_dc, mark.font);
        RECT rect = mark.rect;
        return top + DrawTextW(m_dc, text.empty() ? L" " : text.c_str(), -1, &rect, mark.format | DT_CALCRECT);
    };

    // Starts from the height of one empty line, so a row without text does not collapse.
    Band band{bottomOf({}, {{left, top, right, top}, kInk, nullptr, m_fonts.Get({look.points})}), {}};
    std::size_t index = 0;
    for (const ReportCell& cell : row.cells) {
        // A cell takes alignment and boldness from the first column it covers. With spans 2 and 1,
        // the cells run from edge 0 to 2 and from 2 to 3; the spans must not exceed the row's
        // columns in sum.
        const ReportColumn& column = row.columns[index];
        Mark mark{Inset({edges[index], top, edges[index + cell.span], top}, Pixels(kCellPadding), 0), look.colour,
                  &cell, m_fonts.Get({look.points, look.bold || column.bold}),
                  DrawTextFlagOf(column.alignment) | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX};
        mark.rect.bottom = bottomOf(TextOnPage(cell, kLongestPageNumber, kLongestPageNumber), mark);
        band.height = std::max<int>(band.height, mark.rect.bottom);
        band.marks.push_back(mark);
        index += cell.span;
    }
    band.height += Pixels(look.below);
    // Goes in front of the texts, which it would otherwise paint over, and waits until here
    // because it needs the final height.
    if (row.kind == Kind::Head)
        band.marks.insert(band.marks.begin(), {{left, 0, right, band.height}, palette::kTrack});
    if (look.rule)
        AddRule(band, left, right, *look.rule);
    return band;
}

// Starts at the band's present bottom and makes the band taller by its thickness. The minimum of
// one pixel matters at low resolution: at 50 dots per inch, 0.2 mm rounds to 0.
void CReportPages::AddRule(Band& band, int left, int right, COLORREF colour) const
{
    const int top = std::exchange(band.height, band.height + std::max(1, Pixels(kRuleThickness)));
    band.marks.push_back({{left, top, right, band.height}, colour});
}

// Pages count from 1. The marks already contain the area's left edge but start from 0 downwards,
// hence the shift by its top alone.
void CReportPages::Draw(std::size_t page)
{
    SetBkMode(m_dc, TRANSPARENT);
    for (const Mark& mark : m_pages.at(page - 1).marks) {
        RECT rect = mark.rect;
        OffsetRect(&rect, 0, m_area.top);
        if (!mark.cell)
            win::FillSolid(m_dc, rect, mark.colour);
        else if (mark.cell->kind == ReportCell::Kind::Picture)
            m_pictures.at(mark.cell).Draw(m_dc, rect);
        else
            DrawCell(mark, rect, page);
    }
}

void CReportPages::DrawCell(const Mark& mark, const RECT& rect, std::size_t page)
{
    RECT area = rect;
    UINT format = mark.format;
    if (mark.cell->kind == ReportCell::Kind::CheckBox) {
        const int size = Pixels(kCheckBoxSize);
        const int spare = win::Width(rect) - size;
        // In a cell 100 wide, a box of 20 leaves 80 to spare: the indent is 80 when aligned right,
        // 40 when centred and 0 otherwise.
        const int indent = format & DT_RIGHT ? spare : format & DT_CENTER ? spare / 2 : 0;
        area = win::MakeRect(rect.left + indent, rect.top + (win::Height(rect) - size) / 2, size, size);
        const int thickness = std::max(1, Pixels(kRuleThickness));
        win::FillSolid(m_dc, area, palette::kMutedText);
        win::FillSolid(m_dc, Inset(area, thickness, thickness), palette::kPage);
        // From here on the area is the box, so the cell's text is centred in it instead of
        // following the column.
        format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    }
    const win::CSelection font(m_dc, mark.font);
    SetTextColor(m_dc, mark.colour);
    DrawTextW(m_dc, TextOnPage(*mark.cell, page, Count()).c_str(), -1, &area, format | DT_NOCLIP);
}

} // namespace widgets
