// Writes a record file (docs/file-formats.md); the target is replaced only by Commit, and then as a whole.
#pragma once

#include "platform/widgets/files/RecordFormat.h"

#include <fstream>
#include <string>

namespace widgets {

class CRecordWriter {
public:
    CRecordWriter(std::wstring path, FileKind kind);
    ~CRecordWriter();

    // One line of texts, numbers and flags.
    template <class... Fields>
    void Write(const Fields&... fields)
    {
        (Add(fields), ...);
        EndRecord();
    }

    void Add(std::wstring_view text);
    void Add(double number);
    void EndRecord();

    void Commit();

private:
    void StartField();
    void Flush();

    std::wstring m_path;
    std::wstring m_temporaryPath;
    std::ofstream m_file;
    std::string m_pending;
    std::uint32_t m_checksum = 0;
    bool m_inRecord = false;
};

} // namespace widgets
