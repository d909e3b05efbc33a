// Reads histograms that the positioner keeps, one selected at a time, and clears them.
#pragma once

#include "gui/pages/common/CDevicePage.h"

/// A family of the positioner's histograms: the parameter that selects one, and the table of its bins.
struct HistogramTable {
    ParameterId selector;
    ParameterId firstBin;
    ParameterId lastBin;
};

inline constexpr HistogramTable kCurrentHistograms{Param::HistogramReadNumber, Param::HistogramTable0,
                                                   Param::HistogramTable15};
inline constexpr HistogramTable kTrainingHistograms{Param::TrainingHistogramReadNumber, Param::TrainingHistogramTable0,
                                                    Param::TrainingHistogramTable15};

/// One histogram of a curve, and how many of its first bins the curve shows.
struct HistogramPart {
    std::uint8_t number;
    int bins;
};

class CHistogramReader {
public:
    using Done = std::function<void(const std::vector<double>& bins)>;

    CHistogramReader(CDevicePage& page, HistogramTable table, std::vector<HistogramPart> parts);

    /// Steps: selects and reads each histogram in turn, each on a tick of its own, and hands on the bins of all of
    /// them in order.
    void Read(Done done);
    /// Steps: clears each histogram in the device, then runs `done`.
    void Clear(CDevicePage::Step done);

private:
    void ReadPart(std::size_t part, Done done);
    void ClearPart(std::size_t part, CDevicePage::Step done);

    CDevicePage& m_page;
    HistogramTable m_table;
    std::vector<HistogramPart> m_parts;
    std::vector<double> m_bins;
};
