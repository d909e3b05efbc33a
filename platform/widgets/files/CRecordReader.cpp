/*
 * Reads a file one line at a time into a fixed buffer and hands out its fields in order.
 * NextRecord loads a line and adds it to the running checksum, NextField cuts fields off m_unread,
 * and the typed readers convert them. Finish must come last, as it compares the checksum; every
 * failure after opening ends in Refuse, which throws with the line number.
 */
#include "platform/widgets/files/CRecordReader.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/Text.h"

#include <charconv>
#include <cmath>

namespace widgets {
namespace {

// Bounds what a foreign file without line ends can make us hold.
constexpr std::size_t kLongestLine = std::size_t{1024} * 1024;

} // namespace

CRecordReader::CRecordReader(std::wstring path, FileKind kind)
    : m_path(std::move(path)), m_file(m_path.c_str(), std::ios::binary), m_line(kLongestLine)
{
    if (!m_file)
        throw CWidgetError(L"Cannot open the file " + m_path);
    NextRecord(kind.name);
    if (ReadNumber() != kind.version)
        Refuse(L"unknown version");
}

void CRecordReader::NextRecord()
{
    if (m_unread)
        Refuse(L"too many fields");
    ++m_lineNumber;
    // A line that overflows the buffer sets failbit, and a last line without a line end sets
    // eofbit; good() turns down both.
    if (!m_file.getline(m_line.data(), static_cast<std::streamsize>(m_line.size())).good())
        Refuse(L"the line is incomplete");

    // gcount includes the line end, which getline takes from the file but does not store.
    std::string_view line(m_line.data(), static_cast<std::size_t>(m_file.gcount()) - 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // The carriage return is gone by now and the line end is put back, so a file gives the same
    // checksum with either kind of line end.
    m_checksum = ContinueChecksum(ContinueChecksum(m_checksum, line), "\n");
    // This view points into m_line and holds only until the next record is read.
    m_unread = line;
}

void CRecordReader::NextRecord(std::wstring_view keyword)
{
    NextRecord();
    if (ReadText() != keyword)
        Refuse(std::wstring(keyword) + L" expected");
}

std::string_view CRecordReader::NextField()
{
    if (!m_unread)
        Refuse(L"too few fields");
    const std::string_view field = m_unread->substr(0, m_unread->find(kFieldSeparator));
    // An empty view still stands for one empty field, and only a reset means that none is left:
    // "a", tab gives "a", then an empty field, then nothing.
    if (field.size() == m_unread->size())
        m_unread.reset();
    else
        m_unread->remove_prefix(field.size() + 1);
    return field;
}

std::wstring CRecordReader::ReadText()
{
    const auto text = Unescape(NextField());
    if (!text)
        Refuse(L"malformed text");
    return FromUtf8(*text);
}

double CRecordReader::ReadNumber()
{
    const std::string_view field = NextField();
    const char* const end = field.data() + field.size();
    double number = 0;
    const auto parsed = std::from_chars(field.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        Refuse(L"number expected");
    return number;
}

std::size_t CRecordReader::ReadCount(std::size_t limit)
{
    const double number = ReadNumber();
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(number >= 0 && number <= static_cast<double>(limit) && number == std::floor(number)))
        Refuse(L"number out of range");
    return static_cast<std::size_t>(number);
}

void CRecordReader::Finish()
{
    // Taken before the end record is read, because NextRecord adds that line to m_checksum as
    // well.
    const std::uint32_t expected = m_checksum;
    NextRecord(kEndKeyword);
    if (ReadNumber() != expected)
        Refuse(L"the checksum does not match");
    if (m_unread || m_file.peek() != std::ifstream::traits_type::eof())
        Refuse(L"data after the end");
}

void CRecordReader::Refuse(const std::wstring& reason) const
{
    throw CWidgetError(L"Cannot load " + m_path + L", line " + std::to_wstring(m_lineNumber) + L": " + reason);
}

} // namespace widgets
