// Reads a record file (docs/file-formats.md) field by field, and throws CWidgetError at the first sign of damage.
#pragma once

#include "platform/widgets/files/RecordFormat.h"

#include <fstream>
#include <string>
#include <vector>

namespace widgets {

class CRecordReader {
public:
    CRecordReader(std::wstring path, FileKind kind);

    // Moves to the next record; the one before must have been read to its last field.
    void NextRecord();
    // The same for a record that must begin with the keyword.
    void NextRecord(std::wstring_view keyword);

    std::wstring ReadText();
    double ReadNumber();
    // A whole number from 0 to the limit.
    std::size_t ReadCount(std::size_t limit = 0x7FFFFFFF);
    bool ReadFlag() { return ReadCount(1) != 0; }

    // Nothing that was read may be trusted before this has checked the end of the file.
    void Finish();

    [[noreturn]] void Refuse(const std::wstring& reason) const;

private:
    std::string_view NextField();

    std::wstring m_path;
    std::ifstream m_file;
    std::vector<char> m_line;
    std::optional<std::string_view> m_unread;
    std::size_t m_lineNumber = 0;
    std::uint32_t m_checksum = 0;
};

} // namespace widgets
