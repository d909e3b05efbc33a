#include "gui/pages/common/CVariableList.h"

#include "gui/pages/common/CGlobalSupport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <limits>
#include <string_view>

namespace {

constexpr char kCommentMark = '/';
constexpr std::size_t kFieldCount = 5;

template <class Number>
std::optional<Number> ParseNumber(std::string_view field)
{
    Number value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

bool IsReadWrite(std::string_view word)
{
    const auto upper = [](unsigned char c) { return static_cast<char>(std::toupper(c)); };
    return word.size() == 2 && upper(word[0]) == 'R' && upper(word[1]) == 'W';
}

// The words of a line as a stream would read them: a stream made for each of the hundreds of lines cost more than all
// the rest of reading the list. The blanks of the "C" locale, named here: the runtime's own test, asked of every
// character of the file, cost most of its reading.
constexpr bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::optional<CVariableList> CVariableList::Load()
{
    return Load(std::filesystem::path(CGlobalSupport::GetInstallFolder()) / kFileName);
}

std::optional<CVariableList> CVariableList::Load(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    return Read(file);
}

CVariableList CVariableList::Read(std::istream& text)
{
    CVariableList list;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(kCommentMark))
            continue;
        if (const auto variable = Parse(line))
            list.m_variables.push_back(*variable);
    }
    return list;
}

std::optional<CVariableList::Variable> CVariableList::Parse(const std::string& line)
{
    std::array<std::string_view, kFieldCount> fields;
    std::size_t count = 0;
    for (auto at = line.begin(); at != line.end();) {
        at = std::find_if_not(at, line.end(), IsBlank);
        if (at == line.end())
            break;
        const auto end = std::find_if(at, line.end(), IsBlank);
        if (count == kFieldCount)
            return std::nullopt;
        fields[count++] = std::string_view(at, end);
        at = end;
    }
    if (count != kFieldCount)
        return std::nullopt;

    const auto number = ParseNumber<std::uint16_t>(fields[0]);
    const auto parameter = ParseNumber<std::uint16_t>(fields[1]);
    const auto low = ParseNumber<float>(fields[2]);
    const auto high = ParseNumber<float>(fields[3]);
    if (!number || !parameter || !low || !high || !(*low <= *high))
        return std::nullopt;
    return Variable{*number, *parameter, *low, *high, IsReadWrite(fields[4]), std::string(fields[4])};
}

const CVariableList::Variable* CVariableList::Find(std::uint16_t number) const
{
    const auto found = std::ranges::find(m_variables, number, &Variable::number);
    return found == m_variables.end() ? nullptr : &*found;
}
