// A report laid out in pages for one device context.
#pragma once

#include "platform/widgets/drawing/CFontCache.h"
#include "platform/widgets/drawing/CPicture.h"
#include "platform/widgets/report/ReportDefinition.h"

#include <optional>

namespace widgets {

class CReportPages {
public:
    // The sheet is the whole paper in the device's pixels. Reads the pictures, and throws CWidgetError for one that
    // does not load. The definition must outlive the pages.
    CReportPages(const ReportDefinition& definition, HDC dc, const RECT& sheet, int dotsPerInch);

    std::size_t Count() const { return m_pages.size(); }
    // The first page is 1.
    void Draw(std::size_t page);

private:
    // A filled rectangle, or the content of a cell.
    struct Mark {
        RECT rect;
        COLORREF colour;
        const ReportCell* cell = nullptr;
        HFONT font = nullptr;
        UINT format = 0;
    };
    // Marks that stay together on one page, with their places counted from the band's top.
    struct Band {
        int height = 0;
        std::vector<Mark> marks;
        void Put(const Band& other, int top);
        void Append(const Band& other) { Put(other, height); }
    };

    int Pixels(double millimetres) const;
    Band LayOut(const ReportRow& row, int left, int right);
    Band LayOutStack(const ReportSection& rows, int left, int right);
    Band LayOutCells(const ReportRow& row, int left, int right);
    Band LayOutColumns(const ReportRow& row, int left, int right);
    void AddRule(Band& band, int left, int right, COLORREF colour) const;

    void Flow(const ReportSection& rows);
    void StartPage();
    void DrawCell(const Mark& mark, const RECT& rect, std::size_t page);

    HDC m_dc;
    int m_dotsPerInch;
    RECT m_area;
    CFontCache m_fonts;
    std::map<const ReportCell*, CPicture> m_pictures;
    Band m_pageHeader;
    Band m_pageFooter;
    std::vector<Band> m_pages;
    bool m_pageIsFresh = true;
};

} // namespace widgets
