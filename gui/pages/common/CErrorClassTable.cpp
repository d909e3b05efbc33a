/*
 * Parses tab-separated lines into a map, from which Find then answers without touching the stream
 * again.
 */
#include "gui/pages/common/CErrorClassTable.h"

#include <charconv>
#include <string>

void CErrorClassTable::Read(std::istream& lines)
{
    for (std::string line; std::getline(lines, line);) {
        const char* const end = line.data() + line.size();
        std::uint8_t error = 0;
        const auto [rest, failure] = std::from_chars(line.data(), end, error);
        // from_chars fails for numbers above 255, so "300 TAB 2" is skipped; "17 TAB 25" gives 17
        // the class 2.
        if (failure == std::errc() && end - rest >= 2 && rest[0] == '\t' && rest[1] >= '0' && rest[1] <= '9')
            m_classes.emplace(error, static_cast<std::uint8_t>(rest[1] - '0'));
    }
}

std::uint8_t CErrorClassTable::Find(std::uint8_t error) const
{
    const auto found = m_classes.find(error);
    return found == m_classes.end() ? 0 : found->second;
}
