#include "gui/pages/common/CVariableList.h"

#include "gui/pages/common/CGlobalSupport.h"
#include "platform/window/CFileSnapshot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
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

std::shared_ptr<const CVariableList> CVariableList::Load()
{
    return Load(std::filesystem::path(CGlobalSupport::GetInstallFolder()) / kFileName);
}

// Both variable pages read the list at every opening, and a page's rows are made from it: reading it again costs
// more than making the page's windows.
std::shared_ptr<const CVariableList> CVariableList::Load(const std::filesystem::path& path)
{
    struct Reading {
        win::CFileSnapshot file;
        std::shared_ptr<const CVariableList> list;
    };
    static std::mutex guard;
    static std::map<std::filesystem::path, Reading> readings;

    const std::scoped_lock lock(guard);
    const auto found = readings.find(path);
    if (found != readings.end() && found->second.file.StillHolds())
        return found->second.list;
    // Read as a text stream reads it, so that the list is what the file gives line by line.
    std::optional<win::CFileSnapshot> file = win::CFileSnapshot::Take(path, win::CFileSnapshot::Mode::Text);
    if (!file) {
        if (found != readings.end())
            readings.erase(found);
        return nullptr;
    }
    auto list = std::make_shared<const CVariableList>(Read(std::string_view(file->Content())));
    readings.insert_or_assign(path, Reading{std::move(*file), list});
    return list;
}

CVariableList CVariableList::Read(std::istream& text)
{
    const std::string content(std::istreambuf_iterator<char>(text), {});
    return Read(std::string_view(content));
}

CVariableList CVariableList::Read(std::string_view text)
{
    CVariableList list;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with(kCommentMark))
            continue;
        if (const auto variable = Parse(line))
            list.m_variables.push_back(*variable);
    }
    return list;
}

std::optional<CVariableList::Variable> CVariableList::Parse(std::string_view line)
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
