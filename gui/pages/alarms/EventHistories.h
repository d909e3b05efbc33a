// The positioner's three histories of events, as the host reads them eight records at a time, and their grid rows.
#pragma once

#include "gui/pages/common/CGlobalSupport.h"

struct History {
    ParameterId firstHalf;  ///< the status of record 0; records 0 to 3 follow it, eight variables each
    ParameterId secondHalf; ///< the status of record 4
    ParameterId readIndex;  ///< the block that the device returned last, 0 for the first
    int blocks;
};

inline constexpr int kRecordsPerBlock = 8;

inline constexpr History kEventHistory{Param::EvtHistStatus_0, Param::EvtHistStatus_4, Param::EventHistoryReadIndex, 4};
inline constexpr History kCalibrationHistory{Param::CalHistStatus_0, Param::CalHistStatus_4,
                                             Param::CalibrationHistoryReadIndex, 5};
inline constexpr History kErrorHistory{Param::ErrHistStatus_0, Param::ErrHistStatus_4, Param::ErrorHistoryReadIndex,
                                       25};

struct HistoryRow {
    std::wstring state;
    std::wstring number;
    std::wstring indicator;
};

/// A status caption is "number - text". A caption without a hyphen is all text.
HistoryRow SplitIndicatorText(const std::wstring& caption);

/// The records of the block that the model holds, in the order of the device.
std::vector<HistoryRow> ReadBlock(const CGlobalSupport& support, const History& history);
