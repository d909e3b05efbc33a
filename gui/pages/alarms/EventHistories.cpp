#include "gui/pages/alarms/EventHistories.h"

namespace {

constexpr int kFieldsPerRecord = 8; // status, state, then the time from the second to the year
constexpr int kStateField = 1;

ParameterId StatusOf(const History& history, int record)
{
    constexpr int kHalf = kRecordsPerBlock / 2;
    return record < kHalf ? history.firstHalf + kFieldsPerRecord * record
                          : history.secondHalf + kFieldsPerRecord * (record - kHalf);
}

} // namespace

HistoryRow SplitIndicatorText(const std::wstring& caption)
{
    const auto hyphen = caption.find(L'-');
    if (hyphen == caption.npos)
        return {{}, {}, caption};
    std::wstring number = caption.substr(0, hyphen);
    number.erase(number.find_last_not_of(L' ') + 1);
    return {{}, number, caption.substr(std::min(hyphen + 2, caption.size()))};
}

std::vector<HistoryRow> ReadBlock(const CGlobalSupport& support, const History& history)
{
    std::vector<HistoryRow> rows;
    for (int record = 0; record < kRecordsPerBlock; ++record) {
        const ParameterId status = StatusOf(history, record);
        const ParameterId state = status + kStateField;
        HistoryRow row = SplitIndicatorText(support.GetEnumChoice(status, support.GetEnumValue(status)));
        row.state = support.GetEnumChoice(state, support.GetEnumValue(state));
        rows.push_back(std::move(row));
    }
    return rows;
}
