/*
 * Gathers records in memory and writes them in blocks to a temporary file beside the target.
 * Commit appends the end record with the checksum, forces the file to disk and moves it over the
 * target; without Commit, the destructor deletes the temporary file and the target stays as it
 * was.
 */
#include "platform/widgets/files/CRecordWriter.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/Text.h"

#include <windows.h>

#include <charconv>

namespace widgets {
namespace {

constexpr std::size_t kFlushSize = std::size_t{64} * 1024;

// Without this a power cut right after the rename could leave an empty file in place of the old one.
bool ForceToDisk(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(file);
    CloseHandle(file);
    return flushed;
}

} // namespace

CRecordWriter::CRecordWriter(std::wstring path, FileKind kind)
    : m_path(std::move(path)),
      m_temporaryPath(m_path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp"),
      m_file(m_temporaryPath.c_str(), std::ios::binary)
{
    if (!m_file)
        throw CWidgetError(L"Cannot create the file " + m_path);
    Write(kind.name, kind.version);
}

CRecordWriter::~CRecordWriter()
{
    // Closed first, because Windows does not delete a file that the stream still holds open. After
    // a successful Commit the temporary name is gone and there is nothing to delete.
    m_file.close();
    DeleteFileW(m_temporaryPath.c_str());
}

void CRecordWriter::StartField()
{
    // The exchange returns the old flag, so the first field of a record gets no separator and each
    // later one does.
    if (std::exchange(m_inRecord, true))
        m_pending += kFieldSeparator;
}

void CRecordWriter::Add(std::wstring_view text)
{
    StartField();
    m_pending += Escape(ToUtf8(text));
}

void CRecordWriter::Add(double number)
{
    StartField();
    char digits[32];
    // Without a precision, to_chars gives the shortest digits that read back as the same double,
    // and these fit into 32 characters.
    m_pending.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

void CRecordWriter::EndRecord()
{
    m_pending += '\n';
    m_inRecord = false;
    if (m_pending.size() >= kFlushSize)
        Flush();
}

void CRecordWriter::Flush()
{
    m_checksum = ContinueChecksum(m_checksum, m_pending);
    m_file.write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
    m_pending.clear();
}

void CRecordWriter::Commit()
{
    // Brings the checksum up to date with every record so far, before the end record states it.
    Flush();
    Write(kEndKeyword, std::to_wstring(m_checksum));
    Flush();
    m_file.close();
    // Stream errors stick, so this one test after closing also catches a write that failed
    // earlier.
    if (!m_file || !ForceToDisk(m_temporaryPath) ||
        !MoveFileExW(m_temporaryPath.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING))
        throw CWidgetError(L"Cannot write the file " + m_path);
}

} // namespace widgets
