#include "gui/pages/health/CHistogramReader.h"

namespace {
// Written as 1 with the selector, it clears the histogram that the selector names.
constexpr const wchar_t* kClearHistogram = L"1";
} // namespace

CHistogramReader::CHistogramReader(CDevicePage& page, HistogramTable table, std::vector<HistogramPart> parts)
    : m_page(page), m_table(table), m_parts(std::move(parts))
{
}

void CHistogramReader::Read(Done done)
{
    m_bins.clear();
    ReadPart(0, std::move(done));
}

// The table shows the selected histogram only once the selection has been answered.
void CHistogramReader::ReadPart(std::size_t part, Done done)
{
    const HistogramPart& histogram = m_parts[part];
    m_page.Send(WriteValues({{m_table.selector, std::to_wstring(histogram.number)}}), m_page.Then([=, this] {
        m_page.Send(ReadOne(m_table.firstBin), [=, this] {
            for (int bin = 0; bin < histogram.bins; ++bin)
                m_bins.push_back(m_page.Support().GetDoubleValue(m_table.firstBin + bin));
            if (part + 1 < m_parts.size())
                m_page.Next([=, this] { ReadPart(part + 1, done); });
            else
                done(m_bins);
        });
    }));
}

void CHistogramReader::Clear(CDevicePage::Step done)
{
    ClearPart(0, std::move(done));
}

void CHistogramReader::ClearPart(std::size_t part, CDevicePage::Step done)
{
    m_page.Put(m_table.selector, std::to_wstring(m_parts[part].number));
    m_page.Put(Param::HistogramConfig, kClearHistogram);
    m_page.Send(WriteList({m_table.selector, Param::HistogramConfig}), [=, this] {
        if (part + 1 < m_parts.size())
            m_page.Next([=, this] { ClearPart(part + 1, done); });
        else
            m_page.Next(done);
    });
}
