/*
 * Reads the part of log.txt that lies behind a remembered offset. Skip moves the offset to the
 * present end of the file. Each query opens and parses the file anew through Entries, so it also
 * sees what was added since the last one.
 */
#include "testbed/frame/CTraceReader.h"

#include "platform/com/Module.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace testbed {
namespace {

constexpr int kErrorLevel = 1;

/// An entry opens with the line "[date time] [TID=n] Level: n".
std::optional<int> LevelOfOpeningLine(std::string_view line)
{
    constexpr std::string_view kLabel = "] Level: ";
    const std::size_t label = line.find(kLabel);
    // The last test makes sure that a character follows the label.
    if (!line.starts_with('[') || label == line.npos || label + kLabel.size() == line.size())
        return std::nullopt;
    // One digit is read: "Level: 1" gives 1.
    return line[label + kLabel.size()] - '0';
}

bool Mentions(const std::string& text, const std::string& part)
{
    return text.find(part) != text.npos;
}

} // namespace

CTraceReader::CTraceReader()
    : m_path(
          std::filesystem::path(com::Module::Path(::GetModuleHandleW(L"Trn610DTM.dll"))).replace_filename(L"log.txt"))
{
    Skip();
}

void CTraceReader::Skip()
{
    std::ifstream file(std::filesystem::path(m_path), std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size. A file that does not exist yet counts as 0, so
    // one created later is read from its start.
    m_start = file ? static_cast<std::uintmax_t>(file.tellg()) : 0;
}

std::vector<TraceEntry> CTraceReader::Entries() const
{
    // Binary mode keeps the offset a plain byte count, which is why the carriage returns are
    // removed by hand below.
    std::ifstream file(std::filesystem::path(m_path), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(m_start));
    std::vector<TraceEntry> entries;
    for (std::string line; std::getline(file, line);) {
        std::erase(line, '\r');
        if (const std::optional<int> level = LevelOfOpeningLine(line))
            entries.push_back({*level, {}});
        // Lines ahead of the first opening line are dropped; later ones join the entry last
        // opened, whose text includes its opening line.
        if (!entries.empty())
            entries.back().text += line + '\n';
    }
    return entries;
}

std::vector<std::string> CTraceReader::Errors() const
{
    std::vector<std::string> errors;
    // The entries are a temporary list of this loop, so their texts can be moved out.
    for (TraceEntry& entry : Entries()) {
        if (entry.level == kErrorLevel)
            errors.push_back(std::move(entry.text));
    }
    return errors;
}

bool CTraceReader::HasError(const std::string& part) const
{
    return std::ranges::any_of(Errors(), [&](const std::string& text) { return Mentions(text, part); });
}

bool CTraceReader::Has(const std::string& part) const
{
    return std::ranges::any_of(Entries(), [&](const TraceEntry& entry) { return Mentions(entry.text, part); });
}

} // namespace testbed
